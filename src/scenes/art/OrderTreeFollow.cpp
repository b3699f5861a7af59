/*
 * Each frame, hands the change in an object's draw order to its children as a difference, and
 * picks a plate's order from its serve and throw flags.
 */
#include "scenes/art/OrderTreeFollow.h"

#include "engine/SceneObject.h"
#include "game/level/stations/DishServeController.h"
#include "scenes/art/ArtKit.h"

void OrderTreeFollow::OnFrame(float) {
    SceneObject* o = Object();
    const int now = o->Order();
    if (now == mLast) return;
    for (auto& c : o->Children()) ArtKit::ShiftOrder(c.get(), now - mLast);
    mLast = now;
}

void FlightLift::OnFrame(float) {
    if (!mPlate) return;
    const bool flying = mPlate->mServe || mPlate->mThrow;
    Object()->SetOrder(flying ? mFlyingOrder : mRestOrder);
}
