/*
 * Lets menu pages close, show themselves and hand the map back, with or without a UIManagerMenu.
 * When the manager holds an object for the page, it does the work; otherwise the given object is
 * switched directly and its Page hook is called. The gate functions set one global flag in
 * Modules, shared by the whole menu.
 */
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
    // Without a manager, or before its hook is set, this does nothing.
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
    // Without the manager the page hides at once and the delay is ignored. The close hook runs
    // after the object is inactive.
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
    // The object is active before its Page fills in data.
    pageObject->SetActive(true);
    if (Page* p = pageObject->GetComponent<Page>()) p->FPageData();
}

void CloseToMap(PagesMenu page, SceneObject* pageObject) {
    // The manager gives the map back once the page closes onto it (not while another popup is left
    // over the map).
    UIManagerMenu* ui = UIManagerMenu::Instance();
    if (ui && ui->FPageObject(page)) {
        ui->FClosePage(page);
        return;
    }
    // The gate opens before Close, so the page's close hook already finds the map taking input.
    SetGate();
    Close(page, pageObject);
    SlideHudIn();
}

void RestoreMapUnmanaged() {
    UIManagerMenu* ui = UIManagerMenu::Instance();
    if (ui && ui->FPageObject(PagesMenu::LevelSelection)) return;
    SlideHudIn();
    SetGate();
}

void Toast(const std::string& text) {
    if (ToastController* t = ToastController::Instance()) t->FShowToast(text);
}

void Click() { AudioManager::PlayButtonClick(); }

}  // namespace MenuPageActions
