// Everything the content folder authors for the game-state store, as read from its JSON files.
#pragma once

#include <string>
#include <vector>

#include "game/data/ItemDetails.h"
#include "game/data/LevelData.h"
#include "game/data/MetaTables.h"

struct GameContent {
    std::vector<LevelData> mLevelData;                 // levels.json (may be absent or partial)
    std::vector<ItemDetails> mItemDetails;             // items.json
    std::vector<AchievementsData> mAchievementsData;   // achievements.json, indexed by AchievementsTypes
    std::vector<int> mAchievementsReward;              // achievements.json, diamonds per tier
    std::vector<DailyTasksData> mDailyTasksData;       // dailytasks.json
    std::vector<int> mPowerUpUnlockLevels;             // unlocks.json, per PowerUp
    std::vector<int> mAvatarUnlockLevels;              // unlocks.json, per avatar
    std::vector<int> mAvatarFrameUnlockLevels;         // unlocks.json, per frame
    // The folder it was read from, as given (LoadDirectory sets it): the validator names its files
    // there. Empty for content put together in code, whose files are named under "content".
    std::string mDirectory;
};
