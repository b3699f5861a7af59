/*
 * Builds one settings popup for both the menu and a level, and routes its controls through a
 * single handler. FPageData loads the save record into the sliders, switch and drop-down, with
 * mFilling raised so that this does not count as input. After that a change or a press reaches
 * FButtons, which reads the control itself and updates the record, calls a hook or closes the
 * page. mScene, fixed by Build, decides whether opening and closing deal with the game's time or
 * with the menu's HUD and gate. The social and service hooks are static, so they are shared by
 * both scenes.
 */
#include "game/ui/meta/PageSettings.h"

#include <iterator>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextRow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/LanguageNames.h"
#include "game/presentation/Observers.h"
#include "game/presentation/Localization.h"
#include "game/ui/framework/PageBackHandler.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"

using namespace PageBuilder;
using namespace MetaKit;

namespace {

// Draws the shared left part of a setting and returns the row, so the caller can add its control
// on the right. The caption spans x -370 to -50, which leaves the 440 wide controls at x 250 clear
// of it. Rows are 104 tall and the callers place them 116 apart, for a gap of 12.
SceneObject* Row(SceneObject* card, const char* name, const char* glyph, const TextKey& caption, float y) {
    SceneObject* row = Node(card, name, {0, y});
    Panel(row, "Back", {0, 0}, {1040, 104}, Color::White(), Theme::kCreamDark, 40, false);
    Circle(row, "IconBack", {-440, 0}, 88, Theme::kYellow, Theme::kYellowDark, false, true);
    Emoji(row, "Icon", glyph, {-440, 2}, 60);
    Text* t = Label(row, "Caption", caption, {-210, 2}, 46, Theme::kBrownDark, Theme::kCream, 0);
    t->mSize = {320, 64};
    t->mAlignment = TextAlign::Left;
    return row;
}

// Each language in its own name, as the chooser shows them everywhere.
std::vector<std::string> LanguageChoices() {
    // Keep the order of allLanguages: the position chosen in the drop-down is passed to
    // LanguageHandler as the language index.
    std::vector<std::string> names;
    if (auto* reader = Localization::TextReader::Instance())
        for (const auto& l : reader->allLanguages) names.push_back(LanguageNames::Endonym(l.name));
    // Covers both a missing reader and an empty language list, so the drop-down has at least one
    // option to show.
    if (names.empty()) names.push_back("English");
    return names;
}

}  // namespace

