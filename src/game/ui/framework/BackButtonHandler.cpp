#include "game/ui/framework/BackButtonHandler.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

void BackButtonHandler::OnCreate() {
    Singleton<BackButtonHandler>::OnCreate();
    if (IsDestroyed()) return;
    // The stack outlives scene loads: the handler lives as long as the app.
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
}

void BackButtonHandler::FRegister(Function action) {
    if (BackButtonHandler* h = Instance()) h->functions.push_back(std::move(action));
}

void BackButtonHandler::FUnregister() {
    BackButtonHandler* h = Instance();
    if (h && !h->functions.empty()) h->functions.pop_back();
}

bool BackButtonHandler::FPressBack() {
    BackButtonHandler* h = Instance();
    if (!h || h->functions.empty()) return false;
    // Copy: the action may show or hide pages, which pushes or pops entries of the stack.
    Function action = h->functions.back();
    if (action) action();
    return true;
}

void BackButtonHandler::OnFrame(float) {
    if (!Input::BackKeyPressedThisFrame()) return;
    if (!FPressBack() && sExitRules) sExitRules();
}
