// The authored achievement and daily-task tables shown on the menu's boards.
#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"

// One achievement (indexed by AchievementsTypes in the authored list) with the target of each tier.
struct AchievementsData {
    std::string mAchievementTitle;
    std::string mAchievementDescription;
    std::vector<int> mTarget;  // one per tier, rising
};

struct DailyTasksData {
    std::string mAchievementTitle;
    std::string mAchievementDescription;
    DailyTasksType mDailyTasksType = DailyTasksType::CompleteLevels;
    int mTarget = 0;
};
