/*
 * Handles a tap on a raw-item station in a fixed order: play check, base-class press, station
 * lookup, tutorial gate, then use of the station.
 */
#include "game/level/stations/OnClickRaw.h"

#include "engine/SceneObject.h"
#include "game/level/stations/DishRawController.h"
#include "game/level/stations/StationLevel.h"

DishRawController* OnClickRaw::FStation() {
    // A failed lookup leaves the field null, so the next tap tries again.
    if (!mDishRawController)
        if (SceneObject* item = FItem()) mDishRawController = item->GetComponent<DishRawController>();
    return mDishRawController;
}

void OnClickRaw::FFirstFrame() {
    OnClickController::FFirstFrame();
    FStation();
}

void OnClickRaw::FPress() {
    if (!StationLevel::IsPlay()) return;
    OnClickController::FPress();
    DishRawController* station = FStation();
    if (!station) return;
    // During the tutorial only the step's own item does anything; others just wobble.
    if (!StationLevel::PassesIntroGate(station->mItemName)) return;
    station->FShowDish();
}
