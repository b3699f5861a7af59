// A squeeze bottle (ketchup, chocolate, honey) dragged onto a plate: after 0.85 s of contact with the
// plate's "FoodSqueeze" area the sauce goes on; breaking contact earlier cancels. A sauce only goes into
// a slot that needs a base, and only while that base is on the plate.
//
// The bottle also carries an ItemPickController (the drag) and a trigger collider; the plate's
// "FoodSqueeze" object is a child of the plate object carrying the DishServeController.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/data/Enums.h"

class DishServeController;

class SqueezeController : public Component {
public:
    static constexpr float mTotalTimeSqueeze = 0.85f;
    static constexpr const char* kSqueezeTag = "FoodSqueeze";

    TableDishes mRestaurantItemsName = TableDishes::BurgerShopKetchup;
    bool mCollided = false;  // a squeeze is pending
    float mTimerSqueeze = 0.0f;
    Ref<DishServeController> mDishServeController;

    void OnFirstFrame() override;
    void OnFrame(float dt) override;
    void OnContactBegin(SceneObject& other) override;
    void OnContactEnd(SceneObject& other) override;

    // The plate's slot for this sauce is empty, needs a base, and the base is on the plate.
    bool FRequiredItemCooked() const;
};
