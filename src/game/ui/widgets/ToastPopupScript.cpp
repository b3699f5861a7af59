/*
 * Keeps one toast object alive across scene loads, inactive at first, and slides it with two
 * tweens. A later copy destroys its parent, or itself without one, before it registers.
 */
#include "game/ui/widgets/ToastPopupScript.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

void ToastPopupScript::OnCreate() {
    SceneObject* parent = Object()->Parent() ? Object()->Parent() : Object();
    if (sInstance && sInstance != this && !sInstance->IsDestroyed()) {
        parent->Destroy();
        return;
    }
    sInstance = this;
    SceneManager::DontDestroyOnLoad(parent);
    parent->SetActive(false);
}

void ToastPopupScript::OnFirstFrame() {
    if (!rectTransform) rectTransform = Object();
}

void ToastPopupScript::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}

void ToastPopupScript::ShowToast() {
    if (!sServiceToastExists || !sServiceToastExists()) return;
    SceneObject* r = rectTransform ? rectTransform : Object();
    // Both moves start together; the second waits out the first and the stay.
    Vec2 p = r->LocalPosition();
    // With the delays, the rise runs from 0.5 s to 1.0 s and the fall from 2.0 s to 2.5 s.
    Tween::LocalMove(r, {p.x, kShownY}, 0.5f).Delay(0.5f).Ease(Ease::OutBack);
    Tween::LocalMove(r, {p.x, kHiddenY}, 0.5f).Delay(2.0f).Ease(Ease::InBack);
}
