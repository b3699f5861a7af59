#include "game/level/stations/SqueezeController.h"

#include "engine/SceneObject.h"
#include "game/level/stations/DishServeController.h"
#include "game/level/stations/StationFeedback.h"
#include "game/level/stations/StationLevel.h"

void SqueezeController::OnFirstFrame() {
    mCollided = false;
    mTimerSqueeze = 0.0f;
}

bool SqueezeController::FRequiredItemCooked() const {
    const DishServeController* plate = mDishServeController.Get();
    if (!plate) return false;
    // A plate without a slot for this sauce takes none (rather than having it land in another slot).
    const int index = plate->FSlotFor(mRestaurantItemsName);
    if (index < 0) return false;
    const DishServeData& slot = plate->mDishServeData[static_cast<size_t>(index)];
    return !slot.mIsCooked && slot.mIsRequiredOtherItem && plate->FIsItemPlaced(slot.mRequiredItem);
}

void SqueezeController::OnContactBegin(SceneObject& other) {
    if (!other.CompareTag(kSqueezeTag) || mCollided) return;
    SceneObject* parent = other.Parent();
    DishServeController* plate = parent ? parent->GetComponent<DishServeController>() : nullptr;
    mDishServeController = plate;
    if (!plate || !FRequiredItemCooked()) return;
    // The tutorial gates the bottles like the stations: a sauce its step did not ask for would leave a
    // plate that no step serves.
    if (!StationLevel::PassesIntroGate(mRestaurantItemsName)) return;
    mCollided = true;
    mTimerSqueeze = 0.0f;
}

void SqueezeController::OnFrame(float dt) {
    if (!mCollided) return;
    mTimerSqueeze += dt;
    if (mTimerSqueeze < mTotalTimeSqueeze) return;
    mCollided = false;
    if (!StationLevel::PassesIntroGate(mRestaurantItemsName)) return;
    if (DishServeController* plate = mDishServeController.Get(); plate && !plate->IsDestroyed()) {
        plate->FShowFood(mRestaurantItemsName);
        StationFeedback::Current().PlayShared(StationSound::Squeeze);
    }
}

void SqueezeController::OnContactEnd(SceneObject& other) {
    if (!other.CompareTag(kSqueezeTag) || !mCollided) return;
    mTimerSqueeze = 0.0f;
    mCollided = false;
}
