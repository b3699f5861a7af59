#include "game/level/stations/OnClickController.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/level/stations/StationFeedback.h"
#include "game/level/stations/StationLevel.h"

SceneObject* OnClickController::FItem() const { return mItem ? mItem : Object(); }

void OnClickController::FFirstFrame() {
    if (SceneObject* item = FItem()) {
        mScale = item->LocalScale();
        mScaleTaken = true;
    }
}

void OnClickController::FPress() {
    if (!StationLevel::IsPlay()) return;
    SceneObject* item = FItem();
    if (!item) return;
    // A press before the first frame (possible on the frame the station is revealed) must not take a
    // swollen scale as the resting one later.
    if (!mScaleTaken) FFirstFrame();
    Tween::Scale(item, mScale * kPressScale, kPressTime).Ease(Ease::Linear);
    StationFeedback::Current().PlayShared(StationSound::DishClick);
}

void OnClickController::FRelease() { FSettle(); }

void OnClickController::FDragOff() { FSettle(); }

void OnClickController::FSettle() {
    SceneObject* item = FItem();
    if (!item || !mScaleTaken) return;
    Tween::Scale(item, mScale, kReleaseTime).Delay(kReleaseDelay).Ease(Ease::Linear);
}
