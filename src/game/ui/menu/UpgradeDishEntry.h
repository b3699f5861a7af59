// One card of a restaurant's upgrade page, as the map content authors it.
#pragma once

#include "game/data/Enums.h"

struct UpgradeDishEntry {
    TableDishes mTableDish{};
    UpgradeType mUpgradeType = UpgradeType::FoodItem;
    int mUnlockLevel = 1;  // 1-based level from which the item can be upgraded
};
