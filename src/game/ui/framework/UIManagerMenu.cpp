#include "game/ui/framework/UIManagerMenu.h"

#include <algorithm>

#include "game/ui/framework/PageBackHandler.h"

void UIManagerMenu::OnCreate() {
    ScreenManager::OnCreate();
    if (IsDestroyed()) return;
    mPagesMenuOpened.clear();
}

void UIManagerMenu::OnDestroy() { mCallLevelSelectionAniIn = nullptr; }

void UIManagerMenu::FSetPages(std::vector<Ref<SceneObject>> pages) {
    mPages = std::move(pages);
    FHideAllPages();
    for (int i = 0; i < int(mPages.size()); ++i) {
        SceneObject* o = mPages[i].Get();
        if (!o || !FHasBackHandler(static_cast<PagesMenu>(i)) || o->GetComponent<PageBackHandler>()) continue;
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
    mPagesMenuOpened.push_back(page);
    mPageMenuCurrent = page;
    StartShow(page, delay, showAni);
}

void UIManagerMenu::FClosePage(PagesMenu page, float delay, bool showAni) {
    StartClose(page, delay, showAni);
    auto it = std::find(mPagesMenuOpened.begin(), mPagesMenuOpened.end(), page);
    if (it != mPagesMenuOpened.end()) mPagesMenuOpened.erase(it);
    // An emptied list leaves the current page naming the page just closed.
    if (!mPagesMenuOpened.empty()) mPageMenuCurrent = mPagesMenuOpened.back();
}

bool UIManagerMenu::FHasBackHandler(PagesMenu page) {
    switch (page) {
        case PagesMenu::LevelTarget:
        case PagesMenu::Upgrade:
        case PagesMenu::StorePowerUps:
        case PagesMenu::Settings:
        case PagesMenu::RefillEnergy:
        case PagesMenu::FullEnergy:
        case PagesMenu::DailyBonus:
        case PagesMenu::CupCake:
        case PagesMenu::MoreDiamonds:
        case PagesMenu::DailyTasks:
        case PagesMenu::World:
        case PagesMenu::Friends:
            return true;
        default:
            return false;
    }
}

void UIManagerMenu::FPageLevelSelectionCloseData() { mRefillEnergy = false; }

void UIManagerMenu::FPageUpgradeCloseData() {
    if (mPageMenuCurrent == PagesMenu::LevelSelection && mCallLevelSelectionAniIn) mCallLevelSelectionAniIn();
}

void UIManagerMenu::FPageCupCakeCloseData() { mShowTimerCupCake = false; }

void UIManagerMenu::FCloseHook(PagesMenu page) {
    switch (page) {
        case PagesMenu::LevelSelection: FPageLevelSelectionCloseData(); break;
        case PagesMenu::Upgrade: FPageUpgradeCloseData(); break;
        case PagesMenu::CupCake: FPageCupCakeCloseData(); break;
        default: break;
    }
    // The page's own contents may have more to do when it goes.
    ScreenManager::FCloseHook(page);
}
