#include "game/ui/framework/UIManagerMenu.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Observers.h"
#include "game/ui/framework/PageBackHandler.h"
#include "game/data/meta/DailyBonus.h"
#include "game/ui/menu/EnergyClock.h"
#include "game/ui/menu/LevelSelectionController.h"
#include "game/ui/meta/PageCupCake.h"
#include "game/ui/meta/PageDailyBonus.h"
#include "game/ui/widgets/DialogBoxController.h"
#include "platform/DateTimeText.h"

void UIManagerMenu::OnCreate() {
    ScreenManager::OnCreate();
    if (IsDestroyed()) return;
    mPagesMenuOpened.clear();
    // The hook is held by Modules and captures this, so OnDestroy has to clear it; a call after
    // the scene has gone would otherwise reach a dead manager.
    Modules::mMenuEnergyFullHook = [this] { FEnergyFull(); };
    mCallLevelSelectionAniIn = [this] {
        Modules::mInputLevelSelection = true;
        FCallLevelSelectionAni(kTweenIn);
    };
}

void UIManagerMenu::OnDestroy() {
    mCallLevelSelectionAniIn = nullptr;
    Modules::mMenuEnergyFullHook = nullptr;
}

void UIManagerMenu::FSetPages(std::vector<Ref<SceneObject>> pages) {
    mPages = std::move(pages);
    FHideAllPages();
    for (int i = 0; i < int(mPages.size()); ++i) {
        SceneObject* o = mPages[i].Get();
        if (!o || !FHasBackHandler(static_cast<PagesMenu>(i)) || o->GetComponent<PageBackHandler>()) continue;
        // The handler looks the page up through a Ref when the back action fires, so it does
        // nothing once the page object is gone.
        Ref<SceneObject> pageRef(o);
        o->AddComponent<PageBackHandler>([pageRef] {
            if (SceneObject* p = pageRef.Get())
                if (Page* c = p->GetComponent<Page>()) c->FBackButton();
        });
    }
}

void UIManagerMenu::FHideAllPages() {
    // The menu opens behind the loading screen, which it closes itself once the menu is ready.
    for (int i = 0; i < int(mPages.size()); ++i)
        if (SceneObject* o = mPages[i].Get(); o && static_cast<PagesMenu>(i) != PagesMenu::Loading)
            o->SetActive(false);
}

void UIManagerMenu::FShowPage(PagesMenu page, float delay, bool showAni) {
    // Recorded before the wait: code that runs in between already sees the page as current.
    // A page asked for again while it shows or waits to show (the day's bonus opening by itself just as the
    // player presses its button) is on the list once: one close must take it off, or the map stays shut
    // behind a page that is gone.
    std::erase(mPagesMenuOpened, page);
    mPagesMenuOpened.push_back(page);
    mPageMenuCurrent = page;
    StartShow(page, delay, showAni);
}

// The list changes at once although the page itself closes after the delay. With LevelSelection
// and Upgrade listed, closing Upgrade makes LevelSelection current before the close hook runs.
void UIManagerMenu::FClosePage(PagesMenu page, float delay, bool showAni) {
    StartClose(page, delay, showAni);
    auto it = std::find(mPagesMenuOpened.begin(), mPagesMenuOpened.end(), page);
    if (it != mPagesMenuOpened.end()) mPagesMenuOpened.erase(it);
    // An emptied list leaves the current page naming the page just closed.
    if (!mPagesMenuOpened.empty()) mPageMenuCurrent = mPagesMenuOpened.back();
}

bool UIManagerMenu::FIsPopup(PagesMenu page) {
    return page != PagesMenu::Menu && page != PagesMenu::LevelSelection && page != PagesMenu::Loading;
}

// Every popup the player can see closes on back with its own way out; a page left without one let the
// key run the action of the page below (closing that one instead) or ask to leave the game over it.
bool UIManagerMenu::FHasBackHandler(PagesMenu page) { return FIsPopup(page); }

void UIManagerMenu::FPageLevelSelectionCloseData() { mRefillEnergy = false; }

void UIManagerMenu::FRestoreMap() {
    LevelSelectionController* map = LevelSelectionController::Instance();
    if (map && map->FHoldsInput()) {
        FCallLevelSelectionAni(kTweenIn);
        return;
    }
    if (mCallLevelSelectionAniIn) mCallLevelSelectionAniIn();  // HUD in, gate on
    if (map) map->FOpenHeldTarget();
}