SceneObject* PageSettingsController::Build(SceneObject* canvas, Scene scene) {
    Frame f = PopupFrame(canvas, "Settings", "SETTINGS", {1200, 960}, Theme::kBlue, Theme::kBlueDark);
    auto* self = f.page->AddComponent<PageSettingsController>();
    // Stored because FPageData and the closing branch of FButtons need the scene long after Build
    // has returned.
    self->mScene = scene;

    SceneObject* music = Row(f.card, "Music", "🎵", TextKey{"Music"}, 318);
    self->mSliderMusic = Node(music, "Slider", {250, 0})->AddComponent<Slider>();
    self->mSliderMusic->mSize = {440, 56};
    // The new value is ignored here, as in the other controls: FButtons takes it from the control,
    // so the handler needs nothing but the button's number.
    self->mSliderMusic->mOnValueChanged.Subscribe([self](float) { self->FButtons(int(ButtonsSettings::Music)); });

    SceneObject* sound = Row(f.card, "Sound", "🔊", TextKey{"Sound"}, 202);
    self->mSliderSound = Node(sound, "Slider", {250, 0})->AddComponent<Slider>();
    self->mSliderSound->mSize = {440, 56};
    self->mSliderSound->mOnValueChanged.Subscribe([self](float) { self->FButtons(int(ButtonsSettings::Sound)); });

    SceneObject* vibration = Row(f.card, "Vibration", "📳", TextKey{"Vibration"}, 86);
    self->mToggleVibration = Node(vibration, "Switch", {390, 0})->AddComponent<Toggle>();
    self->mToggleVibration->mSize = {150, 76};
    self->mToggleVibration->mOnValueChanged.Subscribe([self](bool) { self->FButtons(int(ButtonsSettings::Vibration)); });

    SceneObject* language = Row(f.card, "Language", "🌐", TextKey{"Language"}, -30);
    self->mDropdownLanguage = Node(language, "Dropdown", {250, 0})->AddComponent<Dropdown>();
    self->mDropdownLanguage->mSize = {440, 76};
    self->mDropdownLanguage->mFontSize = 38;
    self->mDropdownLanguage->mOnValueChanged.Subscribe([self](int) { self->FButtons(int(ButtonsSettings::Language)); });
    self->mTextLanguage = Label(language, "Current", "", {-90, -42}, 28, Theme::kBlueDark, Theme::kCream, 0);
    self->mTextLanguage->Object()->SetActive(false);  // the drop-down shows the caption itself

    // The service doors: small round buttons with a caption under each.
    struct Door {
        const char* mName;
        const char* mGlyph;
        const char* mCaption;
        ButtonsSettings mButton;
        Color mTop, mBottom;
    };
    // The names in this table are also the keys by which ShowServiceDoors finds the buttons, so a
    // renamed or added door has to be changed there too.
    const Door doors[] = {
        {"Rate", "⭐", "Rate", ButtonsSettings::LikeUs, Theme::kYellow, Theme::kYellowDark},
        {"PromoCode", "🎟️", "Promo code", ButtonsSettings::PromoCode, Theme::kGreen, Theme::kGreenDark},
        {"MoreGames", "🎮", "More Games", ButtonsSettings::MoreGames, Theme::kPurple, Theme::kPurpleDark},
        {"GamesAchievements", "🏅", "ACHIEVEMENTS", ButtonsSettings::GamesAchievements, Theme::kOrange, Theme::kOrangeDark},
        {"GamesLeaderboards", "📊", "LEADERBOARDS", ButtonsSettings::GamesLeaderboards, Theme::kBlue, Theme::kBlueDark},
    };
    SceneObject* doorRow = Node(f.card, "Services", {0, -150});
    for (const Door& d : doors) {
        // All doors start at the same spot; ShowServiceDoors spreads out those that have a hook.
        // The handler copies the button's value, because the table is local to Build and is gone
        // by the time of a press.
        Button* b = ButtonBox(doorRow, d.mName, "", {0, 12}, {96, 96}, d.mTop, d.mBottom,
                              [self, which = d.mButton] { self->FButtons(int(which)); });
        Emoji(b->Object(), "Icon", d.mGlyph, {0, 2}, 58);
        Text* t = Label(b->Object(), "Caption", TextKey{d.mCaption}, {0, -64}, 26, Theme::kBrownDark, Theme::kCream, 0);
        t->mSize = {200, 34};
        t->mBestFit = true;
    }
    self->mServiceDoors = doorRow;

    ButtonBox(f.card, "Share", "", {-270, -290}, {420, 110}, Theme::kPurple, Theme::kPurpleDark,
              [self] { self->FButtons(int(ButtonsSettings::Share)); });
    // The button was made without a caption so that this row can hold the icon and the text
    // together. Its name matters beyond this point: SetLoginCaption looks it up by path to move
    // it.
    if (SceneObject* share = f.card->Find("Share")) {
        // Icon and caption centre together; a long translation shrinks instead of running over the icon.
        SceneObject* row = Node(share, "Row", {0, 0});
        row->AddComponent<TextRow>()->mGap = 14;
        Emoji(row, "Icon", "📤", {0, 2}, 70);
        Text* caption = Label(row, "Caption", TextKey{"SHARE"}, {0, 4}, 52, Color::White(), Theme::kInk, 5);
        caption->mSize = {290, 90};
        caption->mBestFit = true;
    }
    Button* login = ButtonBox(f.card, "FbLogin", "", {270, -290}, {420, 110}, Theme::kBlue, Theme::kBlueDark,
                              [self] { self->FButtons(int(ButtonsSettings::FbLogin)); });
    // Only a first caption. SetLoginCaption picks the right one from the login state, or hides the
    // whole button when the social hooks are not set.
    self->FacebookText = Label(login->Object(), "Caption", TextKey{"Log in"}, {0, 4}, 50, Color::White(), Theme::kInk, 5);
    self->mLoginButton = login->Object();
    ButtonBox(f.card, "Ok", TextKey{"OK"}, {0, -410}, {300, 110}, Theme::kGreen, Theme::kGreenDark,
              [self] { self->FButtons(int(ButtonsSettings::Ok)); }, 56);
    CloseButton(f.card, CloseSpot(f), [self] { self->FButtons(int(ButtonsSettings::Close)); });
    SceneObject* page = Finish(f);
    if (scene == Scene::Level) {
        // In a level the page lies over the HUD and the level's own popups, and carries its own back
        // action: the level's manager gives back actions only to its pause, exit and result pages.
        ShiftOrder(page, 200);
        // The handler holds a Ref and checks it on each back press, instead of relying on a raw
        // pointer to the page.
        Ref<PageSettingsController> ref(self);
        page->AddComponent<PageBackHandler>([ref] {
            if (PageSettingsController* p = ref.Get()) p->FBackButton();
        });
    }
    return page;
}

