/*
 * Applies the rules for reading and changing the player's progress and looks up values in the
 * authored tables. Progress is reached through Save(), which picks the record, so the other
 * methods need no check for a missing one. Changes to coins, diamonds, tickets, energy and
 * power-up stock are written first and then announced through EUpdateTextData, so a listener reads
 * the new value. While the tables are empty, lookups in them answer 0, false or -1. ResetState
 * clears the run-wide state and lets go of the bound record without changing it.
 */
#include "game/data/Modules.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "game/data/SaveDataHandler.h"
#include "game/data/meta/DailyTaskBoard.h"
#include "platform/AppInfo.h"
#include "platform/DateTimeText.h"

namespace {

// Not owned: whoever binds a record must keep it alive until another one, or null, is bound.
SaveData* gBoundRecord = nullptr;

// Stands in when no save component has bound its record: keeps the rules usable (and crash-free) in a
// scene run on its own. Never written anywhere.
SaveData& ScratchRecord() {
    static SaveData record;
    return record;
}

// A saved list entry by enumeration value. The save component extends every list to its full length
// at load; a record that somehow missed that (a scratch record, a hand-edited save) grows here instead
// of being indexed out of range.
int32_t& Entry(std::vector<int32_t>& list, int index) {
    // Target for writes with a negative index. It is zeroed on each such call so that an earlier
    // stray write is not read back.
    static int32_t discarded = 0;
    if (index < 0) {
        Log::Error("Modules: negative list index %d ignored", index);
        discarded = 0;
        return discarded;
    }
    // Index 5 in a list of three grows it to six, the new entries being 0. Growing can move the
    // elements, so a reference from an earlier call on the same list must not be kept.
    if (static_cast<size_t>(index) >= list.size()) list.resize(static_cast<size_t>(index) + 1, 0);
    return list[static_cast<size_t>(index)];
}

// Reading counterpart of Entry: a missing entry counts as 0 and the list is not grown.
int ReadEntry(const std::vector<int32_t>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

// Returns 0 for an unknown item as well as for an index outside its list, so a caller cannot tell
// either from an authored 0.
int ListEntry(const std::map<std::string, std::vector<int>>& table, TableDishes item, int index) {
    auto it = table.find(Modules::DishKey(item));
    if (it == table.end() || index < 0 || static_cast<size_t>(index) >= it->second.size()) return 0;
    return it->second[static_cast<size_t>(index)];
}

}  // namespace

std::string Modules::mSaveDataPath() {
    return AppInfo::SaveDataPath();
}

void Modules::BindSaveData(SaveData* record) {
    gBoundRecord = record;
}

SaveData& Modules::Save() {
    if (gBoundRecord) return *gBoundRecord;
    // A handler that has not bound itself (yet) is still the owner of the record.
    if (SaveDataHandler* handler = SaveDataHandler::Instance()) return handler->mSaveData;
    // Save() runs on nearly every access, so the error is logged once per process rather than each
    // time.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Error("Modules: no save record bound; progress goes to a scratch record that is not saved");
    }
    return ScratchRecord();
}

int Modules::FTotalCoins() {
    return Save().mTotalCoins;
}

void Modules::FTotalCoins(int value) {
    Save().mTotalCoins = value;
    EUpdateTextData.Invoke();
}

int Modules::SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Two numbers of opposite sign cannot overflow, so the sign of b alone tells which limit was
    // passed: the largest int plus 1 stays the largest int, the smallest plus -1 stays the
    // smallest.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

void Modules::FAddCoins(int amount) { FTotalCoins(SaturatingAdd(FTotalCoins(), amount)); }
void Modules::FAddDiamonds(int amount) { FTotalDiamonds(SaturatingAdd(FTotalDiamonds(), amount)); }
void Modules::FAddTickets(int amount) { FTotalTickets(SaturatingAdd(FTotalTickets(), amount)); }

int Modules::FTotalDiamonds() {
    return Save().mTotalDiamonds;
}

void Modules::FTotalDiamonds(int value) {
    Save().mTotalDiamonds = value;
    EUpdateTextData.Invoke();
}

int Modules::FTotalTickets() {
    return Save().mTotalTickets;
}

void Modules::FTotalTickets(int value) {
    Save().mTotalTickets = value;
    EUpdateTextData.Invoke();
}

int Modules::FTotalEnergy() {
    return Save().mTotalEnergy;
}

