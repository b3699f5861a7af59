/*
 * Fills one in-memory save record with a player part of the way through the game, hands it to
 * Modules, then sets the few Modules fields kept outside the record. Times are given relative to
 * now, so the spans do not depend on the day the demo runs.
 */
#include "scenes/PageGalleryDemo.h"

#include "game/data/Modules.h"
#include "game/data/meta/StoredTime.h"

namespace PageGalleryDemo {

void Bind() {
    // Static because Modules is given its address, which must stay valid after Bind returns. The
    // fresh SaveData assigned next makes a repeated call start from the same state.
    static SaveData d;
    d = SaveData{};
    d.mTotalCoins = 1840;
    d.mTotalDiamonds = 64;
    d.mTotalEnergy = 5;
    d.mLevelsCompleted = 12;
    d.mTotalTickets = 17;
    d.mVolumeMusic = 0.6f;
    d.mVolumeSound = 0.9f;
    d.mVibrationStatus = true;
    d.mNameProfile = "Sam";
    d.mAvatar = 2;
    d.mAvatarFrame = 0;
    d.mDailyBonusDay = 3;
    d.mDailyBonusWeeks = 1;
    // 8220 seconds back, that is 2 h 17 min ago.
    d.mDailyBonusCollectedTime = StoredTime::FromNow(-2 * 3600 - 17 * 60);
    d.mRestaurantsUnlocked = {1, 1, 0, 0, 0, 0};
    d.mStarsEarnedInEachRestaurant = {36, 9, 0, 0, 0, 0};
    d.mPowerUpsUnlocked = {1, 1, 1, 1, 0, 1, 1, 1, 1};
    d.mPowerUpsAvailable = {3, 2, 4, 1, 0, 2, 3, 3, 7};
    d.mLevelCupCake = 3;
    d.mCupCakeTime = StoredTime::FromNow(3600 + 23 * 60 + 41);
    d.mAchievements.assign(Modules::mTotalAchievements, 0);
    d.mAchievementsCollectedData.assign(Modules::mTotalAchievements, 0);
    const int counts[] = {31, 120, 4, 18, 0, 2, 40, 9, 7, 0, 1, 260, 6, 0, 0, 2, 0, 0, 0, 10};
    // Writes indices 0 to 19, so mTotalAchievements must be at least 20.
    for (int i = 0; i < 20; ++i) d.mAchievementsCollectedData[size_t(i)] = counts[i];
    d.mAchievements[1] = 1;
    d.mAchievements[11] = 2;
    d.mAchievements[6] = 1;
    d.mAvatarsUnlocked.assign(Modules::mTotalAvatars, 0);
    d.mAvatarsFramesUnlocked.assign(Modules::mTotalAvatarFrames, 0);
    d.mDailyTasks.assign(Modules::mTotalDailyTasks, 0);
    d.mDailyTasks[size_t(DailyTasksType::CompleteOrders)] = 12;
    d.mDailyTasks[size_t(DailyTasksType::EarnCoins)] = 300;
    d.mDailyTasksOnBoard = {0, 1, 2, 3};
    d.mDailyTasksCollected = {1, 0, 0, 0};
    d.mDailyTasksActivated = {int(DailyTasksType::CompleteOrders), int(DailyTasksType::EarnCoins)};
    d.mDailyTaskTime = StoredTime::FromNow(0);
    d.mTasksReached = 4;
    Modules::BindSaveData(&d);
    Modules::mRefreshDailyTasks = false;
    // The same two tasks the record holds as ints; change both lists together.
    Modules::mDailyTasksActivated = {DailyTasksType::CompleteOrders, DailyTasksType::EarnCoins};
    Modules::mRestaurantUnlocked = Restaurant::BBQ;
    Modules::mInputLevelSelection = true;
}

}  // namespace PageGalleryDemo
