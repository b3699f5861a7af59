/*
 * Runs the level scene's HUD values and the timed steps that lead into play. Showing a page ends
 * in FFillStep and closing it in FCloseHook; the target card and the welcome page close themselves
 * on timers, and their close hooks tell GameManager to start the game and the cooking.
 * FProgressData counts combo steps and restarts the window that OnFrame runs down, both sharing
 * mBoosterCount, mServeTimeInterval and mCheckBooster. Page contents live in each page's Page
 * component, which the steps here call in turn.
 */
#include "game/ui/framework/UIManagerMain.h"

#include <algorithm>
#include <cstdio>

#include "game/data/Modules.h"
#include "game/level/GameManager.h"
#include "game/level/LevelCounters.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/framework/PageBackHandler.h"

void UIManagerMain::FSetPages(std::vector<Ref<SceneObject>> pages) {
    mPages = std::move(pages);
    FHideAllPages();
    for (int i = 0; i < int(mPages.size()); ++i) {
        SceneObject* o = mPages[i].Get();
        // Null slots are skipped, and an object that already has a handler keeps it, so setting
        // the same pages again adds no second one.
        if (!o || !FHasBackHandler(static_cast<PagesMain>(i)) || o->GetComponent<PageBackHandler>()) continue;
        Ref<SceneObject> pageRef(o);
        // The Page is looked up at press time through a Ref, so the action does nothing if the
        // object or its Page is gone.
        o->AddComponent<PageBackHandler>([pageRef] {
            if (SceneObject* p = pageRef.Get())
                if (Page* c = p->GetComponent<Page>()) c->FBackButton();
        });
    }
}

// A page left out here gets no PageBackHandler from FSetPages, so the back key does not reach its
// FBackButton through one.
bool UIManagerMain::FHasBackHandler(PagesMain page) {
    switch (page) {
        case PagesMain::Pause:
        case PagesMain::ExitLevel:
        case PagesMain::MoreCustomers:
        case PagesMain::LevelComplete:
        case PagesMain::LevelFail:
            return true;
        default:
            return false;
    }
}

void UIManagerMain::OnFrame(float dt) {
    if (!mCheckBooster) return;
    mServeTimeInterval += dt;
    // 2 s into a 5 s window gives 0.4. A zero window counts as used up, which avoids the division
    // and resets the combo just below.
    mFillCombo = mBoosterTimeInterval > 0.0f ? mServeTimeInterval / mBoosterTimeInterval : 1.0f;
    if (mServeTimeInterval >= mBoosterTimeInterval) FResetCombo();
}

int UIManagerMain::MComboSteps() const {
    return mComboBar.empty() ? kComboStepsDefault : int(mComboBar.size());
}

void UIManagerMain::FSetComboStepsShown(int lit) {
    for (int i = 0; i < int(mComboBar.size()); ++i)
        if (mComboBar[i]) mComboBar[i]->SetActive(i < lit);
}

// The window length stays as it is, so a ComboExtender choice outlives each reset.
void UIManagerMain::FResetCombo() {
    FSetComboStepsShown(0);
    mFillCombo = 0.0f;
    mServeTimeInterval = 0.0f;
    mBoosterCount = 0;
    mCheckBooster = false;
}

void UIManagerMain::FPenalty(int amount) {
    if (amount <= 0) return;
    // The count rises even when two penalties have the same amount, so a reader comparing counts
    // can still tell them apart.
    ++mPenaltyCount;
    mLastPenalty = amount;
    AudioManager::PlaySfx(&AudioManager::mClipPenalty);
}

void UIManagerMain::FProgressData(float dataPrev, float dataAdd) {
    (void)dataPrev;  // the count-up effect of the progress text starts here
    GameManager* gm = GameManager::Instance();
    const int target = gm ? gm->MSubLevel().mTarget : 0;
    mTextCollected = std::to_string(int(dataAdd)) + "/" + std::to_string(target);
    // 30 of 120 gives 0.25; with no GameManager or a zero target the bar stays empty instead of
    // dividing by zero.
    mFillProgress = target > 0 ? dataAdd / float(target) : 0.0f;
    // A zero value only refreshes the text and bar; it must not count as a combo step or open the
    // window.
    if (dataAdd == 0.0f) return;

    mBoosterCount = std::min(mBoosterCount + 1, MComboSteps());
    // With an empty bar the count still climbs to the default 5, so the index needs its own bounds
    // check.
    if (mBoosterCount - 1 < int(mComboBar.size()) && mComboBar[mBoosterCount - 1])
        mComboBar[mBoosterCount - 1]->SetActive(true);
    mServeTimeInterval = 0.0f;
    mCheckBooster = true;

    if (mBoosterCount == 3) FAddAchievement(AchievementsTypes::Achieve3Combo);
    if (mBoosterCount == 4) FAddAchievement(AchievementsTypes::Achieve4Combo);
    if (mBoosterCount == 5) FAddAchievement(AchievementsTypes::Achieve5Combo);
}

void UIManagerMain::FCallSelectedPowerUps() {
    mSelectedPowerIndex = 0;
    const auto& sel = Modules::mPowerUpsSelected;
    const bool extender = std::find(sel.begin(), sel.end(), PowerUp::ComboExtender) != sel.end();
    mBoosterTimeInterval = extender ? mBoosterTimeIntervalExtender : mBoosterTimeIntervalRegular;
    StartSequence(FPowerRevealSequence());
}