void UIManagerMenu::FPageCupCakeCloseData() {
    mShowTimerCupCake = false;
    // A refill or an upgrade bought on the page shows on the map's button at once.
    FCupCakeButton();
}

void UIManagerMenu::FCloseHook(PagesMenu page) {
    switch (page) {
        case PagesMenu::LevelSelection: FPageLevelSelectionCloseData(); break;
        case PagesMenu::CupCake: FPageCupCakeCloseData(); break;
        default: break;
    }
    // The page's own contents may have more to do when it goes.
    ScreenManager::FCloseHook(page);
    // One rule for every popup, whatever its own buttons do: the last one to go gives the map back. A
    // page whose close forgot it (or that closed out of turn, by the back key) used to leave the map
    // without its HUD and deaf to the player.
    if (FIsPopup(page) && mPageMenuCurrent == PagesMenu::LevelSelection && FIsPageOpen(PagesMenu::LevelSelection))
        FRestoreMap();
}

// ---------------------------------------------------------------- the game loop's menu

void UIManagerMenu::OnFirstFrame() {
    if (sRequestRewardedVideo) sRequestRewardedVideo();
}

void UIManagerMenu::OnFrame(float) { FEnergyCountdown(); }

void UIManagerMenu::FStartScene() {
    // Page sequences wait in game time, so a time scale left at 0 would hold up the 0.5 s close of
    // the loading page below.
    Time::SetTimeScale(1);
    if (mPageHighlighter) mPageHighlighter->SetActive(false);
    PagesMenu first = PagesMenu::Menu;
    if (Modules::mOpenSpecialPageMenu) {
        // Cleared as it is read, so one request opens the special page for one scene start only.
        Modules::mOpenSpecialPageMenu = false;
        first = static_cast<PagesMenu>(Modules::mOpenMenuPage);
    } else if (mLevelSelection) {
        mLevelSelection->SetActive(false);
    }
    FShowPage(first, 0, true);
    // The loading page was not opened through FShowPage here, so this erases nothing from the list
    // and the first page stays current.
    FClosePage(PagesMenu::Loading, 0.5f, true);
    mTotalTimeToRefillEnergy = Modules::mTimeToRefillEnergy;
    Modules::mPowerUpsSelected.clear();
    Modules::mFreePowerUpsSelected.clear();
    if (mPanelDialogBox) mPanelDialogBox->SetActive(false);
    if (auto* a = AudioManager::Instance()) a->FPlayAudioMusic(a->mClipMenuBG, true);
}

void UIManagerMenu::FFillStep(PagesMenu page) {
    // The map's HUD, energy and menu bar are set up before the page's own contents fill.
    if (page == PagesMenu::LevelSelection) FPageLevelSelectionData();
    ScreenManager::FFillStep(page);
}

void UIManagerMenu::FButtonsMenu(int buttonIndex) {
    if (buttonIndex == int(ButtonsMenu::Play)) {
        FClosePage(PagesMenu::Menu);
        FShowPage(PagesMenu::LevelSelection);
    } else if (buttonIndex == int(ButtonsMenu::Settings)) {
        FShowPage(PagesMenu::Settings);
    }
    AudioManager::PlayButtonClick();
}

