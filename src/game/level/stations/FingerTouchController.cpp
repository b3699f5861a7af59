/*
 * Shows a marker where a press begins, in the world or on a page element. OnFrame brings both
 * kinds of press to a world point; FShowTouch converts that point for the place where markers are
 * drawn, then reuses a hidden marker or adds a copy. The pool is prepared on first use, once a
 * template is set.
 */
#include "game/level/stations/FingerTouchController.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIInput.h"

void FingerTouchController::OnCreate() {
    Singleton<FingerTouchController>::OnCreate();
    if (IsDestroyed()) return;  // a later scene's duplicate; the first marker set stays
    SceneManager::DontDestroyOnLoad(Object());
}

void FingerTouchController::FPreparePool() {
    // Without a template mPrepared stays false, so a template set later still gets into the pool.
    if (mPrepared || !mTouch) return;
    mPrepared = true;
    mTouchPooled.insert(mTouchPooled.begin(), Ref<SceneObject>(mTouch));
    mTouch->SetActive(false);
}

void FingerTouchController::OnFrame(float) {
    // A press that a page's element takes never reaches the world's pointer state; it shows as the
    // element's press beginning, at the pointer's window position.
    UIElement* uiPress = UIInput::Pressed();
    if (Input::PointerPressedThisFrame()) FShowTouch(Input::PointerWorld());
    else if (uiPress && uiPress != mUiPress.Get()) FShowTouch(FScreenToWorld(Input::PointerScreen()));
    // Stored every frame, null included: a held element shows one marker, and pressing the same
    // element again after a release shows a new one.
    mUiPress = uiPress;
}

Vec2 FingerTouchController::FScreenToWorld(Vec2 windowPx) {
    Vec2 window = UIInput::WindowSize();
    if (window.x <= 0 || window.y <= 0) window = {Letterbox::kCanvasW, Letterbox::kCanvasH};
    Letterbox box(window.x, window.y);
    Vec2 canvas, world;
    box.WindowToCanvas(windowPx.x, windowPx.y, canvas.x, canvas.y);
    if (Camera* cam = Camera::Main()) {
        // The camera's centre and height are needed because a canvas pixel lies over another world
        // point once the camera moves or zooms.
        const Vec2 c = cam->Center();
        Letterbox::CanvasToWorld(canvas.x, canvas.y, world.x, world.y, c.x, c.y, cam->mUnitsHigh);
    } else {
        Letterbox::CanvasToWorld(canvas.x, canvas.y, world.x, world.y);
    }
    return world;
}

bool FingerTouchController::FMarkersOnCanvas() const {
    // Must pick the same parent that FShowTouch gives the copies, or points would be in the wrong
    // space.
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
            // Moved while still hidden, so it is not active at its last spot.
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
