// The room records of the level scene: one RestaurantData per restaurant, built by the room builder.
// Scene objects are owned by the scene; these records only point at them.
#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"

class SceneObject;

// One copy's pictures: the picture for upgrade level L at index L - 1.
struct TableItemsUpgrade {
    std::string mLevel;  // author's label
    std::vector<SceneObject*> mItems;
};

struct TableItems {
    std::string mName;  // author's label
    TableDishes mRestaurantItemsName = TableDishes::BurgerShopBurgers;
    std::vector<SceneObject*> mItems;  // copies; copy d is in play when d < the item's upgrade level
    std::vector<TableItemsUpgrade> mItemsUpgradeLevel;  // one per copy
    bool mDependOnOtherItem = false;  // pictures follow the upgrade level of mItemShowUpgrade instead
    TableDishes mItemShowUpgrade = TableDishes::BurgerShopBurgers;
};

struct RestaurantData {
    std::string mRestaurantName;  // author's label
    SceneObject* mRestuarant = nullptr;  // the room; only the current level's room is shown
    std::vector<TableItems> mRestaurantItems;
    std::vector<SceneObject*> mCustomerPositions;  // counter places; their number = most customers at once
    SceneObject* mPointDustbin = nullptr;  // discarded food flies here; its parent is the dustbin
};
