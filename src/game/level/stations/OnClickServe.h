// Tap on a plate: the feedback, an attempt to serve it, and the discard count. The tap that completes
// the discard count sends the plate's contents to the dustbin at a cost of 5; a plate already on its
// way to a customer (or with nothing on it) is not thrown and costs nothing.
#pragma once

#include "game/level/stations/DiscardTaps.h"
#include "game/level/stations/OnClickController.h"

class DishServeController;

class OnClickServe : public OnClickController {
public:
    static constexpr int kDiscardPenalty = 5;

    DishServeController* mDishServeController = nullptr;  // found on mItem when left null
    DiscardTaps mDiscardTaps;

    void OnFrame(float dt) override { mDiscardTaps.FAdvance(dt); }

protected:
    void FFirstFrame() override;
    void FPress() override;

private:
    DishServeController* FPlate();
};
