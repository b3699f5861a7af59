/*
 * Builds the pause popup and runs it while the level is frozen. FPageData stops game time,
 * refreshes the labels and switches from the stored state and mutes the live audio; it has to run
 * each time the page opens. The music and sound switches write the saved volumes, which reach the
 * audio again on Continue. Power-up picks wait in Modules::mPowerUpsAdded until Continue spends
 * them, and Continue is also the branch that undoes what FPageData did.
 */
#include "game/ui/level/PagePause.h"

#include <algorithm>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRow.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/level/GameManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/level/ItemPausePowerData.h"
#include "game/ui/level/PageGamePlay.h"
#include "game/ui/level/PopupArt.h"
#include "game/ui/level/PowerUpArt.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;

namespace {

constexpr int kPauseOrder = 500;  // over the offers, under the exit question
// The boosters can be added mid-level; the specials have their own HUD buttons and the offers spend
// the other two.
constexpr PowerUp kPausePowerUps[] = {PowerUp::NoOverCook, PowerUp::DoublePay, PowerUp::InstantCook,
                                      PowerUp::HelpingHand, PowerUp::ComboExtender};

// An empty reference is skipped, so callers need no check of their own.
void Show(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* s = o.Get()) s->SetActive(on);
}

// Builds one round booster button. The face object carries both the item component and the tap
// button, and the item gets pointers to its icon, ring, badge and lock. A tap goes straight to the
// item and not through PagePause::FButtons, which is why it plays the click sound itself.
ItemPausePowerData* MakeItem(SceneObject* parent, PowerUp p, Vec2 at) {
    Image* face = Circle(parent, "PowerUp", at, 136, Color::White(), {255, 232, 204, 255}, true, true);
    SceneObject* f = face->Object();
    auto* item = f->AddComponent<ItemPausePowerData>();
    item->mPowerUp = p;
    item->mIconPowerUp = Emoji(f, "Icon", PowerUpArt::Glyph(p), {0, 4}, 88);
    auto* tap = f->AddComponent<Button>();
    tap->mSize = {136, 136};
    tap->mOnClick.Subscribe([item] {
        AudioManager::PlayButtonClick();
        item->FButtonPower();
    });
    // The selection ring lies under the stock badge, so the count stays readable when picked.
    SceneObject* sel = Node(f, "Selection");
    Ring(sel, "Ring", {}, 150, Theme::kGreen, 12);
    Image* tick = Circle(sel, "Tick", {-48, 48}, 58, Theme::kGreen, Theme::kGreenDark, true);
    Emoji(tick->Object(), "Check", "✔️", {0, 2}, 40);
    item->mSelection = sel;
    Image* count = Circle(f, "Count", {48, -48}, 60, Theme::kRed, Theme::kRedDark, true);
    item->mTextCount = Label(count->Object(), "Text", "0", {0, 2}, 34, Color::White(), Theme::kInk, 3);
    item->mIconCount = count->Object();
    item->mIconLock = Emoji(f, "Lock", "🔒", {44, -44}, 60)->Object();
    return item;
}

}  // namespace

// Both numbers are stored from zero and shown from one: level index 3 with one sub-level completed
// gives "4-2". A record too short for the level, or a negative index, counts as nothing completed,
// so the second number is then 1.
std::string PagePause::FLevelLabel() {
    GameManager* gm = GameManager::Instance();
    const int level = gm ? gm->mLevelNo : Modules::mLevelNoCurrent;
    const auto& done = Modules::Save().mSubLevelCompleted;
    const int sub = level >= 0 && level < int(done.size()) ? done[size_t(level)] : 0;
    return std::to_string(level + 1) + "-" + std::to_string(sub + 1);
}

