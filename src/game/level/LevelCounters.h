// Steps of the saved achievement counters and the daily tasks counted during a level.
#pragma once

#include "game/data/Enums.h"

// + amount to the saved counter of the achievement (mAchievementsCollectedData). A record loaded by the
// save component has every entry; a shorter list (a scratch record) is extended rather than overrun.
void FAddAchievement(AchievementsTypes type, int amount = 1);
// The saved upgrade level of a kitchen item (1 when the list has no entry for it).
int FItemLevel(TableDishes item);
