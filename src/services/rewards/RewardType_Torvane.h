#pragma once

// What a rewarded video pays; the screen that asks for the video names it.
enum class RewardType_Torvane {
    Revive = 0,
    DoubleReward = 1,
    Coins = 2,
    Unlock = 3,
    WatchToResume = 4,
    CoinsInGame = 5,
    DailyBonusDoubleReward = 6,
    Diamonds = 7,
    Energy = 8,
};
