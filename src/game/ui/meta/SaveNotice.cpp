/*
 * Turns the save handler's start-up notice into a popup with one button. ShowIfDue builds the
 * page, marks the notice as given, shows the page and registers it for the back button. OK and the
 * back button both end in FButtons, which removes that registration and hides the page.
 */
#include "game/ui/meta/SaveNotice.h"

#include "engine/SceneObject.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"

using namespace PageBuilder;
using namespace MetaKit;

SceneObject* SaveNotice::Build(SceneObject* canvas, SaveDataHandler::Notice notice) {
    // Any value but RestoredLastGood gets the "damaged" wording, so None has to be filtered out
    // beforehand, as ShowIfDue does.
    const bool restored = notice == SaveDataHandler::Notice::RestoredLastGood;
    Frame f = PopupFrame(canvas, "SaveNotice", restored ? "SAVE RESTORED" : "SAVE DAMAGED", {1200, 720},
                         restored ? Theme::kGreen : Theme::kOrange, restored ? Theme::kGreenDark : Theme::kOrangeDark);
    auto* self = f.page->AddComponent<SaveNotice>();
    Emoji(f.card, "Icon", restored ? "💾" : "🩹", {0, 130}, 170);
    if (restored) {
        Body(f.card, "Text", TextKey{"Your saved game could not be read. Your progress was restored from the last good copy."},
             {0, -60}, {1000, 200}, 44);
    } else {
        Body(f.card, "Text",
             TextKey{"Your saved game could not be read and no good copy was found, so the game starts again. The damaged file was kept."},
             {0, -60}, {1000, 200}, 44);
    }
    ButtonBox(f.card, "Ok", TextKey{"OK"}, {0, -250}, {320, 110}, Theme::kGreen, Theme::kGreenDark,
              [self] { self->FButtons(0); }, 52);
    return Finish(f);
}

SceneObject* SaveNotice::ShowIfDue(SceneObject* canvas) {
    SaveDataHandler* save = SaveDataHandler::Instance();
    if (!save || save->StartNotice() == SaveDataHandler::Notice::None) return nullptr;
    SceneObject* page = Build(canvas, save->StartNotice());
    save->NoticeShown();
    page->SetActive(true);
    auto* self = page->GetComponent<SaveNotice>();
    self->mShown = true;
    // The second argument is the key under which FButtons later unregisters this handler.
    BackButtonHandler::FRegister([self] { self->FBackButton(); }, self);
    return page;
}

void SaveNotice::FButtons(int) {
    // Only ShowIfDue sets mShown, so a page that was merely built ignores presses, and a second
    // press after closing does not unregister again.
    if (!mShown) return;
    mShown = false;
    MenuPageActions::Click();
    BackButtonHandler::FUnregister(this);
    Object()->SetActive(false);
}
