// The records exchanged with the .NET peer; SavePeer.cs builds the same four, member for member.
//   new, first, played   an empty record, the first-start values, a well-played save
//   odd                  values the game never writes but a file can hold: .NET's NaN, -0, nulls in lists
#pragma once

#include <bit>
#include <functional>
#include <stdexcept>
#include <string>

#include "game/data/SaveData.h"

// Calls f with each index from 0 to count - 1 in order; a count of zero or less gives an empty
// list.
inline std::vector<int32_t> Fill(int count, const std::function<int32_t(int)>& f) {
    std::vector<int32_t> v;
    for (int i = 0; i < count; ++i) v.push_back(f(i));
    return v;
}

// Builds the record from fixed values only, so repeated calls with one name give equal records. An
// unknown name throws, which the driver's main reports with exit code 1. Members not assigned here
// keep the defaults of SaveData.
inline SaveData MakeInteropRecord(const std::string& which) {
    SaveData d;
    if (which == "new") return d;
    // "odd" starts as a full copy of "first" and then overrides a few members, so the two differ
    // only in what the inner block sets.
    if (which == "first" || which == "odd") {
        d.mTotalCoins = 250; d.mTotalDiamonds = 2; d.mTotalEnergy = 5;
        d.mVolumeSound = 1.0f; d.mVolumeMusic = 1.0f; d.mVibrationStatus = true; d.mIsFirstVisit = true;
        d.mEnergyRefillTime = ""; d.mEnergyUnlimitedTime = ""; d.mDailyBonusCollectedTime = "";
        d.mSaleTime = "12/24/2026 11:19:33 AM"; d.mStorePackTime = "12/24/2026 11:19:33 AM";
        d.mSaleCoinsTime = "12/25/2026 11:19:33 AM"; d.mSaleDiamondsTime = "12/25/2026 11:19:33 AM";
        d.mDiscardCount = 2; d.mLevelCupCake = 1; d.mNameProfile = "You";
        d.mDailyTasksOnBoard = Fill(4, [](int i) { return i; });
        d.mDailyTasksCollected = Fill(4, [](int) { return 0; });
        d.mDailyTaskTime = "12/23/2026 11:19:33 AM";
        d.mRestaurantsUnlocked = Fill(6, [](int i) { return i == 0 ? 1 : 0; });
        d.mSubLevelCompleted = Fill(200, [](int) { return 0; });
        d.mTableItemsLevel = Fill(112, [](int) { return 1; });
        d.mPowerUpsUnlocked = Fill(9, [](int i) { return i == 6 || i == 7 ? 1 : 0; });
        d.mPowerUpsAvailable = Fill(9, [](int) { return 3; });
        d.mAchievements = Fill(30, [](int) { return 0; });
        d.mAchievementsCollectedData = Fill(30, [](int) { return 0; });
        d.mAvatarsUnlocked = Fill(12, [](int i) { return i == 0 ? 1 : 0; });
        d.mAvatarsFramesUnlocked = Fill(6, [](int i) { return i == 0 ? 1 : 0; });
        d.mDailyTasks = Fill(12, [](int) { return 0; });
        d.mTicketsCollectedInEachRestaurant = Fill(6, [](int) { return 0; });
        d.mStarsEarnedInEachRestaurant = Fill(6, [](int) { return 0; });
        if (which == "odd") {
            // Built from its bits because the sign bit is set here, and a NaN obtained another way
            // may carry different bits. NaN is also unequal to itself, so this member can only be
            // checked bitwise.
            d.mVolumeSound = std::bit_cast<float>(0xffc00000u);  // float.NaN as .NET has it
            // -0.0f == 0.0f is true, so a lost sign shows up only when the bits are compared.
            d.mVolumeMusic = -0.0f;
            // Null and the empty string stand side by side because they must stay distinct. The
            // two nulls at the end join the 300 added next, making one run of 302, more than a
            // single byte can count; with "2_3" after it the list has 306 entries.
            d.mIntroLevelsCompleted = {"1_1", std::nullopt, "", std::nullopt, std::nullopt};
            for (int i = 0; i < 300; ++i) d.mIntroLevelsCompleted.push_back(std::nullopt);  // a long null run
            d.mIntroLevelsCompleted.push_back("2_3");
            d.mTicketCollectedLevels = {std::nullopt};
        }
        return d;
    }
    if (which != "played") throw std::invalid_argument("unknown record " + which);
    d.mTotalCoins = 123456; d.mTotalDiamonds = 789; d.mLevelsCompleted = 57; d.mLanguageSelected = 3;
    // The negative ticket total makes the sign of an integer matter.
    d.mTotalEnergy = 4; d.mDailyBonusDay = 6; d.mDailyBonusWeeks = 2; d.mTotalTickets = -41;
    d.mLockersOpened = 3; d.mDiscardCount = 3; d.mAvatar = 7; d.mAvatarFrame = 4; d.mLevelCupCake = 5;
    d.mTasksReached = 9; d.mVolumeSound = 0.25f; d.mVolumeMusic = 0.75f;
    d.mVibrationStatus = true; d.mIsFirstVisit = true; d.mIsUnlimtedEnergy = true;
    // Times are stored as text, so the hour without a leading zero has to come back exactly as
    // written.
    d.mEnergyRefillTime = "12/23/2026 9:05:00 AM";
    d.mEnergyUnlimitedTime = "";
    d.mDailyBonusCollectedTime = "12/22/2026 11:59:59 PM";
    d.mSaleTime = "1/1/2027 12:00:00 AM";
    d.mStorePackTime = "1/1/2027 12:00:00 AM";
    // Mixes characters of one to four UTF-8 bytes: 13 code points take 22 bytes in UTF-8 but 14
    // units in UTF-16, so a length counted in the wrong unit shows.
    d.mNameProfile = "Zo\u00eb \u00dcnal \U0001F354 \u5bff\u53f8";
    // Null here, while mEnergyUnlimitedTime above is empty: the record holds both kinds of missing
    // text.
    d.mSaleCoinsTime = std::nullopt;
    d.mSaleDiamondsTime = "2/28/2027 3:04:05 PM";
    d.mDailyTaskTime = "12/23/2026 12:00:00 AM";
    d.mCupCakeTime = "12/23/2026 3:19:33 PM";
    d.mRestaurantsUnlocked = Fill(6, [](int i) { return i < 4 ? 1 : 0; });
    d.mTableItemsLevel = Fill(112, [](int i) { return i % 3 + 1; });
    d.mPowerUpsUnlocked = Fill(9, [](int) { return 1; });
    d.mPowerUpsAvailable = Fill(9, [](int i) { return i * 11; });
    // Repeats 0, 3, 2, 1, and is 250 long where the first-start record has 200, so a reader cannot
    // rely on a fixed length.
    d.mSubLevelCompleted = Fill(250, [](int i) { return (i * 7) % 4; });
    d.mAchievements = Fill(30, [](int i) { return i % 4; });
    // The ends hold the smallest and largest 32-bit values; between them index 1 gives 1017 and
    // index 28 gives 28017.
    d.mAchievementsCollectedData = Fill(30, [](int i) {
        return i == 0 ? INT32_MIN : (i == 29 ? INT32_MAX : i * 1000 + 17);
    });
    d.mDailyTasks = Fill(12, [](int i) { return i * 5; });
    d.mDailyTasksOnBoard = {3, 7, 1, 11};
    d.mDailyTasksActivated = {3, 7, 1, 11};
    d.mDailyTasksCollected = {1, 0, 1, 0};
    d.mDailyTaskGiftTaken = true;
    d.mDailyTasksProgress = {4, 9, 0, 2};
    d.mDailyTasksStarted = {1, 0, 1, 0};
    d.mAvatarsUnlocked = Fill(12, [](int i) { return i % 2; });
    d.mAvatarsFramesUnlocked = Fill(6, [](int) { return 1; });
    d.mTicketsCollectedInEachRestaurant = {6, 9, 12, 7, 4, 3};
    d.mStarsEarnedInEachRestaurant = {45, 75, 100, 20, 0, 1};
    for (int l = 1; l <= 50; ++l)
        for (int s = 1; s <= 3; ++s) d.mIntroLevelsCompleted.push_back(std::to_string(l) + "_" + std::to_string(s));
    // The suffix cycles 2, 3, 1: "1_2", "2_3", "3_1", up to "60_1".
    for (int l = 1; l <= 60; ++l) d.mTicketCollectedLevels.push_back(std::to_string(l) + "_" + std::to_string(l % 3 + 1));
    // Puts non-ASCII text inside a list too. The dereference needs mNameProfile to be set, as it
    // is above.
    d.mTicketCollectedLevels.push_back(*d.mNameProfile);
    return d;
}
