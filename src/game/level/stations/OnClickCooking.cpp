/*
 * Turns a tap on a cooker into a request to plate its food. Outside play the tap is dropped before
 * any feedback, and a cooker that was not found is looked up again on the next tap.
 */
#include "game/level/stations/OnClickCooking.h"

#include "engine/SceneObject.h"
#include "game/level/stations/DishCookingController.h"
#include "game/level/stations/StationLevel.h"

DishCookingController* OnClickCooking::FCooker() {
    if (!mDishCookingController)
        if (SceneObject* item = FItem()) mDishCookingController = item->GetComponent<DishCookingController>();
    return mDishCookingController;
}

void OnClickCooking::FFirstFrame() {
    OnClickController::FFirstFrame();
    FCooker();
}

void OnClickCooking::FPress() {
    if (!StationLevel::IsPlay()) return;
    OnClickController::FPress();
    if (DishCookingController* cooker = FCooker()) cooker->FShowDishOnPlate();
}
