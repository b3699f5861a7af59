/*
 * Ties a page's back action to its visibility; the registered callback reaches the handler through
 * a Ref, checked before the action runs.
 */
#include "game/ui/framework/PageBackHandler.h"

#include "engine/Ref.h"
#include "game/ui/framework/BackButtonHandler.h"

void PageBackHandler::OnShown() {
    Ref<PageBackHandler> self(this);
    BackButtonHandler::FRegister([self] {
        if (PageBackHandler* h = self.Get()) h->OnBackButton();
    }, this);
}

void PageBackHandler::OnHidden() { BackButtonHandler::FUnregister(this); }

void PageBackHandler::OnBackButton() {
    if (mAction) mAction();
}
