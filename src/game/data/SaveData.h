#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/nrbf/NrbfModel.h"  // NrbfError

// The player's whole progress. Members are in the order they are stored in "/SaveData.sd"; the order and
// the names are part of the file format shared with the .NET build, so never reorder or rename them.
//
// Strings are optional because the file distinguishes a null string from an empty one, and a file written
// by an older build may lack a member altogether (mCupCakeTime); std::nullopt is "absent or null".
// Entries of the string lists are optional for the same reason: a .NET list may hold a null, and reading
// it as "" would change the file on its first save.
// List entries are indexed by the game's enumeration values (Restaurant, TableDishes, PowerUp, ...).
using SaveStringList = std::vector<std::optional<std::string>>;

struct SaveData {
    int32_t mTotalCoins = 0;
    int32_t mTotalDiamonds = 0;
    int32_t mLevelsCompleted = 0;
    int32_t mLanguageSelected = 0;
    int32_t mTotalEnergy = 0;
    int32_t mDailyBonusDay = 0;
    int32_t mDailyBonusWeeks = 0;
    int32_t mTotalTickets = 0;
    int32_t mLockersOpened = 0;
    int32_t mDiscardCount = 0;
    int32_t mAvatar = 0;
    int32_t mAvatarFrame = 0;
    int32_t mLevelCupCake = 0;
    int32_t mTasksReached = 0;
    float mVolumeSound = 0.0f;
    float mVolumeMusic = 0.0f;
    bool mVibrationStatus = false;
    bool mIsFirstVisit = false;
    bool mIsUnlimtedEnergy = false;
    std::optional<std::string> mEnergyRefillTime;
    std::optional<std::string> mEnergyUnlimitedTime;
    std::optional<std::string> mDailyBonusCollectedTime;
    std::optional<std::string> mSaleTime;
    std::optional<std::string> mStorePackTime;
    std::optional<std::string> mNameProfile;
    std::optional<std::string> mSaleCoinsTime;
    std::optional<std::string> mSaleDiamondsTime;
    std::optional<std::string> mDailyTaskTime;
    std::optional<std::string> mCupCakeTime;
    std::vector<int32_t> mRestaurantsUnlocked;
    std::vector<int32_t> mTableItemsLevel;
    std::vector<int32_t> mPowerUpsUnlocked;
    std::vector<int32_t> mPowerUpsAvailable;
    std::vector<int32_t> mSubLevelCompleted;
    std::vector<int32_t> mAchievements;
    std::vector<int32_t> mAchievementsCollectedData;
    std::vector<int32_t> mDailyTasks;
    std::vector<int32_t> mDailyTasksOnBoard;
    std::vector<int32_t> mDailyTasksActivated;
    std::vector<int32_t> mDailyTasksCollected;
    std::vector<int32_t> mAvatarsUnlocked;
    std::vector<int32_t> mAvatarsFramesUnlocked;
    std::vector<int32_t> mTicketsCollectedInEachRestaurant;
    std::vector<int32_t> mStarsEarnedInEachRestaurant;
    SaveStringList mIntroLevelsCompleted;
    SaveStringList mTicketCollectedLevels;
    bool mUpgradeIntroShown = false;
    // Members a file from before them lacks read as their defaults: the gift not taken, and no per-slot
    // task lists (the board then takes them over from the per-type lists above).
    bool mDailyTaskGiftTaken = false;          // today's board has paid its gift box
    std::vector<int32_t> mDailyTasksProgress;  // per board slot: the progress of the task there
    std::vector<int32_t> mDailyTasksStarted;   // per board slot: 1 once the player started its task

    bool operator==(const SaveData&) const = default;
};

// A played-through record is some 10 KB; a file far larger than any record can be is not read into
// memory at all (it is damaged, or not a save).
inline constexpr size_t kMaxSaveFileBytes = 1024 * 1024;

// Mapping between the record and the file's object graph (SaveData.cpp). Both throw NrbfError on a
// stream that is not a SaveData object; neither touches the file system.
std::vector<uint8_t> SerializeSaveData(const SaveData& data);
SaveData DeserializeSaveData(const std::vector<uint8_t>& bytes);

// The text form of the record used by the save tool and for inspection: a JSON object whose keys are the
// member names, null for an absent string (in a list too). A float that JSON numbers cannot carry is a
// string: "NaN", "Infinity", "-Infinity", or "NaN(0x7fc00001)" for a NaN with other bits.
std::string SaveDataToJson(const SaveData& data, int indent = 2);
SaveData SaveDataFromJson(const std::string& json);  // throws std::runtime_error on a bad document
