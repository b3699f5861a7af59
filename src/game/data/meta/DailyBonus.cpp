/*
 * Grants one day of a repeating seven-day week and pays it in a separate step. FIsDailyBonus tests
 * the stored grant time and calls SetDailyBonus, which advances the save and keeps the old values
 * in sUnpaid. After that either AddRewardDB pays and drops sUnpaid, or FWithdrawGrant writes the
 * old values back. The cell methods read the same mDailyBonusDay, which is 0 before the first
 * grant.
 */
#include "game/data/meta/DailyBonus.h"

#include <algorithm>

#include "game/data/Modules.h"
#include "game/data/meta/StoredTime.h"

namespace {
int TodayIndex() {
    // Keeps a save value outside 1..7 inside kWeek: 0 gives index 0 and 9 gives index 6.
    return std::clamp(Modules::Save().mDailyBonusDay - 1, 0, DailyBonus::kDays - 1);
}
}  // namespace

bool DailyBonus::FIsDailyBonus() {
    SaveData& save = Modules::Save();
    if (save.mDailyBonusDay != 0) {
        auto since = StoredTime::SecondsSince(save.mDailyBonusCollectedTime, "mDailyBonusCollectedTime");
        // A clock wound back reads a negative difference: not due, and the grant time stays put, so
        // winding it forward again cannot grant the same day twice. An unreadable grant time is treated
        // as long past, so the player is never locked out of the bonus.
        if (since && *since / kPeriodSeconds <= 0) return false;
    }
    SetDailyBonus();
    return true;
}

void DailyBonus::SetDailyBonus() {
    SaveData& save = Modules::Save();
    // Must be taken before the changes below: FWithdrawGrant copies it back as it is, which also
    // undoes a wrap from day 7 to day 1 and its extra week.
    sUnpaid = Before{save.mDailyBonusDay, save.mDailyBonusWeeks, save.mDailyBonusCollectedTime};
    save.mDailyBonusDay += 1;
    save.mDailyBonusCollectedTime = StoredTime::FromNow(0);
    if (save.mDailyBonusDay > kDays) {
        save.mDailyBonusDay = 1;
        save.mDailyBonusWeeks += 1;
    }
    auto& counts = save.mAchievementsCollectedData;
    const size_t playDays = static_cast<size_t>(ToInt(AchievementsTypes::PlayDays));
    if (counts.size() <= playDays) counts.resize(playDays + 1, 0);
    counts[playDays] += 1;
}

int64_t DailyBonus::SecondsToNext() {
    auto since = StoredTime::SecondsSince(Modules::Save().mDailyBonusCollectedTime, "mDailyBonusCollectedTime");
    if (!since) return 0;
    // A grant 90000 seconds ago gives 0, and one that reads 100 seconds ahead of the clock gives
    // 86400, not 86500.
    return std::clamp<int64_t>(kPeriodSeconds - *since, 0, kPeriodSeconds);
}

bool DailyBonus::HasGrantTime() {
    return StoredTime::Read(Modules::Save().mDailyBonusCollectedTime, "mDailyBonusCollectedTime").has_value();
}

int DailyBonus::DayNumber(int cell) {
    return cell + kDays * Modules::Save().mDailyBonusWeeks + 1;
}

DailyBonus::Cell DailyBonus::CellState(int cell, bool viewMode) {
    // With mDailyBonusDay 3, d is 2: cells 0 and 1 are past, 2 is today's and 3 to 6 are locked.
    // Before the first grant d is -1, which locks the whole week.
    const int d = Modules::Save().mDailyBonusDay - 1;
    if (cell > d) return Cell::Locked;
    if (viewMode || cell < d) return Cell::Past;
    return Cell::Today;
}

const DailyBonus::Day& DailyBonus::Today() {
    return kWeek[static_cast<size_t>(TodayIndex())];
}

std::string DailyBonus::AddRewardDB(bool isDouble) {
    // Before the first grant there is no day to pay.
    if (Modules::Save().mDailyBonusDay < 1) return {};
    // Dropped before paying, so that a later FWithdrawGrant cannot take back a paid day.
    sUnpaid.reset();
    const Day& day = Today();
    const int amount = day.mRewardAmount * (isDouble ? 2 : 1);
    if (day.mReward == Rewards::Diamonds) {
        Modules::FAddDiamonds(amount);
        return std::to_string(amount) + " Diamonds Added Successfully";
    }
    Modules::FAddCoins(amount);
    return std::to_string(amount) + " Coins Added Successfully";
}

void DailyBonus::FWithdrawGrant() {
    if (!sUnpaid) return;
    SaveData& save = Modules::Save();
    save.mDailyBonusDay = sUnpaid->mDay;
    save.mDailyBonusWeeks = sUnpaid->mWeeks;
    save.mDailyBonusCollectedTime = sUnpaid->mTime;
    auto& counts = save.mAchievementsCollectedData;
    const size_t playDays = static_cast<size_t>(ToInt(AchievementsTypes::PlayDays));
    if (playDays < counts.size() && counts[playDays] > 0) counts[playDays] -= 1;
    sUnpaid.reset();
}
