/*
 * Prices, sells and suggests kitchen upgrades from item levels and the tables in Modules. Card
 * reads a SaveView and changes nothing, and Cheapest compares the cards it returns. Buy works on
 * the live save and finds level and price again itself.
 */
#include "game/ui/menu/UpgradeRules.h"

#include <algorithm>

#include "game/data/Modules.h"

namespace UpgradeRules {

UpgradeCard Card(const UpgradeDishEntry& entry, const SaveView& save) {
    UpgradeCard c;
    // An unlock level of 5 opens once 4 levels are completed; a packed card keeps its default
    // level and zero prices.
    if (save.mLevelsCompleted < entry.mUnlockLevel - 1) {
        c.mPacked = true;
        return c;
    }
    c.mLevel = save.ItemLevel(entry.mTableDish);
    c.mMax = c.mLevel >= Modules::mMaxUpgradeLevel;
    c.mCost = c.mMax ? 0 : Modules::DishUpgradeCost(entry.mTableDish, c.mLevel);
    c.mPayCurrent = Modules::DishPay(entry.mTableDish, c.mLevel);
    // The top level has no next one to look up, so the current pay stands in for it.
    c.mPayNext = c.mMax ? c.mPayCurrent : Modules::DishPay(entry.mTableDish, c.mLevel + 1);
    return c;
}

bool Buy(TableDishes item, UpgradeType type) {
    SaveData& save = Modules::Save();
    const int i = static_cast<int>(item);
    if (i < 0 || i >= int(save.mTableItemsLevel.size())) return false;
    // An out-of-range stored level is bought from as its clamped value, so a bad save cannot skip a price.
    const int level = std::clamp(save.mTableItemsLevel[size_t(i)], 1, Modules::mMaxUpgradeLevel);
    if (level >= Modules::mMaxUpgradeLevel) return false;
    const int cost = Modules::DishUpgradeCost(item, level);
    if (Modules::FTotalCoins() < cost) return false;
    Modules::FTotalCoins(Modules::FTotalCoins() - cost);
    save.mTableItemsLevel[size_t(i)] = level + 1;
    // The cupcakes rise with the stand for the one price, each stopping at the top level.
    if (item == TableDishes::BakeryCakeStand)
        for (TableDishes c : {TableDishes::BakeryCupCake1, TableDishes::BakeryCupCake2, TableDishes::BakeryCupCake3}) {
            int32_t& l = save.mTableItemsLevel[size_t(c)];
            l = std::min(l + 1, Modules::mMaxUpgradeLevel);
        }
    Modules::FDailyTask(type == UpgradeType::KitchenWare ? DailyTasksType::SpendCoinsKitchenware
                                                         : DailyTasksType::SpendCoinsFood,
                        cost);
    return true;
}

std::optional<UpgradeDishEntry> Cheapest(const std::vector<UpgradeDishEntry>& entries, const SaveView& save, int coins,
                                         int reserveFactor) {
    std::optional<UpgradeDishEntry> best;
    int bestCost = 0;
    for (const auto& e : entries) {
        const UpgradeCard c = Card(e, save);
        if (c.mPacked || c.mMax || c.mCost <= 0) continue;
        // Only a strictly lower price replaces the best, so the earlier entry wins a tie.
        if (!best || c.mCost < bestCost) {
            best = e;
            bestCost = c.mCost;
        }
    }
    // A price of 100 with a factor of 2 needs 200 coins.
    if (best && coins >= bestCost * reserveFactor) return best;
    return std::nullopt;
}

}  // namespace UpgradeRules
