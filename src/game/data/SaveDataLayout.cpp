/*
 * Builds the constant table that ties each stored member name to its field in SaveData and to its
 * kind. Small constexpr helpers, one per kind, fill a row; Later marks a row that an older file
 * may lack. Readers get the table as a span and choose the one member pointer that matches mKind,
 * the others being null.
 */
#include "game/data/SaveDataLayout.h"

namespace {

using K = SaveDataMember::Kind;

// The helpers fill SaveDataMember by position, with nullptr for each pointer before their own, so
// the order of its fields must match these lists. Fields left out at the end take their defaults,
// which makes mAddedLater false.
constexpr SaveDataMember I(const char* n, int32_t SaveData::*f) { return {n, K::Int, f}; }
constexpr SaveDataMember F(const char* n, float SaveData::*f) { return {n, K::Float, nullptr, f}; }
constexpr SaveDataMember B(const char* n, bool SaveData::*f) { return {n, K::Bool, nullptr, nullptr, f}; }
constexpr SaveDataMember S(const char* n, std::optional<std::string> SaveData::*f) {
    return {n, K::String, nullptr, nullptr, nullptr, f};
}
constexpr SaveDataMember IL(const char* n, std::vector<int32_t> SaveData::*f) {
    return {n, K::IntList, nullptr, nullptr, nullptr, nullptr, f};
}
constexpr SaveDataMember SL(const char* n, SaveStringList SaveData::*f) {
    return {n, K::StringList, nullptr, nullptr, nullptr, nullptr, nullptr, f};
}

// Name and pointer come from the same token and can't drift apart, but renaming a field in
// SaveData also renames it in the stored form. A helper of the wrong kind does not compile, as the
// pointer types differ.
#define SD_MEMBER(kind, name) kind(#name, &SaveData::name)

constexpr SaveDataMember Later(SaveDataMember m) {
    m.mAddedLater = true;
    return m;
}

// Row order is file order, so a later member stands where the file has it, not necessarily at the
// end: mCupCakeTime sits among the strings.
const SaveDataMember kMembers[] = {
    SD_MEMBER(I, mTotalCoins),
    SD_MEMBER(I, mTotalDiamonds),
    SD_MEMBER(I, mLevelsCompleted),
    SD_MEMBER(I, mLanguageSelected),
    SD_MEMBER(I, mTotalEnergy),
    SD_MEMBER(I, mDailyBonusDay),
    SD_MEMBER(I, mDailyBonusWeeks),
    SD_MEMBER(I, mTotalTickets),
    SD_MEMBER(I, mLockersOpened),
    SD_MEMBER(I, mDiscardCount),
    SD_MEMBER(I, mAvatar),
    SD_MEMBER(I, mAvatarFrame),
    SD_MEMBER(I, mLevelCupCake),
    SD_MEMBER(I, mTasksReached),
    SD_MEMBER(F, mVolumeSound),
    SD_MEMBER(F, mVolumeMusic),
    SD_MEMBER(B, mVibrationStatus),
    SD_MEMBER(B, mIsFirstVisit),
    SD_MEMBER(B, mIsUnlimtedEnergy),
    SD_MEMBER(S, mEnergyRefillTime),
    SD_MEMBER(S, mEnergyUnlimitedTime),
    SD_MEMBER(S, mDailyBonusCollectedTime),
    SD_MEMBER(S, mSaleTime),
    SD_MEMBER(S, mStorePackTime),
    SD_MEMBER(S, mNameProfile),
    SD_MEMBER(S, mSaleCoinsTime),
    SD_MEMBER(S, mSaleDiamondsTime),
    SD_MEMBER(S, mDailyTaskTime),
    Later(SD_MEMBER(S, mCupCakeTime)),
    SD_MEMBER(IL, mRestaurantsUnlocked),
    SD_MEMBER(IL, mTableItemsLevel),
    SD_MEMBER(IL, mPowerUpsUnlocked),
    SD_MEMBER(IL, mPowerUpsAvailable),
    SD_MEMBER(IL, mSubLevelCompleted),
    SD_MEMBER(IL, mAchievements),
    SD_MEMBER(IL, mAchievementsCollectedData),
    SD_MEMBER(IL, mDailyTasks),
    SD_MEMBER(IL, mDailyTasksOnBoard),
    SD_MEMBER(IL, mDailyTasksActivated),
    SD_MEMBER(IL, mDailyTasksCollected),
    SD_MEMBER(IL, mAvatarsUnlocked),
    SD_MEMBER(IL, mAvatarsFramesUnlocked),
    SD_MEMBER(IL, mTicketsCollectedInEachRestaurant),
    SD_MEMBER(IL, mStarsEarnedInEachRestaurant),
    SD_MEMBER(SL, mIntroLevelsCompleted),
    SD_MEMBER(SL, mTicketCollectedLevels),
    Later(SD_MEMBER(B, mUpgradeIntroShown)),
    Later(SD_MEMBER(B, mDailyTaskGiftTaken)),
    Later(SD_MEMBER(IL, mDailyTasksProgress)),
    Later(SD_MEMBER(IL, mDailyTasksStarted)),
};

#undef SD_MEMBER

// Adding or dropping a row stops the build until this count is changed too.
static_assert(std::size(kMembers) == 50);

}  // namespace

// The span views a static array, so pointers to its rows stay valid for the whole run.
std::span<const SaveDataMember> SaveDataMembers() { return kMembers; }
