// The game-state store: static members only, alive for the whole run, shared by both scenes.
//
// It holds the game's fixed numbers, the authored tables (filled once by LoadDataHandler), the values one
// page or scene leaves for the next, and the rule-bearing properties over the player's save record:
//
//   Modules::FAddCoins(50);                                  // raises EUpdateTextData
//   Modules::FTotalEnergy(7);                                // stores 5 (the cap), tells the menu
//   Modules::FAddPowerUp(PowerUp::CupCake, 20);              // capped by the cupcake box
//   auto token = Modules::EUpdateTextData.Subscribe([] { ... });
//
// Properties are a getter/setter pair of one name. The save record is the one held by SaveDataHandler,
// which binds it here when it is created (BindSaveData); see Save().
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "game/data/Enums.h"
#include "game/data/ItemDetails.h"
#include "game/data/LevelData.h"
#include "game/data/MetaTables.h"
#include "game/data/SaveData.h"

class Modules {
public:
    Modules() = delete;

    // ---- fixed numbers ----
    static constexpr const char* LANGUAGE_INDEX = "LanguageIndex";
    static constexpr int mTotalRestaurants = 6;
    static constexpr int mTotalLevels = 200;
    static constexpr int mSubLevelsInEachLevel = 3;
    // Levels are numbered across the restaurants in this order.
    static constexpr std::array<int, 6> mLevelsInRestaurants{15, 25, 40, 40, 40, 40};
    static constexpr int mTotalRestaurantItems = 112;
    static constexpr int mTotalPowerUps = 9;
    static constexpr int mTotalConditions = 3;
    static constexpr int mTotalAchievements = 30;
    static constexpr int mTotalDailyTasks = 12;
    static constexpr int mMaxUpgradeLevel = 3;
    static constexpr int mTotalEnergy = 5;
    static constexpr float mTimeToRefillEnergy = 15.0f;  // minutes per energy point
    static constexpr int mCostRefillEnergy = 25;         // diamonds
    static constexpr float mTimeCollection = 0.5f;       // seconds from a customer leaving to the pay counting
    static constexpr std::array<int, 5> mComboBoosterReward{0, 8, 10, 15, 20};  // index combo count - 1
    static constexpr int mNoOfMoreCustomers = 3;
    static constexpr int mAmountMoreTime = 30;  // seconds
    static constexpr int mCostAddMore = 200;    // diamonds
    static constexpr int mCostSecondChance = 60;
    static constexpr float mTimerCustomerHappy = 5.0f;
    static constexpr int mStorePowerItemCount = 3;
    static constexpr int mRewardAmountChestBox = 50;
    static constexpr std::array<int, 6> mTargetLocker{0, 14, 39, 75, 110, 150};
    static constexpr int mDiscardTwoClick = 2;
    static constexpr int mDiscardThreeClick = 3;
    static constexpr int mTotalAvatars = 12;
    static constexpr int mTotalAvatarFrames = 6;
    static constexpr int mMinLevelsToShowUpgrade = 5;
    static constexpr int mTimeRefillCupCake = 4;  // hours
    static constexpr int mTotalCupCakeLevels = 6;
    static constexpr int mCupCakesCountInEachLevel = 5;
    static constexpr std::array<int, 6> mCostCupCake{0, 150, 300, 600, 900, 1200};
    static constexpr int mCostInstantGet = 35;
    static constexpr int mTasksToShow = 4;
    static constexpr int mSaleDays = 1;
    static constexpr int mStorePackDays = 1;
    static constexpr int mSaleCoinsDays = 2;
    static constexpr int mSaleDiamondsDays = 2;

    // Path of the save file: the app's private data folder + "/SaveData.sd". A function, not a field,
    // because the data folder can be chosen on the command line after start-up.
    static std::string mSaveDataPath();

    // ---- authored tables (empty until LoadDataHandler runs) ----
    static inline std::vector<LevelData> mLevelData;
    // Keyed by the decimal text of the TableDishes value ("13"), see DishKey.
    static inline std::map<std::string, std::vector<int>> mDishPay;
    static inline std::map<std::string, std::vector<int>> mDishUpgradeCost;
    static inline std::vector<AchievementsData> mAchievementsData;
    static inline std::vector<int> mAchievementsReward;
    static inline std::vector<DailyTasksData> mDailyTasksData;
    static inline std::vector<int> mPowerUpUnlockLevels;
    static inline std::vector<int> mAvatarUnlockLevels;
    static inline std::vector<int> mAvatarFrameUnlockLevels;
    static inline bool mDataLoaded = false;

    // The key of an item in mDishPay / mDishUpgradeCost: its integer value as decimal text.
    static std::string DishKey(TableDishes item) { return std::to_string(static_cast<int>(item)); }
    // The key of a sub-level in mTicketCollectedLevels / mIntroLevelsCompleted: "<level+1>_<sub+1>".
    static std::string SubLevelKey(int levelNo, int subLevelNo) {
        return std::to_string(levelNo + 1) + "_" + std::to_string(subLevelNo + 1);
    }