void UIManagerMenu::FButtonsLevelSelection(int buttonIndex) {
    AudioManager::PlayButtonClick();
    if (buttonIndex == int(ButtonsLevelSelection::Menu)) {
        // Blocked while the bar opens or closes, so a second press cannot start another sequence
        // on top. FMenuButton turns it back on after opening, FPopOutMenuBarButtons after closing.
        if (mButtonMenu) mButtonMenu->mInteractable = false;
        if (mMenuBarOpened) {
            StartSequence(FPopOutMenuBarButtons());
            return;
        }
        if (!mPanelMenuBar) return;
        mPanelMenuBar->SetActive(true);
        mPanelMenuBar->SetLocalScale(1.0f);
        for (SceneObject* b : mMenuBarButtons) b->SetLocalScale(0.0f);
        // The panel keeps its full height and grows from zero width. Its buttons wait at scale
        // zero until FPopInMenuBarButtons runs at the end of this tween.
        mPanelMenuBar->SetLocalScale(Vec2{0.0f, 1.0f});
        Tween::Scale(mPanelMenuBar, Vec2{1.0f, 1.0f}, 0.25f).Ease(Ease::OutBack).OnComplete([this] { FPopInMenuBarButtons(); });
        // Set as the opening starts, so a HUD slide-out halfway through it also hides the bar.
        mMenuBarOpened = true;
        return;
    }
    // From here on the HUD is already leaving, so a path that opens no page has to slide it back
    // in, as the last line does.
    FCallLevelSelectionAni(kTweenOut);
    // Menu stands for "no page chosen": no case below picks it, so a value left unchanged falls
    // through to the slide-in.
    PagesMenu page = PagesMenu::Menu;
    switch (static_cast<ButtonsLevelSelection>(buttonIndex)) {
        case ButtonsLevelSelection::StorePowerUps:
            FShowPage(PagesMenu::StorePowerUps, 0, false);
            return;
        case ButtonsLevelSelection::Energy:
            // With a maximum of 5, an energy of 3 opens RefillEnergy and 5 opens FullEnergy.
            page = Modules::FTotalEnergy() < Modules::mTotalEnergy ? PagesMenu::RefillEnergy : PagesMenu::FullEnergy;
            break;
        case ButtonsLevelSelection::DailyBonus:
            if (FPageObject(PagesMenu::DailyBonus)) {
                PageDailyBonus::FButtonDailyBonus();
                return;
            }
            break;
        case ButtonsLevelSelection::Settings:
            Modules::mInputLevelSelection = false;
            page = PagesMenu::Settings;
            break;
        case ButtonsLevelSelection::Tasks: page = PagesMenu::DailyTasks; break;
        case ButtonsLevelSelection::FreeDiamonds: page = PagesMenu::MoreDiamonds; break;
        case ButtonsLevelSelection::Cake: page = PagesMenu::CupCake; break;
        case ButtonsLevelSelection::World: page = PagesMenu::World; break;
        case ButtonsLevelSelection::Shield: page = PagesMenu::Shield; break;
        case ButtonsLevelSelection::InviteFriends: page = PagesMenu::Friends; break;
        case ButtonsLevelSelection::Achievements: page = PagesMenu::Achievements; break;
        case ButtonsLevelSelection::Mail: page = PagesMenu::Mail; break;
        case ButtonsLevelSelection::Guide: page = PagesMenu::Guide; break;
        case ButtonsLevelSelection::Profile: page = PagesMenu::Profile; break;
        default: break;
    }
    if (page != PagesMenu::Menu && FPageObject(page)) {
        FShowPage(page);
        return;
    }
    // A page this build does not hold has no button; a stray value leaves the map as it was.
    FCallLevelSelectionAni(kTweenIn);
}

void UIManagerMenu::FPageLevelSelectionData() {
    if (mLevelSelection) mLevelSelection->SetActive(true);
    FCallLevelSelectionAni(kTweenIn);
    if (mButtonMenu) mButtonMenu->mInteractable = true;
    // A booster waiting on the map is picked up first; the pick-up runs the check itself afterwards.
    if (!Modules::FPowerUpUnlocked()) FShowDailyBonusIfDue();
    FEnergyOnEnter();
    // The bar is reset without animation, whatever state the last visit left it in.
    mMenuBarOpened = false;
    if (mPanelMenuBar) mPanelMenuBar->SetActive(false);
    FCupCakeButton();
}

void UIManagerMenu::FShowDailyBonusIfDue() {
    if (!FPageObject(PagesMenu::DailyBonus)) return;
    // DailyBonus becomes the current page at once, although it appears only half a second later.
    if (DailyBonus::FIsDailyBonus()) FShowPage(PagesMenu::DailyBonus, 0.5f, false);
}

void UIManagerMenu::FCupCakeButton() {
    if (mButtonCupCake) PageCupCake::FCupCakeButton(mButtonCupCake, mTextCupCakeCount, mButtonCupCakeComponents);
}

void UIManagerMenu::FPopInMenuBarButtons() {
    for (size_t i = 0; i < mMenuBarButtons.size(); ++i) {
        SceneObject* b = mMenuBarButtons[i];
        b->SetLocalScale(0.0f);
        Tween::Scale(b, 1.0f, 0.15f).Delay(0.1f * float(i)).Ease(Ease::OutBack);
    }
    // The wait outlasts the last pop. With four buttons, the last starts at 0.3 s and ends at 0.45
    // s, and the menu button comes back at 4 * 0.15 = 0.6 s.
    StartSequence(FMenuButton(float(mMenuBarButtons.size()) * 0.15f));
}