void Modules::FTotalEnergy(int value) {
    SaveData& save = Save();
    save.mTotalEnergy = value;
    // Energy is capped here, so adding past the limit ends exactly on it. The hook runs whenever
    // the new value reaches the limit, even if energy was already full, and before the text event.
    if (save.mTotalEnergy >= mTotalEnergy) {
        save.mTotalEnergy = mTotalEnergy;
        // Copy first: the hook may clear itself (the menu going away).
        if (auto hook = mMenuEnergyFullHook) hook();
    }
    EUpdateTextData.Invoke();
}

int Modules::FTotalPowerUpsUnlocked() {
    const SaveData& save = Save();
    int n = 0;
    // Covers only the values 0 to 4; later power-ups do not count as unlocked here.
    for (int p = ToInt(PowerUp::NoOverCook); p <= ToInt(PowerUp::ComboExtender); ++p)
        if (ReadEntry(save.mPowerUpsUnlocked, p) == 1) ++n;
    return n;
}

bool Modules::FPowerUpUnlocked() {
    const int n = FTotalPowerUpsUnlocked();
    if (n > 4) return false;
    if (static_cast<size_t>(n) >= mPowerUpUnlockLevels.size()) return false;
    // The number already unlocked is also the index of the next one: with two unlocked, entry 2 is
    // compared. The test is for equality, so it holds only while the completed levels match that
    // entry exactly.
    return Save().mLevelsCompleted == mPowerUpUnlockLevels[static_cast<size_t>(n)];
}

int Modules::FGetLevelTicketAvailable() {
    const auto& collected = Save().mTicketCollectedLevels;
    for (size_t i = 0; i < mLevelData.size(); ++i) {
        const auto& subLevels = mLevelData[i].mSubLevelData;
        for (size_t j = 0; j < subLevels.size(); ++j) {
            if (subLevels[j].mRewardType != RewardType::Ticket) continue;
            // The key is built from zero-based indices and must have the same form as the entries
            // stored in mTicketCollectedLevels, or a collected ticket would be offered again.
            const std::string key = SubLevelKey(static_cast<int>(i), static_cast<int>(j));
            if (std::find(collected.begin(), collected.end(), key) == collected.end())
                return static_cast<int>(i);
        }
    }
    return -1;
}

int Modules::FRestaurantsUnlocked() {
    const auto& list = Save().mRestaurantsUnlocked;
    return static_cast<int>(std::count(list.begin(), list.end(), 1));
}

int Modules::FGetPowerUp(PowerUp powerUp) {
    return ReadEntry(Save().mPowerUpsAvailable, ToInt(powerUp));
}

void Modules::FAddPowerUp(PowerUp powerUp, int amount) {
    SaveData& save = Save();
    int32_t& stock = Entry(save.mPowerUpsAvailable, ToInt(powerUp));
    stock = SaturatingAdd(stock, amount);
    if (powerUp == PowerUp::CupCake) {
        // The cap grows with the box level: at level 2 with 3 cupcakes per level it would be 6,
        // and adding 4 to a stock of 5 would leave 6. Other power-ups have no cap but the int
        // range.
        const int cap = save.mLevelCupCake * mCupCakesCountInEachLevel;
        if (stock > cap) stock = cap;
    }
    EUpdateTextData.Invoke();
}

void Modules::FDeductPowerUp(PowerUp powerUp, int amount) {
    SaveData& save = Save();
    int32_t& stock = Entry(save.mPowerUpsAvailable, ToInt(powerUp));
    // Must be tested before the stock is reduced. Taking more from a box that is no longer full
    // leaves the running refill time alone.
    if (powerUp == PowerUp::CupCake && stock == save.mLevelCupCake * mCupCakesCountInEachLevel) {
        // Taking the first cupcake out of a full box starts the refill clock.
        save.mCupCakeTime = DateTimeText::FromNow(std::chrono::hours(mTimeRefillCupCake));
    }
    stock = SaturatingAdd(stock, -amount);
    EUpdateTextData.Invoke();
}

void Modules::FGiveUnlimitedEnergy(int minutes) {
    FTotalEnergy(mTotalEnergy);
    SaveData& save = Save();
    // Counted from now and written over any earlier end time, so two grants in a row do not add
    // up.
    save.mEnergyUnlimitedTime = DateTimeText::FromNow(std::chrono::minutes(minutes));
    save.mIsUnlimtedEnergy = true;
}