    // ---- values handed between pages and scenes ----
    static inline int mLevelNoCurrent = 0;       // level chosen on the map, 0-based
    static inline std::string mLoadSceneName;    // scene the loading page loads next
    static inline bool mOpenSpecialPageMenu = false;
    static inline int mOpenMenuPage = 0;  // a PagesMenu value (that enumeration belongs to the menu layer)
    static inline bool mOpenLevelTarget = false;
    static inline bool mInputLevelSelection = false;
    static inline std::vector<PowerUp> mPowerUpsSelected;
    static inline std::vector<PowerUp> mFreePowerUpsSelected;
    static inline float mTimerFreePowerUps = 0.0f;
    static inline std::vector<PowerUp> mPowerUpsAdded;
    static inline Condition mConditionSecondChance = Condition::NoThrow;
    static inline float mTimerSpecialPowerUp = 0.0f;
    static inline std::string mIntroDescription;
    static inline int mDiscardCount = 0;  // 2 or 3 once the save record is loaded
    static inline TableDishes mItemSelected = TableDishes::BurgerShopBurgers;
    static inline std::string mItemName;
    static inline int mItemUpgradeCost = 0;
    static inline int mItemPayCurrent = 0;
    static inline int mItemPayUpgrade = 0;
    static inline int mItemLevel = 0;
    static inline bool mItemReachedMaxLevel = false;
    static inline UpgradeType mUpgradeType = UpgradeType::KitchenWare;
    static inline std::string mUpgradeItemCondition;
    static inline std::string mBoosterInfoTitle;
    static inline std::string mBoosterInfoDescription;
    static inline PowerUp mInfoPowerUp = PowerUp::NoOverCook;
    static inline int mRewardChestBox = 0;
    static inline int mTargetTicketsChestBox = 0;
    static inline Restaurant mRestaurantUnlocked = Restaurant::Burger;
    static inline bool mShowRecommendedPowerUp = false;
    static inline std::vector<int> mRecommendedPowerUps;
    static inline bool mRefreshDailyTasks = false;
    static inline int mRewardPageReward = 1;  // diamonds of the reward page; pages set it before showing it
    static inline std::vector<DailyTasksType> mDailyTasksActivated;  // only these count progress

    // ---- change notification ----
    // Raised by every change of coins, diamonds, tickets, energy or power-up stock made here.
    static inline Event<> EUpdateTextData;
    // Raised by the result pages once a level's outcome (won or failed) is in the save record, so the
    // record can go to disk: a desktop window may keep its focus for hours.
    static inline Event<> ELevelResult;

    // Called when energy reaches the cap, so the menu can stop its refill countdown, show "FULL" and hide
    // the countdown text. The menu scene's manager sets it while it exists and clears it when it goes;
    // empty means there is no menu (the level scene), and nothing else happens.
    static inline std::function<void()> mMenuEnergyFullHook;

    // ---- the save record ----
    // SaveDataHandler binds its record when it is created and unbinds (nullptr) when it is destroyed.
    static void BindSaveData(SaveData* record);
    // The bound record, else the live SaveDataHandler's. Without either (a test, or a scene run without
    // the save component) a scratch record stands in so that nothing crashes; it is never written to
    // disk. Logged once.
    static SaveData& Save();

    // ---- properties over the save record ----
    static int FTotalCoins();
    static void FTotalCoins(int value);
    static int FTotalDiamonds();
    static void FTotalDiamonds(int value);
    static int FTotalTickets();
    static void FTotalTickets(int value);
    // Rewards go through these: the sum stops at INT_MAX instead of overflowing into a negative balance
    // (a reward of any size to a balance of any size). Amounts are gains (0 or more).
    static void FAddCoins(int amount);
    static void FAddDiamonds(int amount);
    static void FAddTickets(int amount);
    // a + b, held at INT_MAX and INT_MIN instead of overflowing.
    static int SaturatingAdd(int a, int b);
    static int FTotalEnergy();
    static void FTotalEnergy(int value);  // caps at mTotalEnergy
    static int FTotalPowerUpsUnlocked();  // of the first five power-ups
    static bool FPowerUpUnlocked();       // a booster unlock is due now
    static int FGetLevelTicketAvailable();  // first level with an uncollected ticket, or -1
    static int FRestaurantsUnlocked();

    // ---- operations ----
    static int FGetPowerUp(PowerUp powerUp);
    static void FAddPowerUp(PowerUp powerUp, int amount);
    static void FDeductPowerUp(PowerUp powerUp, int amount);
    static void FGiveUnlimitedEnergy(int minutes);
    static void FDailyTask(DailyTasksType type, int amount);
    static void FAddTicketDataToRestaurant(int levelNo);
    static void FAddStarDataToRestaurant(int levelNo);
    static int FStarsInRestaurant(Restaurant restaurant);

    // The restaurant holding 0-based level levelNo, or -1 for a level beyond the last restaurant.
    static int RestaurantOfLevel(int levelNo);
    // The pay of an item at an upgrade level (1..3), 0 when the table has no such entry.
    static int DishPay(TableDishes item, int level);
    // The price of the upgrade from `level` (1..2), 0 when the table has no such entry.
    static int DishUpgradeCost(TableDishes item, int level);

    // Back to the start-of-run state: authored tables empty, hand-over values at their defaults, no
    // subscribers, no menu hook, no bound record. For tests.
    static void ResetState();
};