Sequence UIManagerMain::FPowerRevealSequence() {
    // Every power-up takes its slot, selected or not, so icon i starts 0.15 * i s after play begins.
    for (mSelectedPowerIndex = 0; mSelectedPowerIndex < Modules::mTotalPowerUps; ++mSelectedPowerIndex) {
        const PowerUp p = static_cast<PowerUp>(mSelectedPowerIndex);
        // Read again after every wait, so a selection changed during the reveal counts for the
        // icons still to come.
        const auto& sel = Modules::mPowerUpsSelected;
        if (std::find(sel.begin(), sel.end(), p) != sel.end())
            if (mShowPowerIcon) mShowPowerIcon(p);
        co_await Wait(kPowerRevealStep);
    }
}

void UIManagerMain::FButtonsGamePlay(int buttonIndex) {
    if (buttonIndex == int(ButtonsGamePlay::Pause)) {
        AudioManager::PlayButtonClick();
        FShowPage(PagesMain::Pause, 0.0f);
    } else if (buttonIndex == int(ButtonsGamePlay::Settings)) {
        // The settings page stops the level itself while it is open.
        AudioManager::PlayButtonClick();
        if (FPageObject(PagesMain::Settings)) FShowPage(PagesMain::Settings, 0.0f);
    }
    if (Page* c = FPageComponent(PagesMain::GamePlay)) c->FButtons(buttonIndex);
}

// Reached by a tap and by the automatic continue alike. The page's contents hear the press before
// the delayed close is requested.
void UIManagerMain::FButtonsLevelTarget(int buttonIndex) {
    if (buttonIndex != int(ButtonsLevelTarget::Continue)) return;
    if (Page* c = FPageComponent(PagesMain::LevelTarget)) c->FButtons(buttonIndex);
    FClosePage(PagesMain::LevelTarget, kLevelTargetCloseDelay);
}

void UIManagerMain::FButtonsPage(PagesMain page, int buttonIndex) {
    if (Page* c = FPageComponent(page)) c->FButtons(buttonIndex);
}

void UIManagerMain::FPageGamePlayData() {
    mFillProgress = 0.0f;
    mFillCombo = 0.0f;
    FSetComboStepsShown(0);
    // Both blocks go dark first, so only the one matching the level type lights up, and neither
    // does without a GameManager.
    if (mCustomerData) mCustomerData->SetActive(false);
    if (mTimerData) mTimerData->SetActive(false);
    if (GameManager* gm = GameManager::Instance()) {
        const SubLevelData& sub = gm->MSubLevel();
        if (sub.mLevelType == LevelType::Customers) {
            if (mCustomerData) mCustomerData->SetActive(true);
            mTextCustomers = std::to_string(sub.mCustomerData.size());
        } else {
            if (mTimerData) mTimerData->SetActive(true);
            // Fractions are dropped: 95.7 s becomes 95 and shows as "01:35".
            const int t = int(sub.mTimeToServe);
            char buf[16];
            std::snprintf(buf, sizeof buf, "%02d:%02d", t / 60, t % 60);
            mTextTimer = buf;
        }
    }
    FResetCombo();
    if (Page* c = FPageComponent(PagesMain::GamePlay)) c->FPageData();
    // Writes "0/target" and returns before the combo part, so the reset above holds.
    FProgressData(0.0f, 0.0f);
}

void UIManagerMain::FPageLevelTargetData() {
    StartSequence(FLevelTargetSequence());
    if (Page* c = FPageComponent(PagesMain::LevelTarget)) c->FPageData();
}

Sequence UIManagerMain::FLevelTargetSequence() {
    co_await Wait(kLevelTargetAutoContinue);
    FButtonsLevelTarget(int(ButtonsLevelTarget::Continue));
}

void UIManagerMain::FPageLevelTargetCloseData() {
    if (GameManager* gm = GameManager::Instance()) gm->FStartGame();
}

void UIManagerMain::FPageWelcomeData() {
    // The close is requested while the page is being filled; its hook then starts the cooking 3.5
    // s of game time later.
    FClosePage(PagesMain::Welcome, kWelcomeCloseDelay);
    if (Page* c = FPageComponent(PagesMain::Welcome)) c->FPageData();
}

void UIManagerMain::FPageWelcomeCloseData() {
    if (GameManager* gm = GameManager::Instance()) gm->FStartCooking();
}

void UIManagerMain::FPageIntroData() {
    if (Page* c = FPageComponent(PagesMain::Intro)) c->FPageData();
}

// The four named steps call their Page's FPageData themselves, so the base step runs only for the
// other pages; running both would fill the contents twice.
void UIManagerMain::FFillStep(PagesMain page) {
    switch (page) {
        case PagesMain::GamePlay: FPageGamePlayData(); break;
        case PagesMain::LevelTarget: FPageLevelTargetData(); break;
        case PagesMain::Welcome: FPageWelcomeData(); break;
        case PagesMain::Intro: FPageIntroData(); break;
        default: ScreenManager::FFillStep(page); break;
    }
}

void UIManagerMain::FCloseHook(PagesMain page) {
    // The page's contents first (the card's slide-out), then the session's step.
    ScreenManager::FCloseHook(page);
    if (page == PagesMain::LevelTarget) FPageLevelTargetCloseData();
    if (page == PagesMain::Welcome) FPageWelcomeCloseData();
}