void UIManagerMenu::FBackMenuBar() {
    // While the bar still unfolds or folds its button waits, and so does the key.
    if (mMenuBarOpened && mButtonMenu && mButtonMenu->mInteractable)
        FButtonsLevelSelection(int(ButtonsLevelSelection::Menu));
}

Sequence UIManagerMenu::FMenuButton(float delay) {
    co_await Wait(delay);
    if (mButtonMenu) mButtonMenu->mInteractable = true;
}

// Closes the bar in steps: the buttons shrink one after another, the panel narrows, then scales
// and flags are reset. With four buttons the panel starts to narrow at 0.4 s and the menu button
// works again at about 0.65 s.
Sequence UIManagerMenu::FPopOutMenuBarButtons() {
    const int n = int(mMenuBarButtons.size());
    mButtonsCount = n;
    if (n > 0) StartSequence(FPopOutButtons());
    co_await Wait(float(n) * 0.1f);
    if (mPanelMenuBar) Tween::Scale(mPanelMenuBar, Vec2{0.0f, 1.0f}, 0.25f).Ease(Ease::InBack);
    co_await Wait(0.25f);
    if (mPanelMenuBar) {
        // Full scale is restored as the panel is hidden, so the tween's zero width does not stay
        // on it.
        mPanelMenuBar->SetLocalScale(1.0f);
        mPanelMenuBar->SetActive(false);
    }
    for (SceneObject* b : mMenuBarButtons) b->SetLocalScale(1.0f);
    mMenuBarOpened = false;
    if (mButtonMenu) mButtonMenu->mInteractable = true;
}

// Goes from the last button to the first, one every 0.1 s, with mButtonsCount as the number still
// to go: a count of 4 shrinks indexes 3, 2, 1 and 0.
Sequence UIManagerMenu::FPopOutButtons() {
    while (mButtonsCount > 0) {
        if (SceneObject* b = mMenuBarButtons[size_t(mButtonsCount - 1)]) Tween::Scale(b, 0.0f, 0.15f).Ease(Ease::InBack);
        --mButtonsCount;
        co_await Wait(0.1f);
    }
}

void UIManagerMenu::FCallLevelSelectionAni(int tweenType) {
    if (!mHud) return;
    // A slide-out drops an open bar at once, without its closing animation, and frees the menu
    // button in case the bar was still moving.
    if (tweenType == kTweenOut && mMenuBarOpened && mPanelMenuBar) {
        mPanelMenuBar->SetActive(false);
        mMenuBarOpened = false;
        if (mButtonMenu) mButtonMenu->mInteractable = true;
    }
    // Only one slide may move the HUD at a time. Targets are worked out from the rest position and
    // not from where the HUD is now, so interrupted slides do not add up to a drift.
    Tween::Kill(mHud);
    const bool in = tweenType == kTweenIn;
    const Vec2 to = in ? mHudRest : mHudRest + Vec2{0, 260};
    Tween::LocalMove(mHud, to, 0.3f).Ease(in ? Ease::OutBack : Ease::InBack).Realtime();
    if (mHudSide) {
        Tween::Kill(mHudSide);
        // The bottom row leaves downwards while the bar above leaves upwards.
        Tween::LocalMove(mHudSide, in ? mHudSideRest : mHudSideRest + Vec2{0, -520}, 0.3f)
            .Ease(in ? Ease::OutBack : Ease::InBack)
            .Realtime();
    }
}

void UIManagerMenu::FShowDialogBox(SceneObject* parent, const std::string& text) {
    if (!mPanelDialogBox || !parent) return;
    // Switched off and on so that a box already showing is activated afresh for the new text.
    mPanelDialogBox->SetActive(false);
    mPanelDialogBox->SetActive(true);
    mPanelDialogBox->SetParent(parent, false);
    mPanelDialogBox->SetLocalPosition({0, 50});
    if (auto* d = mPanelDialogBox->GetComponent<DialogBoxController>()) d->FShowDialogBox(text);
}

// ---------------------------------------------------------------- energy

namespace {
// An absent or empty text counts as no stored time. Callers must check the result before using it.
std::optional<LocalDateTime> StoredTime(const std::optional<std::string>& text, const char* what) {
    if (!text || text->empty()) return std::nullopt;
    return DateTimeText::ParseStored(*text, what);
}
}  // namespace