// Opening in a level freezes the game by setting the time scale to 0, and the closing branch of
// FButtons sets it going again. In the menu only the gate is cleared.
void PageSettingsController::FPageData() {
    if (mScene == Scene::Level) Time::SetTimeScale(0);
    else MenuPageActions::ClearGate();
    const SaveData& save = Modules::Save();
    // FButtons returns at once while this is set. Without it, a change event raised halfway
    // through the fill could write a control not yet loaded over the saved value.
    mFilling = true;
    if (mSliderMusic) mSliderMusic->SetValue(save.mVolumeMusic, false);
    if (mSliderSound) mSliderSound->SetValue(save.mVolumeSound, false);
    if (mToggleVibration) mToggleVibration->SetIsOn(save.mVibrationStatus, false);
    if (mDropdownLanguage) {
        // The options go in before the index, since the index and the selected text refer to this
        // list.
        mDropdownLanguage->mOptions = LanguageChoices();
        mDropdownLanguage->SetValue(LanguageHandler::currentLanguageIndex(), false);
        if (mTextLanguage) mTextLanguage->mText = mDropdownLanguage->SelectedText();
    }
    // Has to be lowered before leaving: while it is set FButtons ignores everything, Close and the
    // back action included.
    mFilling = false;
    SetLoginCaption();
    ShowServiceDoors();
}

void PageSettingsController::ShowServiceDoors() {
    if (!mServiceDoors) return;
    // Both arrays run in parallel, hook i belonging to name i, so their order must match. The
    // hooks are read on each fill, so one set after Build still gets its button the next time the
    // page is filled.
    const std::function<void()>* hooks[] = {&sServiceDoors.mRate, &sServiceDoors.mPromoCode, &sServiceDoors.mMoreGames,
                                            &sServiceDoors.mGamesAchievements, &sServiceDoors.mGamesLeaderboards};
    const char* names[] = {"Rate", "PromoCode", "MoreGames", "GamesAchievements", "GamesLeaderboards"};
    // The doors that have a hook, side by side and centred.
    std::vector<SceneObject*> shown;
    for (size_t i = 0; i < std::size(names); ++i) {
        SceneObject* b = mServiceDoors->Find(names[i]);
        if (!b) continue;
        Show(b, bool(*hooks[i]));
        if (*hooks[i]) shown.push_back(b);
    }
    // Doors stand 210 apart around x 0. Two shown doors land at -105 and 105, three at -210, 0 and
    // 210, and all five run from -420 to 420. With none shown the loop does not run, so the size
    // minus one is never used.
    const float step = 210;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetLocalPosition({step * (float(i) - float(shown.size() - 1) * 0.5f), 12});
}

void PageSettingsController::SetLoginCaption() {
    // All three hooks are needed, since a player who can log in must also be able to log out and
    // the caption depends on the current state.
    const bool social = sSocialLogin.mIsLoggedIn && sSocialLogin.mLogin && sSocialLogin.mSignOut;
    Show(mLoginButton, social);
    // Centre Share when it is the only button of its row.
    if (SceneObject* share = Object() ? Object()->Find("Pop/Card/Share") : nullptr)
        share->SetLocalPosition({social ? -270.0f : 0.0f, -290});
    // Asked only when the hooks are set: calling an empty std::function throws.
    if (social) UITextObserver::Attach(FacebookText, sSocialLogin.mIsLoggedIn() ? "Log out" : "Log in");
}

