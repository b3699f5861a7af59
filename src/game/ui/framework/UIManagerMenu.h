// Screen manager of the menu scene. Besides showing and closing pages it keeps the order in which
// pages were asked to show (mPagesMenuOpened) and which page counts as on top (mPageMenuCurrent), so the
// level map can ask whether a popup covers it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/render/Sprite.h"
#include "game/data/Enums.h"
#include "game/ui/framework/Pages.h"
#include "game/ui/framework/ScreenManager.h"

class Button;
class Text;

class UIManagerMenu : public ScreenManager<UIManagerMenu, PagesMenu> {
public:
    static constexpr int kTweenIn = 1, kTweenOut = 2;  // TweenType
    enum class ButtonsMenu : int { Play = 0, Settings = 1 };
    enum class ButtonsLevelSelection : int {
        Energy = 0, StorePowerUps = 3, Tasks = 4, FreeDiamonds = 6, Cake = 7, World = 9, Menu = 10, Shield = 11,
        InviteFriends = 12, DailyBonus = 13, Achievements = 14, Mail = 15, Guide = 17, Settings = 18, Profile = 19,
    };

    std::vector<PagesMenu> mPagesMenuOpened;
    PagesMenu mPageMenuCurrent = PagesMenu::Menu;

    // State the close hooks switch off (the energy and cupcake countdowns own them).
    bool mRefillEnergy = false;
    bool mShowTimerCupCake = false;
    // Runs the level map's slide-in (its FCallLevelSelectionAni(In)); set by the map while it exists.
    std::function<void()> mCallLevelSelectionAniIn;

    // ---- the scene's references (set by the scene builder) ----
    SceneObject* mLevelSelection = nullptr;  // map and HUD
    SceneObject* mHud = nullptr;             // slides in and out around the pages
    Vec2 mHudRest;
    SceneObject* mHudSide = nullptr;         // the map's row of page buttons along the bottom edge
    Vec2 mHudSideRest;
    // The map's cake button: the stock over the capacity, inert and bare until the cupcake is unlocked.
    Button* mButtonCupCake = nullptr;
    Text* mTextCupCakeCount = nullptr;
    std::vector<SceneObject*> mButtonCupCakeComponents;
    SceneObject* mPageHighlighter = nullptr;
    SceneObject* mClickBlockerLS = nullptr;
    SceneObject* mPanelDialogBox = nullptr;
    SceneObject* mTextEnergy = nullptr;      // the refill timer label, shown while the countdown runs
    Text* mTextRefillTime = nullptr;
    SceneObject* mIconEnergyInfinity = nullptr;
    Sprite mSpriteLevelCompleted, mSpriteLevelUnlocked, mSpriteLevelLocked;
    Restaurant mRestaurant = Restaurant::Burger;  // whose kitchen the upgrade page shows

    // ---- the pop-up menu bar ----
    SceneObject* mPanelMenuBar = nullptr;
    Button* mButtonMenu = nullptr;
    std::vector<SceneObject*> mMenuBarButtons;  // display order
    bool mMenuBarOpened = false;
    int mButtonsCount = 0;
    void FPopInMenuBarButtons();
    Sequence FPopOutMenuBarButtons();
    // The back key while the menu bar is folded out over the map: it folds back, as its button does.
    void FBackMenuBar();
    Sequence FPopOutButtons();
    Sequence FMenuButton(float delay);

    // ---- energy countdowns ----
    bool mIsUnlimitedEnergy = false;
    LocalDateTime mTimeUnlimitedEnergy;
    LocalDateTime mTimeToRefillEnergy;
    float mTotalTimeToRefillEnergy = 15.0f;

    void OnCreate() override;
    void OnDestroy() override;
    // Asks the ad layer for a rewarded video, so the menu's video buttons (free energy, the doubled
    // daily bonus, free diamonds) have one when pressed.
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

    // Loads a rewarded video; the service layer sets it (nothing without that layer).
    static inline std::function<void()> sRequestRewardedVideo;
    // Scene start once the pages are set: the first page, the loading cover, the music.
    void FStartScene();

    void FButtonsMenu(int buttonIndex);
    void FButtonsLevelSelection(int buttonIndex);
    void FPageLevelSelectionData();
    void FCupCakeButton();
    // The map's daily bonus check: a due bonus (the check advances the day) opens its page 0.5 s later.
    void FShowDailyBonusIfDue();
    void FCallLevelSelectionAni(int tweenType);
    // The speech bubble over a scene object.
    void FShowDialogBox(SceneObject* parent, const std::string& text);
    // Entering the map: restores the energy display and catches up the refill.
    void FEnergyOnEnter();
    // Every frame: the unlimited-energy or the refill countdown.
    void FEnergyCountdown();
    // Energy reached the cap: no countdown, "FULL".
    void FEnergyFull();
    // Sets the pages: hides all but Loading and gives the pages that have a back action their handler.
    void FSetPages(std::vector<Ref<SceneObject>> pages);

    void FShowPage(PagesMenu page, float delay = 0.0f, bool showAni = true);
    void FClosePage(PagesMenu page, float delay = 0.0f, bool showAni = true);

    // A popup covers the map: true while the daily bonus is the current page.
    bool FShowingAnyPopup() const { return mPageMenuCurrent == PagesMenu::DailyBonus; }

    // Pages whose back-key action presses one of their own buttons (their Page::FBackButton): every popup.
    static bool FHasBackHandler(PagesMenu page);
    // Every page but the title, the map and the loading cover.
    static bool FIsPopup(PagesMenu page);
    // A popup closed onto the map: the HUD slides in and the map takes input again (unless its own
    // automatic scroll or pick-up still holds it, which give it back themselves).
    void FRestoreMap();

    void FPageLevelSelectionCloseData();
    void FPageCupCakeCloseData();

protected:
    void FHideAllPages() override;
    void FFillStep(PagesMenu page) override;
    void FCloseHook(PagesMenu page) override;
};
