/*
 * Checks the cupcake box: its timed refill, buying cupcakes and storage with diamonds, and the
 * restaurant reward that unlocks it. The tests write level, stock, diamonds and due time straight
 * into mSave, shift the clock with Move, and then read the result through CupCakeStore, which
 * works on that same save. After time away FPageOpen comes first, then FRefillDue, and
 * FRefillCupCakes once a refill is due. Cases that share a test set the fields they depend on
 * again, because the save and the clock carry over from one to the next.
 */
#include "MetaFixture.h"
#include "game/data/meta/CupCakeStore.h"
#include "game/data/meta/NewRestaurantReward.h"
#include "game/data/meta/StoredTime.h"

namespace {
using CupCakeStoreTest = MetaTest;
constexpr int kCake = int(PowerUp::CupCake);

TEST_F(CupCakeStoreTest, OneRefillWhateverTheTimeAwayAndNoneBeforeItIsDue) {
    struct Case {
        const char* name;
        int level, stock;
        seconds away;
        bool due;
        int stockAfter;
        bool timerGoesOn;
    };
    // stock is the count before one cupcake is used from a full box, or the count to arrive at
    // otherwise. At level 3 with 2 in the box a refill adds 5 and gives 7, after a day and after a
    // week alike. At level 1 the 4 left become 5, which is full, so the timer stops.
    const Case cases[] = {
        {"closed 3 h 59 min", 1, 5, hours(3) + minutes(59), false, 4, true},
        {"closed 4 h", 1, 5, hours(4), true, 5, false},
        {"closed a day", 3, 2, days(1), true, 7, true},
        {"closed a week", 3, 2, days(7), true, 7, true},
        {"clock wound back", 1, 5, -days(1), false, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mSave = NewSave();
        SetLocal(kStart);
        mSave.mLevelCupCake = c.level;
        mSave.mPowerUpsAvailable[kCake] = c.stock;
        // Capacity() follows mLevelCupCake, so the level has to be set before this comparison. At
        // level 1 it is 5, which sends the level 1 cases down this branch.
        if (c.stock == CupCakeStore::Capacity()) {
            Modules::FDeductPowerUp(PowerUp::CupCake, 1);  // from a full box: the clock starts
        } else {
            // One more than wanted goes in and is used up again: 2 becomes 3, then 2. The box was
            // not full, so the due time is written by hand below instead of counting on the
            // deduction to start it.
            mSave.mPowerUpsAvailable[kCake] = c.stock + 1;
            Modules::FDeductPowerUp(PowerUp::CupCake, 1);
            mSave.mCupCakeTime = StoredTime::FromNow(CupCakeStore::kRefillSeconds);
        }
        Move(c.away);
        ASSERT_TRUE(CupCakeStore::FPageOpen());
        const int64_t left = CupCakeStore::SecondsToRefill();
        // Holds for the clock wound back as well: the stored due time is then more than a day
        // ahead, yet the countdown stays within one period.
        EXPECT_GE(left, 0);
        EXPECT_LE(left, CupCakeStore::kRefillSeconds);
        EXPECT_EQ(CupCakeStore::FRefillDue(), c.due);
        // Stays true when nothing is due, as the running period simply goes on. Otherwise
        // FRefillCupCakes answers, with false once the box is full.
        bool timer = true;
        if (CupCakeStore::FRefillDue()) timer = CupCakeStore::FRefillCupCakes();
        EXPECT_EQ(CupCakeStore::Stock(), c.stockAfter);
        EXPECT_EQ(timer, c.timerGoesOn);
        // Paid once: the next due time is a full period away.
        if (c.due && timer) { EXPECT_EQ(CupCakeStore::SecondsToRefill(), CupCakeStore::kRefillSeconds); }
        EXPECT_FALSE(CupCakeStore::FRefillDue());
    }
}

TEST_F(CupCakeStoreTest, GetBuysUpToTenAndUpdateRaisesTheStorage) {
    mSave.mLevelCupCake = 3;
    mSave.mPowerUpsAvailable[kCake] = 2;
    mSave.mTotalDiamonds = 40;
    ASSERT_TRUE(CupCakeStore::FGet());
    // Ten cupcakes cost 35 diamonds: 40 - 35 leaves 5, and the stock goes from 2 to 12.
    EXPECT_EQ(mSave.mTotalDiamonds, 5);
    EXPECT_EQ(CupCakeStore::Stock(), 12);
    EXPECT_EQ(CupCakeStore::SecondsToRefill(), CupCakeStore::kRefillSeconds);
    EXPECT_FALSE(CupCakeStore::FGet());  // 5 diamonds are not enough
    EXPECT_EQ(CupCakeStore::Stock(), 12);

    struct Case {
        int level, diamonds;
        bool bought;
        int levelAfter, diamondsAfter, capacityAfter;
    };
    // The step from level 1 costs 150, so 149 buys nothing and takes nothing. From level 5 it
    // costs 1200, leaving 800 of 2000. Level 6 is the last, and even 5000 diamonds stay untouched
    // there.
    const Case cases[] = {
        {1, 150, true, 2, 0, 10}, {1, 149, false, 1, 149, 5}, {5, 2000, true, 6, 800, 30},
        {6, 5000, false, 6, 5000, 30}, {0, 150, true, 2, 0, 10},  // a level 0 save reads as level 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        mSave.mLevelCupCake = c.level;
        mSave.mTotalDiamonds = c.diamonds;
        EXPECT_EQ(CupCakeStore::FUpdate(), c.bought);
        EXPECT_EQ(mSave.mLevelCupCake == 0 ? 1 : mSave.mLevelCupCake, c.levelAfter);
        EXPECT_EQ(mSave.mTotalDiamonds, c.diamondsAfter);
        EXPECT_EQ(CupCakeStore::Capacity(), c.capacityAfter);
    }
}

// A full box's stored due time is an old one: enlarging the box must not pay a refill for it.
TEST_F(CupCakeStoreTest, EnlargingAFullBoxStartsItsRefillPeriodThen) {
    struct Case {
        const char* name;
        int stock;
        int64_t dueInSeconds;  // the stored due time, from now
        int64_t leftAfter;     // seconds to the refill once enlarged
    };
    const Case cases[] = {
        {"full, its due time a day gone", 5, -24 * 3600, CupCakeStore::kRefillSeconds},
        {"full, its due time not yet come", 5, 3600, CupCakeStore::kRefillSeconds},
        {"not full: the running period goes on", 4, 3600, 3600},
    };
    // Level 1 holds 5, so a stock of 5 is full and 4 is not. The 150 diamonds pay for exactly one
    // enlargement, which leaves the stock as it was and restarts the period only for a full box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mSave.mLevelCupCake = 1;
        mSave.mPowerUpsAvailable[kCake] = c.stock;
        mSave.mCupCakeTime = StoredTime::FromNow(c.dueInSeconds);
        mSave.mTotalDiamonds = 150;
        ASSERT_TRUE(CupCakeStore::FUpdate());
        ASSERT_TRUE(CupCakeStore::FPageOpen());
        EXPECT_FALSE(CupCakeStore::FRefillDue());
        EXPECT_EQ(CupCakeStore::Stock(), c.stock);
        EXPECT_EQ(CupCakeStore::SecondsToRefill(), c.leftAfter);
    }
}

// A clock set back leaves the stored due time far ahead: the refill still comes one period later, not
// after the whole time the clock went back (the countdown sat at its full four hours meanwhile).
TEST_F(CupCakeStoreTest, AClockSetBackWaitsOnePeriodNotTheTimeItWentBack) {
    struct Case {
        const char* name;
        bool pageOpenDuringTheMove;
    };
    for (const Case& c : {Case{"set back while the game was closed", false}, Case{"set back with the page open", true}}) {
        SCOPED_TRACE(c.name);
        mSave = NewSave();
        SetLocal(kStart);
        mSave.mPowerUpsAvailable[kCake] = CupCakeStore::Capacity();
        Modules::FDeductPowerUp(PowerUp::CupCake, 1);  // due in four hours
        if (c.pageOpenDuringTheMove) {
            ASSERT_TRUE(CupCakeStore::FPageOpen());
        }
        // An hour on and a day back is 23 hours before the start, so the due time stored at four
        // hours lies 27 hours ahead. The countdown must still read four.
        Move(hours(1));
        Move(-days(1));
        if (c.pageOpenDuringTheMove) {
            // With the page already open there is no second FPageOpen after the move, so the wait
            // has to be shortened without one.
            EXPECT_FALSE(CupCakeStore::FRefillDue());
        } else {
            ASSERT_TRUE(CupCakeStore::FPageOpen());
        }
        EXPECT_EQ(CupCakeStore::SecondsToRefill(), CupCakeStore::kRefillSeconds);
        // One second short of the period is not due yet; the exact second is.
        Move(hours(4) - seconds(1));
        EXPECT_FALSE(CupCakeStore::FRefillDue());
        Move(seconds(1));
        EXPECT_TRUE(CupCakeStore::FRefillDue());
    }
}

TEST_F(CupCakeStoreTest, AMissingRefillTimeStartsAPeriodInsteadOfNeverComingDue) {
    mSave.mPowerUpsAvailable[kCake] = 1;
    mSave.mCupCakeTime.reset();  // a file from before the store had a clock
    ASSERT_TRUE(CupCakeStore::FPageOpen());
    EXPECT_EQ(CupCakeStore::SecondsToRefill(), CupCakeStore::kRefillSeconds);
    // The page is not opened again, so the period begun by FPageOpen must have been stored for
    // this to come due.
    Move(hours(4));
    EXPECT_TRUE(CupCakeStore::FRefillDue());
}

TEST_F(CupCakeStoreTest, OpeningTheBarbecueUnlocksTheCupcakeAndStartsItsClock) {
    EXPECT_FALSE(CupCakeStore::Unlocked());
    const auto& r = NewRestaurantReward::FGrant(Restaurant::BBQ);
    EXPECT_TRUE(CupCakeStore::Unlocked());
    EXPECT_EQ(mSave.mPowerUpsUnlocked[int(PowerUp::BigMagicPudding)], 1);
    EXPECT_EQ(CupCakeStore::SecondsToRefill(), CupCakeStore::kRefillSeconds);
    // The 2 is what the fixture's save starts with; the reward is added to it.
    EXPECT_EQ(mSave.mTotalDiamonds, 2 + r.mRewardDiamonds);
    EXPECT_EQ(CupCakeStore::Stock(), 5);  // 3 + 3 capped by the first storage level
    EXPECT_TRUE(mSave.mIsUnlimtedEnergy);

    // A fresh save, so the barbecue's unlock cannot carry over. The bakery rewards its own
    // power-up in full, on top of the 3 at the start, and leaves the cupcake locked.
    mSave = NewSave();
    const auto& bakery = NewRestaurantReward::FGrant(Restaurant::Bakery);
    EXPECT_FALSE(CupCakeStore::Unlocked());
    EXPECT_EQ(mSave.mPowerUpsAvailable[int(bakery.mPowerUp)], 3 + bakery.mRewardPowerUp);
}

}  // namespace
