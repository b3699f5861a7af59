// Tap on a raw-item station: the feedback, the tutorial gate, then the station is used.
#pragma once

#include "game/level/stations/OnClickController.h"

class DishRawController;

class OnClickRaw : public OnClickController {
public:
    DishRawController* mDishRawController = nullptr;  // found on mItem when left null

protected:
    void FFirstFrame() override;
    void FPress() override;

private:
    DishRawController* FStation();
};
