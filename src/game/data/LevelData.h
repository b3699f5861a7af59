// The authored definition of a level and its three sub-levels. Plain values: the level scene copies the
// current level's record, so nothing it does during play can alter the authored table.
#pragma once

#include <string>
#include <vector>

#include "game/data/DishData.h"
#include "game/data/Enums.h"
#include "game/data/Intro.h"

// Power-ups handed out free for a limited time at the start of a sub-level.
struct FreePowerData {
    std::vector<PowerUp> mPowerUp;  // at most five
    int mTimer = 0;                 // seconds each stays active
};

struct SubLevelData {
    std::string mSubLevelNo;  // author's label
    LevelType mLevelType = LevelType::Customers;
    TargetType mTargetType = TargetType::Coins;
    int mTarget = 0;            // > 0
    float mTimeToServe = 0.0f;  // seconds; Timer sub-levels only
    RewardType mRewardType = RewardType::None;
    FreePowerData mFreePowerData;
    std::vector<Condition> mCondition;
    std::vector<CustomerData> mCustomerData;  // in arrival order
    Intro mIntro;
};

struct LevelData {
    std::string mLevelNo;  // author's label
    Restaurant mRestaurant = Restaurant::Burger;
    std::vector<TableDishes> mRestaurantItemsList;  // items in play; the room's other items stay hidden
    std::vector<PowerUp> mDefaultPower;             // active free for the whole of every sub-level
    std::vector<SubLevelData> mSubLevelData;        // exactly three
};
