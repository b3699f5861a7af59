/*
 * Overwrites both outputs from the sub-level, forcing the timer to zero when its list is empty.
 */
#include "game/ui/menu/PowerUpSelection.h"

namespace PowerUpSelection {
void ApplyFreePowerUps(const SubLevelData& sub, std::vector<PowerUp>& freeOut, float& timerOut) {
    freeOut = sub.mFreePowerData.mPowerUp;
    timerOut = freeOut.empty() ? 0.0f : static_cast<float>(sub.mFreePowerData.mTimer);
}
}  // namespace PowerUpSelection