void Modules::FDailyTask(DailyTasksType type, int amount) {
    // Progress on a task type that is not active is dropped, not kept for later.
    if (std::find(mDailyTasksActivated.begin(), mDailyTasksActivated.end(), type) == mDailyTasksActivated.end())
        return;
    int32_t& progress = Entry(Save().mDailyTasks, ToInt(type));
    progress = SaturatingAdd(progress, amount);
    DailyTaskBoard::FCount(type, amount);
}

int Modules::RestaurantOfLevel(int levelNo) {
    int start = 0;
    for (int r = 0; r < mTotalRestaurants; ++r) {
        const int count = mLevelsInRestaurants[static_cast<size_t>(r)];
        // Each restaurant covers a half-open range: if the first two had 10 and 8 levels, level 9
        // would give 0, level 10 would give 1, and level 18 would fall to the third. A negative or
        // too large number gives -1.
        if (start <= levelNo && levelNo < start + count) return r;
        start += count;
    }
    return -1;
}

void Modules::FAddTicketDataToRestaurant(int levelNo) {
    const int r = RestaurantOfLevel(levelNo);
    if (r < 0) return;
    int32_t& tickets = Entry(Save().mTicketsCollectedInEachRestaurant, r);
    tickets = SaturatingAdd(tickets, 1);
}

void Modules::FAddStarDataToRestaurant(int levelNo) {
    const int r = RestaurantOfLevel(levelNo);
    if (r < 0) return;
    int32_t& stars = Entry(Save().mStarsEarnedInEachRestaurant, r);
    stars = SaturatingAdd(stars, 1);
}

int Modules::FStarsInRestaurant(Restaurant restaurant) {
    const int r = ToInt(restaurant);
    if (r < 0 || r >= mTotalRestaurants) return 0;
    // The total the level layout allows, not the stars earned, which are kept in the save record.
    return mSubLevelsInEachLevel * mLevelsInRestaurants[static_cast<size_t>(r)];
}

int Modules::DishPay(TableDishes item, int level) {
    return ListEntry(mDishPay, item, level - 1);
}

int Modules::DishUpgradeCost(TableDishes item, int level) {
    // Levels start at 1 and the list at 0. With the two authored prices, level 2 reads the last
    // one and level 3 gives 0.
    return ListEntry(mDishUpgradeCost, item, level - 1);
}

void Modules::ResetState() {
    mLevelData.clear();
    // These two maps have to be emptied for a reload, since ApplyOnce uses emplace, which keeps an
    // existing entry.
    mDishPay.clear();
    mDishUpgradeCost.clear();
    mAchievementsData.clear();
    mAchievementsReward.clear();
    mDailyTasksData.clear();
    mPowerUpUnlockLevels.clear();
    mAvatarUnlockLevels.clear();
    mAvatarFrameUnlockLevels.clear();
    mDataLoaded = false;

    mLevelNoCurrent = 0;
    mLoadSceneName.clear();
    mOpenSpecialPageMenu = false;
    mOpenMenuPage = 0;
    mOpenLevelTarget = false;
    mInputLevelSelection = false;
    mPowerUpsSelected.clear();
    mFreePowerUpsSelected.clear();
    mTimerFreePowerUps = 0.0f;
    mPowerUpsAdded.clear();
    mConditionSecondChance = Condition::NoThrow;
    mTimerSpecialPowerUp = 0.0f;
    mIntroDescription.clear();
    mDiscardCount = 0;
    mItemSelected = TableDishes::BurgerShopBurgers;
    mItemName.clear();
    mItemUpgradeCost = 0;
    mItemPayCurrent = 0;
    mItemPayUpgrade = 0;
    mItemLevel = 0;
    mItemReachedMaxLevel = false;
    mUpgradeType = UpgradeType::KitchenWare;
    mUpgradeItemCondition.clear();
    mBoosterInfoTitle.clear();
    mBoosterInfoDescription.clear();
    mInfoPowerUp = PowerUp::NoOverCook;
    mRewardChestBox = 0;
    mTargetTicketsChestBox = 0;
    mRestaurantUnlocked = Restaurant::Burger;
    mShowRecommendedPowerUp = false;
    mRecommendedPowerUps.clear();
    mRefreshDailyTasks = false;
    mRewardPageReward = 1;
    mDailyTasksActivated.clear();

    // Listeners are dropped too, so anything that outlives the reset has to subscribe again.
    EUpdateTextData.Clear();
    ELevelResult.Clear();
    mMenuEnergyFullHook = nullptr;
    gBoundRecord = nullptr;
    // Clears progress gathered without a bound record, so it does not leak into the next run.
    ScratchRecord() = SaveData{};
}
