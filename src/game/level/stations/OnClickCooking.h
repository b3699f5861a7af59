// Tap on a cooker: the feedback, and ready food goes onto the first plate that accepts it.
//
// The cooker's food pictures sit on top of the cooker and take the taps over it, so the room builder
// puts one of these on each food picture too (mItem = the cooker object), next to its OnClickBurn.
#pragma once

#include "game/level/stations/OnClickController.h"

class DishCookingController;

class OnClickCooking : public OnClickController {
public:
    DishCookingController* mDishCookingController = nullptr;  // found on mItem when left null

protected:
    void FFirstFrame() override;
    void FPress() override;

private:
    DishCookingController* FCooker();
};
