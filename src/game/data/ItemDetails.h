// The authored economy of one kitchen item: its pay per upgrade level and the price of each upgrade.
#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"

struct ItemDetails {
    std::string mName;  // author's label
    TableDishes mItem = TableDishes::BurgerShopBurgers;
    std::vector<int> mPayment;      // coins per use in a served dish at level L, index L - 1 (three)
    std::vector<int> mUpgradeCost;  // price of raising the item from level L to L + 1, index L - 1 (two)
};
