// Screen manager of the menu scene. Besides showing and closing pages it keeps the order in which
// pages were asked to show (mPagesMenuOpened) and which page counts as on top (mPageMenuCurrent), so the
// level map can ask whether a popup covers it.
#pragma once

#include <functional>
#include <vector>

#include "game/ui/framework/Pages.h"
#include "game/ui/framework/ScreenManager.h"

class UIManagerMenu : public ScreenManager<UIManagerMenu, PagesMenu> {
public:
    std::vector<PagesMenu> mPagesMenuOpened;
    PagesMenu mPageMenuCurrent = PagesMenu::Menu;

    // State the close hooks switch off (the energy and cupcake countdowns own them).
    bool mRefillEnergy = false;
    bool mShowTimerCupCake = false;
    // Runs the level map's slide-in (its FCallLevelSelectionAni(In)); set by the map while it exists.
    std::function<void()> mCallLevelSelectionAniIn;

    void OnCreate() override;
    void OnDestroy() override;
    // Sets the pages: hides all but Loading and gives the pages that have a back action their handler.
    void FSetPages(std::vector<Ref<SceneObject>> pages);

    void FShowPage(PagesMenu page, float delay = 0.0f, bool showAni = true);
    void FClosePage(PagesMenu page, float delay = 0.0f, bool showAni = true);

    // A popup covers the map: true while the daily bonus is the current page.
    bool FShowingAnyPopup() const { return mPageMenuCurrent == PagesMenu::DailyBonus; }

    // Pages whose back-key action presses one of their own buttons (their Page::FBackButton).
    static bool FHasBackHandler(PagesMenu page);

    void FPageLevelSelectionCloseData();
    void FPageUpgradeCloseData();
    void FPageCupCakeCloseData();

protected:
    void FHideAllPages() override;
    void FCloseHook(PagesMenu page) override;
};
