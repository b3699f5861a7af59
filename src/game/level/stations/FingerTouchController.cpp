#include "game/level/stations/FingerTouchController.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Canvas.h"

void FingerTouchController::OnCreate() {
    Singleton<FingerTouchController>::OnCreate();
    if (IsDestroyed()) return;  // a later scene's duplicate; the first marker set stays
    SceneManager::DontDestroyOnLoad(Object());
}

void FingerTouchController::FPreparePool() {
    if (mPrepared || !mTouch) return;
    mPrepared = true;
    mTouchPooled.insert(mTouchPooled.begin(), Ref<SceneObject>(mTouch));
    mTouch->SetActive(false);
}

void FingerTouchController::OnFrame(float) {
    if (Input::PointerPressedThisFrame()) FShowTouch(Input::PointerWorld());
}

bool FingerTouchController::FMarkersOnCanvas() const {
    const SceneObject* parent = mTouchParent ? mTouchParent : Object();
    return parent && parent->GetComponentInParent<Canvas>() != nullptr;
}

Vec2 FingerTouchController::FMarkerPoint(Vec2 world) const {
    if (!FMarkersOnCanvas()) return world;
    // Markers drawn on a canvas (so they lie over the pages too) are placed in its pixels.
    if (Camera* cam = Camera::Main()) return cam->WorldToCanvas(world);
    Vec2 c;
    Letterbox::WorldToCanvas(world.x, world.y, c.x, c.y);
    return c;
}

SceneObject* FingerTouchController::FShowTouch(Vec2 world) {
    FPreparePool();
    if (!mTouch) return nullptr;
    const Vec2 point = FMarkerPoint(world);
    for (const Ref<SceneObject>& ref : mTouchPooled) {
        SceneObject* marker = ref.Get();
        if (marker && !marker->IsDestroyed() && !marker->ActiveSelf()) {
            marker->SetPosition(point);
            marker->SetActive(true);
            return marker;
        }
    }
    SceneObject* copy = MakeCopyOfTemplate(mTouch, mTouchParent ? mTouchParent : Object(), mTouchFactory);
    copy->SetPosition(point);
    copy->SetActive(true);
    mTouchPooled.emplace_back(copy);
    return copy;
}
