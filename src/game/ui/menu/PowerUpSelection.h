// What the pre-level page hands to the level besides the player's picks: the sub-level's authored free
// power-ups and how long they last.
#pragma once

#include <vector>

#include "game/data/LevelData.h"

namespace PowerUpSelection {
// Replaces `freeOut` with the sub-level's free power-ups and sets their time.
void ApplyFreePowerUps(const SubLevelData& sub, std::vector<PowerUp>& freeOut, float& timerOut);
}  // namespace PowerUpSelection
