// One item slot of a serving plate.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/Enums.h"

class SceneObject;

struct DishServeData {
    std::string mId;  // author's label
    TableDishes mRestaurantItemsName = TableDishes::BurgerShopBurgers;  // the item for this slot
    TableDishes mRequiredItem = TableDishes::BurgerShopBurgers;  // slot to fill first, if mIsRequiredOtherItem
    // Slots that count as filled once this one is: alternatives that can no longer be added.
    std::vector<TableDishes> mExcludeItems;
    std::vector<SceneObject*> mDishes;  // picture per plate level (index level - 1)
    bool mIsRequiredOtherItem = false;
    bool mIsCooked = false;  // run time: filled or excluded; cleared when the plate is emptied

    DishServeData() = default;
    DishServeData(std::string id, TableDishes restaurantItemsName, TableDishes requiredItem,
                  std::vector<TableDishes> excludeItems, std::vector<SceneObject*> dishes,
                  bool isRequiredOtherItem, bool isCooked)
        : mId(std::move(id)),
          mRestaurantItemsName(restaurantItemsName),
          mRequiredItem(requiredItem),
          mExcludeItems(std::move(excludeItems)),
          mDishes(std::move(dishes)),
          mIsRequiredOtherItem(isRequiredOtherItem),
          mIsCooked(isCooked) {}
};
