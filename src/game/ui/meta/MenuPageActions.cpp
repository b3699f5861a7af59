#include "game/ui/meta/MenuPageActions.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/framework/Page.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/widgets/ToastController.h"

namespace MenuPageActions {

void ClearGate() { Modules::mInputLevelSelection = false; }
void SetGate() { Modules::mInputLevelSelection = true; }

void SlideHudIn() {
    if (UIManagerMenu* ui = UIManagerMenu::Instance())
        if (ui->mCallLevelSelectionAniIn) ui->mCallLevelSelectionAniIn();
}

void SlideHudOut() {
    if (sSlideHudOut) sSlideHudOut();
}

void Close(PagesMenu page, SceneObject* pageObject, float delay) {
    UIManagerMenu* ui = UIManagerMenu::Instance();
    if (ui && ui->FPageObject(page)) {
        ui->FClosePage(page, delay);
        return;
    }
    if (!pageObject) return;
    pageObject->SetActive(false);
    if (Page* p = pageObject->GetComponent<Page>()) p->FPageCloseData();
}

void Show(PagesMenu page, SceneObject* pageObject, float delay) {
    UIManagerMenu* ui = UIManagerMenu::Instance();
    if (ui && ui->FPageObject(page)) {
        ui->FShowPage(page, delay);
        return;
    }
    if (!pageObject) return;
    pageObject->SetActive(true);
    if (Page* p = pageObject->GetComponent<Page>()) p->FPageData();
}

namespace {
// True when, once page goes, another page still sits over the open map (the friends page opened from
// an energy page): closing then goes back to that page, and the map stays shut and its HUD out.
bool PageStaysOverMap(PagesMenu page) {
    UIManagerMenu* ui = UIManagerMenu::Instance();
    if (!ui || !ui->FPageObject(page)) return false;
    const auto& open = ui->mPagesMenuOpened;
    if (std::find(open.begin(), open.end(), PagesMenu::LevelSelection) == open.end()) return false;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (*it == page) continue;
        return *it != PagesMenu::LevelSelection && *it != PagesMenu::Menu;
    }
    return false;
}
}  // namespace

void CloseToMap(PagesMenu page, SceneObject* pageObject) {
    if (PageStaysOverMap(page)) {
        Close(page, pageObject);
        return;
    }
    SetGate();
    Close(page, pageObject);
    SlideHudIn();
}

void Toast(const std::string& text) {
    if (ToastController* t = ToastController::Instance()) t->FShowToast(text);
}

void Click() { AudioManager::PlayButtonClick(); }

}  // namespace MenuPageActions
