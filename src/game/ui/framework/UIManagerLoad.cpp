/*
 * Sets the menu as the next scene, queues the loading page at creation, and fills that page
 * through its Page component when the show sequence reaches its fill step.
 */
#include "game/ui/framework/UIManagerLoad.h"

#include "game/data/Modules.h"
#include "game/data/SceneName.h"

void UIManagerLoad::OnCreate() {
    ScreenManager::OnCreate();
    if (IsDestroyed()) return;
    // The loading scene always continues into the menu.
    Modules::mLoadSceneName = SceneName::mGameMenu;
    FShowPage(PagesLoad::Loading, 0.0f);
}

void UIManagerLoad::FSetPages(std::vector<Ref<SceneObject>> pages) {
    mPages = std::move(pages);
    FHideAllPages();
}

void UIManagerLoad::FPageLoadingData() {
    if (Page* p = FPageComponent(PagesLoad::Loading)) p->FPageData();
}

// Other values get no fill, since the base step is not called.
void UIManagerLoad::FFillStep(PagesLoad page) {
    if (page == PagesLoad::Loading) FPageLoadingData();
}
