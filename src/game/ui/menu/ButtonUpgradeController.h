// A restaurant's kitchen-upgrade button on the map: a bounce, then the upgrade page of its restaurant.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/data/Enums.h"

class ButtonUpgradeController : public Component {
public:
    Restaurant mRestaurant = Restaurant::Burger;
    Vec2 mScale{1, 1};
    bool mClicked = false;

    void OnFirstFrame() override { mScale = Object()->LocalScale(); }
    void OnHidden() override { mClicked = false; }
    void FButtonClick();

private:
    Sequence FOpen();
};
