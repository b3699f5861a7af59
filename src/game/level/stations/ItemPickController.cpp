/*
 * Drags an object with the pointer from press to release. OnPress only marks and tips it; OnFrame
 * moves it while the pointer is held and otherwise puts it back, using the place and order saved
 * on the first frame.
 */
#include "game/level/stations/ItemPickController.h"

#include "engine/Input.h"
#include "engine/SceneObject.h"

SceneObject* ItemPickController::FPicture() const { return mSpriteRenderer ? mSpriteRenderer : Object(); }

void ItemPickController::OnFirstFrame() {
    mPosOriginal = Object()->LocalPosition();
    mSortingOrder = FPicture()->Order();
}

void ItemPickController::OnPress() {
    mPicked = true;
    Object()->SetLocalRotation(kPickedRotation);
}

void ItemPickController::OnFrame(float) {
    if (!mPicked) return;
    if (Input::PointerPressedThisFrame()) FPicture()->SetOrder(kPickedOrder);
    if (Input::PointerHeld()) {
        Object()->SetPosition(Input::PointerWorld());
        return;
    }
    FPutBack();
}

void ItemPickController::FPutBack() {
    // Restored in local space, so the resting place still fits if the parent has moved.
    Object()->SetLocalPosition(mPosOriginal);
    FPicture()->SetOrder(mSortingOrder);
    Object()->SetLocalRotation(0.0f);
    mPicked = false;
}
