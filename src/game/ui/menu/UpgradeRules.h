// The kitchen-upgrade rules of the menu: what an item card shows, the purchase, and the upgrade a
// thrifty player would buy next. Plain functions over the save record and the pay tables.
//
//   UpgradeCard c = UpgradeRules::Card(entry, view);
//   if (!UpgradeRules::Buy(item, UpgradeType::FoodItem)) ToastController::FShowToast("Not Enough Coins");
#pragma once

#include <optional>
#include <vector>

#include "game/ui/menu/MapProgress.h"
#include "game/ui/menu/UpgradeDishEntry.h"

struct UpgradeCard {
    bool mPacked = false;  // the level that brings the item is not open yet
    int mLevel = 1;
    int mCost = 0;         // price of the next level; 0 at the top
    bool mMax = false;
    int mPayCurrent = 0, mPayNext = 0;
};

namespace UpgradeRules {

UpgradeCard Card(const UpgradeDishEntry& entry, const SaveView& save);
// Takes the coins and raises the item one level (the cake stand takes its cupcakes along) and counts
// the daily task. False, with nothing changed, when the coins do not reach or the item is at the top.
bool Buy(TableDishes item, UpgradeType type);
// The cheapest card that can be bought now, once the player holds `reserveFactor` times its price.
std::optional<UpgradeDishEntry> Cheapest(const std::vector<UpgradeDishEntry>& entries, const SaveView& save, int coins,
                                         int reserveFactor = 2);

}  // namespace UpgradeRules
