// The order pictures on a customer figure's bubble: one CustomerOrders per dish, with the picture parts
// shown when the ordered dish contains a given item.
#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"

class SceneObject;

struct CustomerOrderItems {
    std::string mId;  // author's label
    TableDishes mTableDish = TableDishes::BurgerShopBurgers;
    SceneObject* mDish = nullptr;
};

struct CustomerOrders {
    std::string mId;  // author's label
    Dishes mDishes = Dishes::None;
    SceneObject* mOrder = nullptr;  // the dish picture
    std::vector<CustomerOrderItems> mCustomerOrderItems;
};