void PageSettingsController::FButtons(int button) {
    if (mFilling) return;
    MenuPageActions::Click();
    // A reference to the shared record, so the assignments below change the settings themselves
    // and not a copy.
    SaveData& save = Modules::Save();
    switch (static_cast<ButtonsSettings>(button)) {
        case ButtonsSettings::Language:
            if (mDropdownLanguage) {
                // The language changes first; the texts below are set afterwards, under the new
                // language.
                LanguageHandler::SetLanguageIndex(mDropdownLanguage->Value());
                if (mTextLanguage) mTextLanguage->mText = mDropdownLanguage->SelectedText();
            }
            SetLoginCaption();
            break;
        case ButtonsSettings::Share:
            if (sShare) sShare();
            else MenuPageActions::Toast(T("Sharing is not available on this device"));
            break;
        case ButtonsSettings::FbLogin: {
            if (!sSocialLogin.mIsLoggedIn || !sSocialLogin.mLogin || !sSocialLogin.mSignOut) break;
            // The login layer may answer after the page is gone, so the completion holds a Ref and
            // does nothing if the page no longer exists.
            Ref<PageSettingsController> self(this);
            auto caption = [self](const char* key) {
                if (PageSettingsController* p = self.Get())
                    UITextObserver::Attach(p->FacebookText, key);
            };
            // The caption changes in the completion, not at the press. A failed or cancelled login
            // that reports false therefore leaves "Log in" in place.
            if (sSocialLogin.mIsLoggedIn()) sSocialLogin.mSignOut([caption] { caption("Log in"); });
            else sSocialLogin.mLogin([caption](bool ok) { if (ok) caption("Log out"); });
            break;
        }
        case ButtonsSettings::LikeUs:
            if (sServiceDoors.mRate) sServiceDoors.mRate();
            break;
        case ButtonsSettings::PromoCode:
            if (sServiceDoors.mPromoCode) sServiceDoors.mPromoCode();
            break;
        case ButtonsSettings::MoreGames:
            if (sServiceDoors.mMoreGames) sServiceDoors.mMoreGames();
            break;
        case ButtonsSettings::GamesAchievements:
            if (sServiceDoors.mGamesAchievements) sServiceDoors.mGamesAchievements();
            break;
        case ButtonsSettings::GamesLeaderboards:
            if (sServiceDoors.mGamesLeaderboards) sServiceDoors.mGamesLeaderboards();
            break;
        case ButtonsSettings::Music:
            if (mSliderMusic) save.mVolumeMusic = mSliderMusic->Value();
            // The music level is applied at once, so it follows the slider; the sound case below
            // only stores its value.
            if (auto* a = AudioManager::Instance()) a->FAdjustVolumeMusic();
            break;
        case ButtonsSettings::Sound:
            if (mSliderSound) save.mVolumeSound = mSliderSound->Value();
            break;
        case ButtonsSettings::Vibration:
            if (mToggleVibration) save.mVibrationStatus = mToggleVibration->IsOn();
            break;
        case ButtonsSettings::Ok:
        case ButtonsSettings::Close:
            // Only a stopped clock is restarted. If something else has set another speed, such as
            // 0.5, it is left as it is.
            if (Time::TimeScale() == 0) Time::SetTimeScale(1);
            if (mScene == Scene::Level) {
                // The level's manager closes the page only if this object is the one it has
                // registered as Settings; otherwise the page just switches itself off.
                if (auto* ui = UIManagerMain::Instance(); ui && ui->FPageObject(PagesMain::Settings) == Object())
                    ui->FClosePage(PagesMain::Settings);
                else
                    Object()->SetActive(false);
            } else {
                // The menu's way out brings back the HUD and sets the gate that FPageData cleared,
                // then closes the page.
                MenuPageActions::SlideHudIn();
                MenuPageActions::SetGate();
                MenuPageActions::Close(PagesMenu::Settings, Object());
            }
            break;
        default:
            break;
    }
}
