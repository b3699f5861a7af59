/*
 * Keeps an observer registered for language changes while it is shown, and unregisters it when
 * hidden.
 */
#include "game/presentation/Observer.h"

#include "game/presentation/LanguageHandler.h"

void Observer::OnShown() {
    LanguageHandler::Register(this);
    if (!LanguageHandler::isSceneLoading) OnLanguageChanged(LanguageHandler::GetCurrentLanguageText(key));
}

void Observer::OnHidden() { LanguageHandler::Unregister(this); }
