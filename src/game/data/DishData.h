// What a customer orders: one DishData per order picture, made of a set of kitchen items.
#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"

struct DishData {
    std::string mName;  // author's label
    Dishes mDishes = Dishes::None;
    // The items that make up the dish, without repeats. A prepared plate matches the dish when it holds
    // exactly these items, in any order.
    std::vector<TableDishes> mTableDishes;
};

struct CustomerData {
    std::string mId;  // author's label
    std::vector<DishData> mDishData;  // at least one dish
};