// Clearing mRefillEnergy matters as much as the label: FEnergyCountdown would otherwise write the
// countdown text over it on the next frame. Modules can also reach this through
// mMenuEnergyFullHook.
void UIManagerMenu::FEnergyFull() {
    mRefillEnergy = false;
    UITextObserver::Attach(mTextRefillTime, "FULL");
    if (mTextEnergy) mTextEnergy->SetActive(false);
}

// The pill says "FULL" one way, whichever path filled it: a second spelling ("Full") beside it read as
// two different states.
void UIManagerMenu::FEnergyOnEnter() {
    if (mTextEnergy) mTextEnergy->SetActive(false);
    if (mIconEnergyInfinity) mIconEnergyInfinity->SetActive(false);
    UITextObserver::Attach(mTextRefillTime, "FULL");
    mIsUnlimitedEnergy = false;
    SaveData& save = Modules::Save();
    const LocalDateTime now = Clock::LocalNow();
    if (save.mIsUnlimtedEnergy) {
        auto end = StoredTime(save.mEnergyUnlimitedTime, "mEnergyUnlimitedTime");
        if (!end || DateTimeText::SecondsBetween(*end, now) >= 0) {
            save.mIsUnlimtedEnergy = false;
        } else {
            mTimeUnlimitedEnergy = *end;
            if (mIconEnergyInfinity) mIconEnergyInfinity->SetActive(true);
            mIsUnlimitedEnergy = true;
        }
        return;
    }
    auto start = StoredTime(save.mEnergyRefillTime, "mEnergyRefillTime");
    if (!start) {
        if (Modules::FTotalEnergy() >= Modules::mTotalEnergy) return;
        // Missing points with no period running (an unreadable or lost time) would never come back:
        // the period starts now.
        start = now;
        save.mEnergyRefillTime = DateTimeText::Format(now);
    }
    mTimeToRefillEnergy = *start;
    if (Modules::FTotalEnergy() >= Modules::mTotalEnergy) return;
    const auto up = EnergyClock::CatchUp(Modules::FTotalEnergy(), start, now, Modules::mTotalEnergy);
    if (up.mEnergy != Modules::FTotalEnergy()) Modules::FTotalEnergy(up.mEnergy);
    if (up.mCountdown) {
        mTimeToRefillEnergy = *up.mStart;
        if (up.mStartChanged) save.mEnergyRefillTime = DateTimeText::Format(mTimeToRefillEnergy);
        mRefillEnergy = true;
        if (mTextEnergy) mTextEnergy->SetActive(true);
    }
}

void UIManagerMenu::FEnergyCountdown() {
    const LocalDateTime now = Clock::LocalNow();
    if (mIsUnlimitedEnergy) {
        const int64_t left = DateTimeText::SecondsBetween(now, mTimeUnlimitedEnergy);
        if (left <= 0) {
            UITextObserver::Attach(mTextRefillTime, "FULL");
            if (mIconEnergyInfinity) mIconEnergyInfinity->SetActive(false);
            Modules::Save().mIsUnlimtedEnergy = false;
            mIsUnlimitedEnergy = false;
        } else if (mTextRefillTime) {
            mTextRefillTime->mText = EnergyClock::CountdownText(left);
        }
        return;
    }
    if (!mRefillEnergy) return;
    // The same rule as on entry: a frame may come long after the last one (the device slept, the clock
    // was moved), and every whole period that went by is a point, the part period left running. A point
    // a gap, the period restarted at the gap's end, gave back one point for a night with the map open.
    SaveData& save = Modules::Save();
    const auto up = EnergyClock::CatchUp(Modules::FTotalEnergy(), mTimeToRefillEnergy, now, Modules::mTotalEnergy);
    if (up.mEnergy != Modules::FTotalEnergy()) Modules::FTotalEnergy(up.mEnergy);
    if (!up.mCountdown) {
        FEnergyFull();
        return;
    }
    if (up.mStartChanged) {
        mTimeToRefillEnergy = *up.mStart;
        save.mEnergyRefillTime = DateTimeText::Format(mTimeToRefillEnergy);
    }
    if (mTextRefillTime)
        mTextRefillTime->mText = EnergyClock::CountdownText(EnergyClock::SecondsLeft(mTimeToRefillEnergy, now));
}
