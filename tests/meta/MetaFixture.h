// A first-start save record bound the way the save component binds it, small authored task and
// achievement tables, and a fake wall clock that the tests move.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "engine/Clock.h"
#include "game/data/Modules.h"

// Base for the meta tests. The save is bound by address, so a test may assign a whole new record
// to mSave in mid-test and the game code goes on working with it.
class MetaTest : public ::testing::Test {
protected:
    static constexpr LocalDateTime kStart{2026, 12, 23, 11, 19, 33};

    void SetUp() override {
        // Modules and the clock are global, so the state is reset before this test's save and
        // tables go in. The tables are filled with push_back, and leftovers would shift the task
        // numbers.
        Modules::ResetState();
        Clock::SetFake(Clock::FromLocal(kStart));
        mSave = NewSave();
        Modules::BindSaveData(&mSave);
        // The saved refresh time is already the start date, so this flag is what makes the first
        // start deal a board.
        Modules::mRefreshDailyTasks = true;
        // Twelve tasks whose types are all different, so a type's progress is one card's.
        const DailyTasksType types[] = {
            DailyTasksType::CompleteLevels, DailyTasksType::Achieve3Star,   DailyTasksType::CompleteOrders,
            DailyTasksType::EarnCoins,      DailyTasksType::EarnTips,       DailyTasksType::InviteFriends,
            DailyTasksType::SendEnergy,     DailyTasksType::SpendCoinsKitchenware, DailyTasksType::SpendCoinsFood,
            DailyTasksType::GetLikes,       DailyTasksType::ServeDishes,    DailyTasksType::UseBoosts};
        for (int i = 0; i < 12; ++i)
            Modules::mDailyTasksData.push_back({"Task " + std::to_string(i), "Do it 0 times", types[i], 3});
        // Three targets per achievement, paired with the three rewards below: 2 pays 5, 5 pays 10
        // and 9 pays 20.
        for (int i = 0; i < 30; ++i)
            Modules::mAchievementsData.push_back({"Achievement", "Reach 0", {2, 5, 9}});
        Modules::mAchievementsReward = {5, 10, 20};
        // Entry i is the number of completed levels that opens avatar i, so the first is open from
        // the start.
        Modules::mAvatarUnlockLevels = {0, 3, 6, 10, 15, 25, 40, 60, 80, 110, 140, 180};
        Modules::mAvatarFrameUnlockLevels = {0, 15, 40, 80, 120, 160};
    }
    void TearDown() override {
        Clock::ClearFake();
        Modules::ResetState();
    }

    static SaveData NewSave() {
        SaveData d;
        d.mTotalCoins = 250;
        d.mTotalDiamonds = 2;
        d.mTotalEnergy = 5;
        d.mLevelCupCake = 1;
        d.mNameProfile = "You";
        d.mDailyBonusCollectedTime = "";
        d.mDailyTasksOnBoard = {0, 1, 2, 3};
        d.mDailyTasksCollected = {0, 0, 0, 0};
        // The same moment as kStart; change both together, or the date comparison on the task
        // board starts from another day.
        d.mDailyTaskTime = "12/23/2026 11:19:33 AM";
        d.mRestaurantsUnlocked = {1, 0, 0, 0, 0, 0};
        // The cupcake is entry 8, the last one, and starts locked although three are in stock.
        d.mPowerUpsUnlocked = {0, 0, 0, 0, 0, 0, 1, 1, 0};
        d.mPowerUpsAvailable.assign(9, 3);
        d.mAchievements.assign(30, 0);
        d.mAchievementsCollectedData.assign(30, 0);
        d.mAvatarsUnlocked.assign(12, 0);
        d.mAvatarsUnlocked[0] = 1;
        d.mAvatarsFramesUnlocked.assign(6, 0);
        d.mAvatarsFramesUnlocked[0] = 1;
        d.mDailyTasks.assign(12, 0);
        d.mStarsEarnedInEachRestaurant.assign(6, 0);
        return d;
    }

    // Moves the fake clock (backwards too).
    static void Move(std::chrono::seconds d) { Clock::Advance(d); }
    // Sets an absolute local time, where Move shifts the present one; date-based tests need this.
    static void SetLocal(LocalDateTime t) { Clock::SetFake(Clock::FromLocal(t)); }

    SaveData mSave;
};

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
