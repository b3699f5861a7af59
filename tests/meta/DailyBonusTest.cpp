/*
 * Checks the daily bonus rules straight on the save record, with no page involved. A call of
 * FIsDailyBonus stands for entering the map: it grants a day when a full period has passed since
 * the stored grant time, and the tests then read the day, week and play-day counters left in
 * mSave. SetLocal and Move shift the clock between calls. SecondsToNext has to agree with the next
 * grant, and AddRewardDB pays for the day that mDailyBonusDay holds. The countdown text is tested
 * apart, since it needs no save.
 */
#include "MetaFixture.h"
#include "game/data/meta/DailyBonus.h"
#include "game/data/meta/StoredTime.h"

namespace {
using DailyBonusTest = MetaTest;
// Index of the play-day counter in mAchievementsCollectedData, so the list needs at least 20
// entries to hold it.
constexpr int kPlayDays = 19;

TEST_F(DailyBonusTest, NewSaveGrantsDayOneOnceAndCountsAPlayDay) {
    ASSERT_TRUE(DailyBonus::FIsDailyBonus());
    EXPECT_EQ(mSave.mDailyBonusDay, 1);
    EXPECT_EQ(mSave.mDailyBonusWeeks, 0);
    EXPECT_EQ(DailyBonus::DayNumber(0), 1);
    EXPECT_EQ(DailyBonus::CellState(0, false), DailyBonus::Cell::Today);
    EXPECT_EQ(DailyBonus::CellState(1, false), DailyBonus::Cell::Locked);
    // With the second argument true the same granted day reads as Past instead of Today.
    EXPECT_EQ(DailyBonus::CellState(0, true), DailyBonus::Cell::Past);
    EXPECT_EQ(mSave.mAchievementsCollectedData[kPlayDays], 1);
    // The next map entry in the same minute finds nothing due.
    EXPECT_FALSE(DailyBonus::FIsDailyBonus());
    EXPECT_EQ(mSave.mDailyBonusDay, 1);
}

// A record whose counters stop short of the play-day counter (written before it existed) grows to hold
// it rather than writing past its end.
TEST_F(DailyBonusTest, AShortCounterListGrowsToHoldThePlayDay) {
    // The value 7 marks the old counters: a grant that replaced the list instead of extending it
    // would show at index 2.
    mSave.mAchievementsCollectedData.assign(3, 7);
    ASSERT_TRUE(DailyBonus::FIsDailyBonus());
    ASSERT_GT(mSave.mAchievementsCollectedData.size(), size_t(kPlayDays));
    EXPECT_EQ(mSave.mAchievementsCollectedData[kPlayDays], 1);
    EXPECT_EQ(mSave.mAchievementsCollectedData[2], 7) << "the counters it had are kept";
}

TEST_F(DailyBonusTest, TimeAwayAndClockChangesAdvanceAtMostOneDay) {
    struct Case {
        const char* name;
        seconds away;
        bool due;
        int64_t countdownBefore;  // what the view mode showed just before the map entry
    };
    // The countdown is 24 h less the time away: after 3 h 59 min, 20 h 1 min remain, which is 20 *
    // 3600 + 60 s. A clock set back shows a full period and no more.
    const Case cases[] = {
        {"3 h 59 min", hours(3) + minutes(59), false, 20 * 3600 + 60},
        {"23 h 59 min 59 s", hours(23) + minutes(59) + seconds(59), false, 1},
        {"exactly a day", hours(24), true, 0},
        {"three days", days(3), true, 0},
        {"a week", days(7), true, 0},
        {"clock one hour back", -hours(1), false, 24 * 3600},
        {"clock three days back", -days(3), false, 24 * 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mSave = NewSave();
        SetLocal(kStart);
        ASSERT_TRUE(DailyBonus::FIsDailyBonus());
        // A copy taken before the clock moves, to compare with the stored time afterwards.
        const auto granted = mSave.mDailyBonusCollectedTime;
        Move(c.away);
        // Read before FIsDailyBonus, because a due grant starts the period again and the 0 would
        // be gone.
        EXPECT_EQ(DailyBonus::SecondsToNext(), c.countdownBefore);
        EXPECT_EQ(DailyBonus::FIsDailyBonus(), c.due);
        // Three days or a week away still lead to day 2: missed days are neither granted nor
        // skipped.
        EXPECT_EQ(mSave.mDailyBonusDay, c.due ? 2 : 1);
        EXPECT_EQ(mSave.mAchievementsCollectedData[kPlayDays], c.due ? 2 : 1);
        if (!c.due) { EXPECT_EQ(mSave.mDailyBonusCollectedTime, granted) << "a wound-back clock moved the grant"; }
        EXPECT_GE(DailyBonus::SecondsToNext(), 0);
        EXPECT_LE(DailyBonus::SecondsToNext(), DailyBonus::kPeriodSeconds);
    }
}

TEST_F(DailyBonusTest, WindingTheClockBackAndForthGrantsNothingTwice) {
    ASSERT_TRUE(DailyBonus::FIsDailyBonus());
    Move(-days(2));
    EXPECT_FALSE(DailyBonus::FIsDailyBonus());
    // Two days back and then 71 h forward make 23 h after the grant, one hour short.
    Move(days(2) + hours(23));  // back to the right time, 23 h after the grant
    EXPECT_FALSE(DailyBonus::FIsDailyBonus());
    Move(hours(1));
    EXPECT_TRUE(DailyBonus::FIsDailyBonus());
    EXPECT_EQ(mSave.mDailyBonusDay, 2);
}

TEST_F(DailyBonusTest, UnreadableGrantTimeCountsAsDueRatherThanLockingTheBonus) {
    mSave.mDailyBonusDay = 4;
    mSave.mDailyBonusCollectedTime = "not a time";
    EXPECT_EQ(DailyBonus::SecondsToNext(), 0);
    EXPECT_TRUE(DailyBonus::FIsDailyBonus());
    EXPECT_EQ(mSave.mDailyBonusDay, 5);
    // The new grant replaced the unreadable text with a time that can be read.
    EXPECT_TRUE(DailyBonus::HasGrantTime());
}

TEST_F(DailyBonusTest, TheSeventhDayWrapsIntoTheNextWeekWhoseCaptionsCountOn) {
    mSave.mDailyBonusDay = 7;
    mSave.mDailyBonusWeeks = 1;
    mSave.mDailyBonusCollectedTime = StoredTime::FromNow(-25 * 3600);
    ASSERT_TRUE(DailyBonus::FIsDailyBonus());
    EXPECT_EQ(mSave.mDailyBonusDay, 1);
    EXPECT_EQ(mSave.mDailyBonusWeeks, 2);
    // Two finished weeks are 14 days, so the first cell reads 15 and the last 21.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(DailyBonus::DayNumber(i), 15 + i);
}

TEST_F(DailyBonusTest, CollectPaysTheDaysCurrencyAndTheVideoDoublesIt) {
    struct Case {
        int day;
        bool isDouble;
        int coins, diamonds;
        const char* toast;
    };
    // The sums start from a new save's 250 coins and 2 diamonds; doubling applies to the day's
    // reward alone.
    const Case cases[] = {
        {1, false, 250 + 50, 2, "50 Coins Added Successfully"},
        {1, true, 250 + 100, 2, "100 Coins Added Successfully"},
        {3, false, 250, 2 + 2, "2 Diamonds Added Successfully"},
        {7, true, 250, 2 + 10, "10 Diamonds Added Successfully"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        mSave = NewSave();
        mSave.mDailyBonusDay = c.day;
        EXPECT_EQ(DailyBonus::AddRewardDB(c.isDouble), c.toast);
        EXPECT_EQ(mSave.mTotalCoins, c.coins);
        EXPECT_EQ(mSave.mTotalDiamonds, c.diamonds);
    }
    mSave = NewSave();  // no day granted yet: nothing to pay
    EXPECT_EQ(DailyBonus::AddRewardDB(false), "");
    EXPECT_EQ(mSave.mTotalCoins, 250);
}

TEST(StoredTimeCountdown, TwoDigitFieldsOfWholeHours) {
    EXPECT_EQ(StoredTime::Countdown(0), "00:00:00");
    EXPECT_EQ(StoredTime::Countdown(3600 + 2 * 60 + 3), "01:02:03");
    // The hours field does not roll over into days, and a negative rest shows as zero.
    EXPECT_EQ(StoredTime::Countdown(24 * 3600), "24:00:00");
    EXPECT_EQ(StoredTime::Countdown(-5), "00:00:00");
}

}  // namespace