// Creates the page hidden. Texts such as "1-1" and "2" are placeholders that FPageData overwrites
// on opening.
SceneObject* PagePause::Build(SceneObject* canvas, UIManagerMain* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "Pause", true, &pop);
    auto* self = page->AddComponent<PagePause>();
    self->mManager = manager;
    // Turns a button id into a click handler, so the card's buttons end in the same FButtons
    // switch as the back button. The handler holds a bare pointer to the page component and must
    // not outlive it.
    auto press = [self](Buttons b) { return [self, b] { self->FButtons(int(b)); }; };

    SceneObject* card = PopupArt::Card(pop, TextKey{"PAUSED"}, {0, -20}, {1060, 820}, Theme::kBlue, Theme::kBlueDark);
    // The word and the number read as one caption in either direction, however long the word runs.
    SceneObject* levelRow = Node(card, "LevelRow", {0, 262});
    levelRow->AddComponent<TextRow>()->mGap = 18;
    Label(levelRow, "Level", TextKey{"LEVEL"}, {0, 0}, 50, Theme::kBrown, Theme::kCream, 0);
    self->mTextLevelNo = Label(levelRow, "LevelNo", "1-1", {0, 0}, 58, Theme::kOrange, Theme::kBrownDark, 5);

    // Switches: music, sound, and the discard mode panel that drops in.
    Button* music = PopupArt::RoundButton(card, "Music", "🎵", {-360, 120}, 150, Theme::kYellow, Theme::kYellowDark,
                                          press(Buttons::Music));
    self->mMusicOff = PopupArt::OffMark(music->Object(), 150);
    Button* sound = PopupArt::RoundButton(card, "Sound", "🔊", {-180, 120}, 150, Theme::kYellow, Theme::kYellowDark,
                                          press(Buttons::Sound));
    self->mSoundOff = PopupArt::OffMark(sound->Object(), 150);
    Button* discard = ButtonBox(card, "Discard", "", {210, 120}, {440, 150}, Theme::kOrange, Theme::kOrangeDark,
                                press(Buttons::DiscardMode));
    Emoji(discard->Object(), "Bin", "🗑️", {-150, 4}, 96);
    Text* discardCaption = Label(discard->Object(), "Caption", TextKey{"TAPS TO THROW"}, {50, 32}, 34, Color::White(), Theme::kInk, 3);
    discardCaption->mSize = {290, 56};  // right of the bin
    discardCaption->mBestFit = true;
    self->mTextDiscard = Label(discard->Object(), "Value", "2", {50, -24}, 64, Theme::kYellow, Theme::kBrownDark, 6);
    self->mPauseDiscard = discard->Object();
    // Read here, before a slide has moved the button. Reading it on opening instead could catch
    // the button halfway through an earlier slide and shift its resting place.
    self->mPauseDiscardRest = discard->Object()->LocalPosition();

    // Power-ups for the rest of the level.
    Label(card, "PowerCaption", TextKey{"ADD POWER-UPS"}, {0, -10}, 44, Theme::kBrown, Theme::kCream, 0);
    // Five buttons 180 apart, from x -360 to 360 with the third at 0. The bound must match the
    // length of kPausePowerUps, which is indexed directly.
    for (int i = 0; i < 5; ++i)
        self->mPowerUps.push_back(MakeItem(card, kPausePowerUps[i], {-360.0f + 180.0f * i, -110}));

    ButtonBox(card, "Exit", TextKey{"EXIT"}, {-250, -300}, {340, 130}, Theme::kRed, Theme::kRedDark,
              press(Buttons::Exit), 58);
    ButtonBox(card, "Continue", TextKey{"CONTINUE"}, {160, -300}, {460, 130}, Theme::kGreen, Theme::kGreenDark,
              press(Buttons::Continue), 58);

    ShiftOrder(page, kPauseOrder);
    page->SetActive(false);
    return page;
}

// Comparing with exactly 0 works for these switches because they store a literal 0 or 1, not a
// computed volume.
void PagePause::FSoundStatus() { Show(mSoundOff, Modules::Save().mVolumeSound == 0.0f); }
void PagePause::FMusicStatus() { Show(mMusicOff, Modules::Save().mVolumeMusic == 0.0f); }

void PagePause::FPageData() {
    Time::SetTimeScale(0.0f);
    if (SceneObject* d = mPauseDiscard.Get()) {
        // Ends a slide left from an earlier opening, then lifts the button 250 above its rest and
        // drops it in over 0.3 seconds. Realtime matters because the game speed is already 0: a
        // tween on game time would not move.
        Tween::Kill(d);
        d->SetLocalPosition({mPauseDiscardRest.x, mPauseDiscardRest.y + kDiscardSlide});
        Tween::LocalMove(d, mPauseDiscardRest, kDiscardSlideTime).Ease(Ease::OutBack).Realtime();
    }
    if (mTextLevelNo) mTextLevelNo->mText = FLevelLabel();
    if (mTextDiscard) mTextDiscard->mText = std::to_string(Modules::mDiscardCount);
    FSoundStatus();
    FMusicStatus();
    for (ItemPausePowerData* item : mPowerUps) item->FCallStart();
    // Silences the live volumes only. The saved ones stay as they are, so the switches show the
    // player's choice and Continue knows what to restore.
    if (auto* a = AudioManager::Instance()) {
        a->FSetAllSfxVolume(0.0f);
        a->FSetAllMusicVolume(0.0f);
    }
}

