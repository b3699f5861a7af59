// Screen manager of the level scene, and the logic of its HUD that the level session relies on: the
// progress towards the target, the combo (count, window, tip index) and the customers / time texts.
// How the HUD looks (widgets, effects, icons) is the pages' business: the values below are what they
// show, and each page's Page component gets its fill step after the logic here has run.
//
// Combo: every FProgressData call with a non-zero new value is a step (count + 1, capped at the number of
// combo steps, window restarted); the window (5 s, 10 s with ComboExtender) running out without a step
// resets it. The level session reads mCheckBooster and mBoosterCount when it pays a served order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/Enums.h"
#include "game/ui/framework/Pages.h"
#include "game/ui/framework/ScreenManager.h"

class UIManagerMain : public ScreenManager<UIManagerMain, PagesMain> {
public:
    static constexpr int kComboStepsDefault = 5;  // when no combo bar is authored
    static constexpr float kLevelTargetAutoContinue = 2.0f;
    static constexpr float kLevelTargetCloseDelay = 0.6f;
    static constexpr float kWelcomeCloseDelay = 3.5f;
    static constexpr float kPowerRevealStep = 0.15f;

    enum class ButtonsGamePlay : int { Pause = 0, Settings = 1 };
    enum class ButtonsLevelTarget : int { Continue = 0 };

    // ---- authored objects (any may be null headless) ----
    SceneObject* mPanelHighlighter = nullptr;  // tutorial highlight frame
    SceneObject* mCustomerData = nullptr;      // block of customers to come
    SceneObject* mTimerData = nullptr;         // block of time left
    std::vector<SceneObject*> mComboBar;       // step k lit when the count reaches k + 1
    std::vector<SceneObject*> mTargetCollector;  // fly-to points of coins, likes, dishes (by TargetType)

    // ---- HUD values ----
    std::string mTextCustomers;  // customers still to come
    std::string mTextTimer;      // "mm:ss"
    std::string mTextCollected;  // "35/120"
    float mFillProgress = 0.0f;  // 0..1
    float mFillCombo = 0.0f;     // combo window used, 0..1

    // ---- combo ----
    float mBoosterTimeInterval = 5.0f;
    static constexpr float mBoosterTimeIntervalRegular = 5.0f;
    static constexpr float mBoosterTimeIntervalExtender = 10.0f;
    float mServeTimeInterval = 0.0f;
    bool mCheckBooster = false;
    int mBoosterCount = 0;
    int mSelectedPowerIndex = 0;
    // Starts the activation of a selected power-up's HUD icon (its ItemPowerController::FShowPower).
    std::function<void(PowerUp)> mShowPowerIcon;

    void OnFrame(float dt) override;
    // Sets the pages: hides them all and gives the pages that have a back action their handler.
    void FSetPages(std::vector<Ref<SceneObject>> pages);

    void FShowPage(PagesMain page, float delay = 0.0f) { StartShow(page, delay, true); }
    void FClosePage(PagesMain page, float delay = 0.0f) { StartClose(page, delay, true); }

    // A penalty landed (an angry customer, food or a plate thrown away): heard at once, and counted so
    // the HUD shows each one ("-3" and a coin falling from the progress panel).
    void FPenalty(int amount);
    int mPenaltyCount = 0;
    int mLastPenalty = 0;

    // dataPrev: progress before the change; dataAdd: the new progress (not the increment).
    void FProgressData(float dataPrev = 0.0f, float dataAdd = 0.0f);
    int MComboSteps() const;
    // Ends the combo at once (window ran out, or the HUD was filled).
    void FResetCombo();
    void FCallSelectedPowerUps();

    // ---- buttons ----
    void FButtonsGamePlay(int buttonIndex);
    void FButtonsLevelTarget(int buttonIndex);
    // Buttons of the other level pages: handed to the page's contents.
    void FButtonsPage(PagesMain page, int buttonIndex);
    void FButtonsMoreCustomers(int buttonIndex) { FButtonsPage(PagesMain::MoreCustomers, buttonIndex); }
    void FButtonsMoreTime(int buttonIndex) { FButtonsPage(PagesMain::MoreTime, buttonIndex); }
    void FButtonsSecondChance(int buttonIndex) { FButtonsPage(PagesMain::SecondChance, buttonIndex); }
    void FButtonsPause(int buttonIndex) { FButtonsPage(PagesMain::Pause, buttonIndex); }
    void FButtonsExitLevel(int buttonIndex) { FButtonsPage(PagesMain::ExitLevel, buttonIndex); }

    // Pages whose back-key action presses one of their own buttons (their Page::FBackButton): Pause,
    // ExitLevel, MoreCustomers, LevelComplete, LevelFail.
    static bool FHasBackHandler(PagesMain page);

    // ---- fill steps and close hooks ----
    void FPageGamePlayData();
    void FPageLevelTargetData();
    void FPageLevelTargetCloseData();
    void FPageWelcomeData();
    void FPageWelcomeCloseData();
    void FPageIntroData();

protected:
    void FFillStep(PagesMain page) override;
    void FCloseHook(PagesMain page) override;

private:
    Sequence FLevelTargetSequence();
    Sequence FPowerRevealSequence();
    void FSetComboStepsShown(int lit);
};
