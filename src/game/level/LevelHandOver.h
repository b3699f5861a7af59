// What the page that opens a level hands to the level session: which level, the power-ups the player
// chose from stock, and the sub-level's free power-ups with their timer. The session reads these when
// it builds the level (Modules::mLevelNoCurrent, mPowerUpsSelected, mFreePowerUpsSelected,
// mTimerFreePowerUps), so every way into a level goes through here:
//
//   LevelHandOver::FPrepare(level, chosen);   // target page Play, the stand-in menu, the autoplayer
//   LevelHandOver::FPrepareRetry();           // the fail page's Retry: the same choice again
#pragma once

#include <vector>

#include "game/data/Enums.h"

namespace LevelHandOver {

// The sub-level to play is the first one of `levelNo` not yet completed. A chosen power-up without
// stock is dropped (nothing to take it from); free ones cost nothing.
void FPrepare(int levelNo, const std::vector<PowerUp>& chosen);

// Hands over the level being played again with what was chosen for it: the free power-ups the
// session added to the chosen list, and those added on the pause page, are not billed a second time.
void FPrepareRetry();

}  // namespace LevelHandOver
