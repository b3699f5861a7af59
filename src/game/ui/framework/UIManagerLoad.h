// Screen manager of the loading scene: its only page is the loading page, shown as soon as the
// manager is created, which then loads the menu.
#pragma once

#include "game/ui/framework/Pages.h"
#include "game/ui/framework/ScreenManager.h"

class UIManagerLoad : public ScreenManager<UIManagerLoad, PagesLoad> {
public:
    void OnCreate() override;
    // Sets the pages (hiding them all) once the manager exists; the builder calls this.
    void FSetPages(std::vector<Ref<SceneObject>> pages);

    void FShowPage(PagesLoad page, float delay = 0.0f) { StartShow(page, delay, true); }
    void FClosePage(PagesLoad page, float delay = 0.0f) { StartClose(page, delay, true); }

    void FPageLoadingData();

protected:
    void FFillStep(PagesLoad page) override;
};
