/*
 * Adds to saved achievement counts and reads saved item levels, both indexed by the enum's integer
 * value.
 */
#include "game/level/LevelCounters.h"

#include "game/data/Modules.h"

void FAddAchievement(AchievementsTypes type, int amount) {
    auto& list = Modules::Save().mAchievementsCollectedData;
    const size_t i = static_cast<size_t>(ToInt(type));
    // New entries start at zero.
    if (list.size() <= i) list.resize(i + 1, 0);
    list[i] += amount;
}

int FItemLevel(TableDishes item) {
    const auto& levels = Modules::Save().mTableItemsLevel;
    const size_t i = static_cast<size_t>(ToInt(item));
    return i < levels.size() ? levels[i] : 1;
}