void PagePause::FButtons(int button) {
    AudioManager::PlayButtonClick();
    SaveData& save = Modules::Save();
    AudioManager* audio = AudioManager::Instance();
    switch (static_cast<Buttons>(button)) {
        case Buttons::Music:
            // Anything above 0 counts as on, and switching back on goes to full volume: 0.4
            // becomes 0, then 1.
            if (save.mVolumeMusic > 0.0f) {
                save.mVolumeMusic = 0.0f;
                if (audio) audio->FStopAllMusic();
            } else {
                save.mVolumeMusic = 1.0f;
                GameManager* gm = GameManager::Instance();
                // The level's restaurant picks the track, or index 0 without a game session. An
                // index outside the clip list starts no music, though the switch is still saved as
                // on.
                const int room = gm ? ToInt(gm->mLevelDataCurrent.mRestaurant) : 0;
                if (audio && room >= 0 && room < int(audio->mClipGamePlayBG.size())) {
                    audio->FPlayAudioMusic(audio->mClipGamePlayBG[size_t(room)], true);
                    audio->FSetAllMusicVolume(0.0f);  // still paused: heard on Continue
                }
            }
            FMusicStatus();
            break;
        case Buttons::Sound:
            // Flips the saved value alone; the live effects volume stays at the 0 set by FPageData
            // until Continue.
            save.mVolumeSound = save.mVolumeSound > 0.0f ? 0.0f : 1.0f;
            FSoundStatus();
            break;
        case Buttons::Exit:
            // The question opens over a level that is still paused: game speed stays 0, sounds
            // stay muted and the waiting picks are not spent.
            if (mManager) mManager->FShowPage(PagesMain::ExitLevel, 0.0f);
            break;
        case Buttons::Continue:
            // The volumes set below come from the save, not from before the pause, since the
            // switches may have changed them meanwhile.
            Time::SetTimeScale(1.0f);
            if (mManager) mManager->FClosePage(PagesMain::Pause, 0.0f);
            FActivataAddedPowerUps();
            if (audio) {
                audio->FSetAllSfxVolume(save.mVolumeSound);
                audio->FSetAllMusicVolume(save.mVolumeMusic);
            }
            break;
        case Buttons::DiscardMode:
            // Swaps the two modes and writes the saved and the running value together so they stay
            // equal. A saved value that is neither mode changes nothing.
            if (save.mDiscardCount == Modules::mDiscardTwoClick) {
                save.mDiscardCount = Modules::mDiscardThreeClick;
                Modules::mDiscardCount = Modules::mDiscardThreeClick;
            } else if (save.mDiscardCount == Modules::mDiscardThreeClick) {
                save.mDiscardCount = Modules::mDiscardTwoClick;
                Modules::mDiscardCount = Modules::mDiscardTwoClick;
            }
            if (mTextDiscard) mTextDiscard->mText = std::to_string(Modules::mDiscardCount);
            break;
    }
}

void PagePause::FActivataAddedPowerUps() {
    // Read once: a second Continue while the page pops out must not add them again, and no pick made
    // while it pops out is left waiting.
    for (ItemPausePowerData* item : mPowerUps) item->mPicksClosed = true;
    const std::vector<PowerUp> added = std::exchange(Modules::mPowerUpsAdded, {});
    GameManager* gm = GameManager::Instance();
    auto& stock = Modules::Save().mPowerUpsAvailable;
    for (PowerUp p : added) {
        // The enum value of the power-up is the index into both the session's flags and the saved
        // stock.
        if (gm) gm->mPowerUp[size_t(p)] = true;
        // Straight into the record, as the level start does: the HUD is not listening.
        if (size_t(p) < stock.size()) stock[size_t(p)] -= 1;
    }
    if (added.empty()) return;
    // If the component is not a PageGamePlay the cast gives null and just the icon reveal is
    // skipped; flags and stock are settled by then.
    if (mManager)
        if (auto* hud = dynamic_cast<PageGamePlay*>(mManager->FPageComponent(PagesMain::GamePlay)))
            hud->FShowAddedPowerUps(added);
    // The extender needs more than its flag: the manager's booster interval is replaced too. Other
    // picks leave that interval alone.
    if (std::find(added.begin(), added.end(), PowerUp::ComboExtender) != added.end() && mManager)
        mManager->mBoosterTimeInterval = UIManagerMain::mBoosterTimeIntervalExtender;
}
