#include "game/ui/framework/BackButtonHandler.h"

#include <cstddef>

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

void BackButtonHandler::OnCreate() {
    Singleton<BackButtonHandler>::OnCreate();
    if (IsDestroyed()) return;
    // The stack outlives scene loads: the handler lives as long as the app.
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
}

void BackButtonHandler::FRegister(Function action, const void* owner) {
    BackButtonHandler* h = Instance();
    if (!h) return;
    h->mOwners.resize(h->functions.size(), nullptr);  // the stack may have been cleared from outside
    h->functions.push_back(std::move(action));
    h->mOwners.push_back(owner);
}

void BackButtonHandler::FUnregister(const void* owner) {
    BackButtonHandler* h = Instance();
    if (!h || h->functions.empty()) return;
    h->mOwners.resize(h->functions.size(), nullptr);
    size_t i = h->functions.size() - 1;
    if (owner) {
        while (i > 0 && h->mOwners[i] != owner) --i;
        if (h->mOwners[i] != owner) return;  // already gone: another entry is not ours to take
    }
    h->functions.erase(h->functions.begin() + std::ptrdiff_t(i));
    h->mOwners.erase(h->mOwners.begin() + std::ptrdiff_t(i));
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
