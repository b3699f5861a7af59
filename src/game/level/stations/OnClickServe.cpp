/*
 * Handles a tap on a plate by trying to serve it first and counting the tap towards a discard
 * second, so a plate that the serve has just sent off is not charged for.
 */
#include "game/level/stations/OnClickServe.h"

#include "engine/SceneObject.h"
#include "game/level/stations/DishServeController.h"
#include "game/level/stations/StationLevel.h"

DishServeController* OnClickServe::FPlate() {
    if (!mDishServeController)
        if (SceneObject* item = FItem()) mDishServeController = item->GetComponent<DishServeController>();
    return mDishServeController;
}

void OnClickServe::FFirstFrame() {
    OnClickController::FFirstFrame();
    FPlate();
}

void OnClickServe::FPress() {
    if (!StationLevel::IsPlay()) return;
    OnClickController::FPress();
    DishServeController* plate = FPlate();
    if (!plate) return;
    plate->FServe();
    // FTap must stay on the left: it counts every tap that reaches here, even when there is
    // nothing to throw.
    if (mDiscardTaps.FTap(StationLevel::DiscardCount()) && plate->FThrowDish())
        StationLevel::DeductPayment(kDiscardPenalty);
}
