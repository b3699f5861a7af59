// Keeps a picture's parts drawn together: when the game moves an object forward or back (a customer
// stepping in front of the counter, a picked-up bottle, a dish flying to a customer), every part
// under it moves by the same amount, so nothing is left behind the counter.
#pragma once

#include "engine/Component.h"

class DishServeController;

class OrderTreeFollow : public Component {
public:
    void OnFirstFrame() override { mLast = Object()->Order(); }
    void OnFrame(float) override;

private:
    int mLast = 0;
};

// Lifts a plate's food over everything else while it flies to a customer or the dustbin.
class FlightLift : public Component {
public:
    FlightLift(DishServeController* plate, int restOrder, int flyingOrder)
        : mPlate(plate), mRestOrder(restOrder), mFlyingOrder(flyingOrder) {}
    DishServeController* mPlate;
    int mRestOrder;
    int mFlyingOrder;
    void OnFrame(float) override;
};
