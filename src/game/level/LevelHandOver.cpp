/*
 * Fills the static Modules fields that describe the level to be played. A retry runs the same
 * preparation with the choice kept by the running session, so stock is checked again.
 */
#include "game/level/LevelHandOver.h"

#include <algorithm>

#include "game/data/Modules.h"
#include "game/level/GameManager.h"

namespace LevelHandOver {

void FPrepare(int levelNo, const std::vector<PowerUp>& chosen) {
    Modules::mLevelNoCurrent = levelNo;
    Modules::mPowerUpsSelected.clear();
    for (PowerUp p : chosen)
        if (Modules::FGetPowerUp(p) > 0 &&
            std::find(Modules::mPowerUpsSelected.begin(), Modules::mPowerUpsSelected.end(), p) ==
                Modules::mPowerUpsSelected.end())
            Modules::mPowerUpsSelected.push_back(p);
    // Cleared before the early returns, so an unknown level or one without sub-levels keeps no
    // free power-ups from an earlier hand-over.
    Modules::mFreePowerUpsSelected.clear();
    Modules::mTimerFreePowerUps = 0.0f;
    if (levelNo < 0 || levelNo >= int(Modules::mLevelData.size())) return;
    const auto& subs = Modules::mLevelData[size_t(levelNo)].mSubLevelData;
    if (subs.empty()) return;
    const auto& done = Modules::Save().mSubLevelCompleted;
    // With three sub-levels, a saved count of 3 clamps to index 2, so a finished level replays its
    // last one.
    const int sub = std::clamp(levelNo < int(done.size()) ? done[size_t(levelNo)] : 0, 0, int(subs.size()) - 1);
    const FreePowerData& free = subs[size_t(sub)].mFreePowerData;
    Modules::mFreePowerUpsSelected = free.mPowerUp;
    Modules::mTimerFreePowerUps = float(free.mTimer);
}

void FPrepareRetry() {
    GameManager* gm = GameManager::Instance();
    FPrepare(Modules::mLevelNoCurrent, gm ? gm->mPowerUpsChosen : std::vector<PowerUp>{});
}

}  // namespace LevelHandOver
