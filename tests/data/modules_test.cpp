// The economy rules of the game-state store, on a save record bound the way the save component binds
// its own.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "game/data/Modules.h"
#include "game/data/meta/DailyBonus.h"

namespace {

// A record shaped like one after the save component's list extension: every list at full length.
SaveData PlayedRecord() {
    // Tests rewrite single fields of this record, so a short list in a test is there on purpose
    // and not left over from the setup.
    SaveData s;
    s.mRestaurantsUnlocked = {1, 0, 0, 0, 0, 0};
    s.mTableItemsLevel.assign(112, 1);
    // Entries 6 and 7 are set from the start, so a count of unlocked boosters has to leave them
    // out.
    s.mPowerUpsUnlocked = {0, 0, 0, 0, 0, 0, 1, 1, 0};
    s.mPowerUpsAvailable.assign(9, 3);
    s.mSubLevelCompleted.assign(200, 0);
    s.mDailyTasks.assign(12, 0);
    s.mTicketsCollectedInEachRestaurant.assign(6, 0);
    s.mStarsEarnedInEachRestaurant.assign(6, 0);
    // A box at level 1 holds 5 cupcakes and one at level 2 holds 10; the cupcake tests set the
    // level they need.
    s.mLevelCupCake = 1;
    return s;
}

// Binds a record the test owns, so a test can set a field directly and then read the effect of a
// rule from the same field. The event counter and the fixed clock make the number of notifications
// and the stored times exact.
class ModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before the binding and the subscription, so that both are made on
        // a store that holds nothing from an earlier test.
        Modules::ResetState();
        mSave = PlayedRecord();
        Modules::BindSaveData(&mSave);
        mEvents = 0;
        Modules::EUpdateTextData.Subscribe([this] { ++mEvents; });
        // Expected times below are worked out from this moment, 11:19:33 in the morning local
        // time.
        Clock::SetFake(Clock::FromLocal({2026, 12, 23, 11, 19, 33}));
    }
    void TearDown() override {
        Clock::ClearFake();
        // The store holds a pointer to mSave and a callback that captures this fixture, so it is
        // reset while both still exist.
        Modules::ResetState();
    }

    SaveData mSave;
    int mEvents = 0;
};

TEST_F(ModulesTest, CurrencySettersStoreAnyValueAndRaiseTheEvent) {
    struct Case {
        const char* name;
        // Setter and getter share one name; the types of these two fields pick the overload when
        // the table below takes the address twice.
        void (*set)(int);
        int (*get)();
        int32_t SaveData::*field;
    };
    const Case cases[] = {
        {"coins", &Modules::FTotalCoins, &Modules::FTotalCoins, &SaveData::mTotalCoins},
        {"diamonds", &Modules::FTotalDiamonds, &Modules::FTotalDiamonds, &SaveData::mTotalDiamonds},
        {"tickets", &Modules::FTotalTickets, &Modules::FTotalTickets, &SaveData::mTotalTickets},
    };
    for (const Case& c : cases) {
        for (int value : {250, 0, -40, 2000000000}) {
            // The counter runs on across all cases, so each call is checked against the value just
            // before it.
            const int before = mEvents;
            c.set(value);
            EXPECT_EQ(mSave.*(c.field), value) << c.name;  // no bound either way
            EXPECT_EQ(c.get(), value) << c.name;
            EXPECT_EQ(mEvents, before + 1) << c.name;
        }
    }
}

// Every gain stops at INT_MAX: a reward to a balance near the top, or one of any size, never wraps to
// a negative balance (signed overflow, undefined) in any of the places gains are added.
TEST_F(ModulesTest, GainsStopAtTheLargestBalanceInsteadOfOverflowing) {
    constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        void (*add)(int);
        int32_t SaveData::*field;
    };
    const Case cases[] = {
        {"coins", &Modules::FAddCoins, &SaveData::mTotalCoins},
        {"diamonds", &Modules::FAddDiamonds, &SaveData::mTotalDiamonds},
        {"tickets", &Modules::FAddTickets, &SaveData::mTotalTickets},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mSave.*c.field = 250;
        c.add(50);
        EXPECT_EQ(mSave.*c.field, 300);
        for (int amount : {1, 5, 1000, kTop}) {
            // With 3 left below the top, adding 1 gives kTop - 2, while adding 5 would pass the
            // top by 2 and has to stop there.
            mSave.*c.field = kTop - 3;
            const int before = mEvents;
            c.add(amount);
            // The expected sum is formed in 64 bits, because in int it would overflow just as the
            // tested code must not.
            EXPECT_EQ(mSave.*c.field, std::min<int64_t>(int64_t(kTop) - 3 + amount, kTop)) << amount;
            EXPECT_EQ(mEvents, before + 1);
        }
    }
    // The day's bonus pays through the same sum (doubled, too).
    mSave.mDailyBonusDay = 1;
    mSave.mTotalCoins = kTop - 10;
    mSave.mTotalDiamonds = kTop - 10;
    DailyBonus::AddRewardDB(true);
    // Either currency may be the one that is paid. Both start 10 below the top, so the doubled
    // reward needs at least 10 to reach it.
    EXPECT_TRUE(mSave.mTotalCoins == kTop || mSave.mTotalDiamonds == kTop);
    EXPECT_GT(mSave.mTotalCoins, 0);
    EXPECT_GT(mSave.mTotalDiamonds, 0);

    // Stocks, task progress and the per-restaurant tallies.
    mSave.mPowerUpsAvailable[ToInt(PowerUp::MoreTime)] = kTop - 1;
    Modules::FAddPowerUp(PowerUp::MoreTime, 3);
    EXPECT_EQ(mSave.mPowerUpsAvailable[ToInt(PowerUp::MoreTime)], kTop);
    // Progress counts only for an activated task; without this line the call below would leave the
    // entry at kTop - 1.
    Modules::mDailyTasksActivated = {DailyTasksType::EarnCoins};
    mSave.mDailyTasks[ToInt(DailyTasksType::EarnCoins)] = kTop - 1;
    Modules::FDailyTask(DailyTasksType::EarnCoins, 500);
    EXPECT_EQ(mSave.mDailyTasks[ToInt(DailyTasksType::EarnCoins)], kTop);
    mSave.mTicketsCollectedInEachRestaurant[0] = kTop;
    mSave.mStarsEarnedInEachRestaurant[0] = kTop;
    Modules::FAddTicketDataToRestaurant(0);
    Modules::FAddStarDataToRestaurant(0);
    EXPECT_EQ(mSave.mTicketsCollectedInEachRestaurant[0], kTop);
    EXPECT_EQ(mSave.mStarsEarnedInEachRestaurant[0], kTop);
    // The sum also stops at the lower end: the smallest int plus -1 stays the smallest int.
    EXPECT_EQ(Modules::SaturatingAdd(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

TEST_F(ModulesTest, EnergyIsCappedAtFiveAndTellsTheMenuOnlyAtTheCap) {
    int menuCalls = 0;
    Modules::mMenuEnergyFullHook = [&] { ++menuCalls; };

    Modules::FTotalEnergy(7);
    EXPECT_EQ(mSave.mTotalEnergy, 5);
    EXPECT_EQ(menuCalls, 1);
    EXPECT_EQ(mEvents, 1);

    // Energy is already 5 here, and the menu is told again: the hook follows from the value
    // reaching the cap, not from a change.
    Modules::FTotalEnergy(5);
    EXPECT_EQ(menuCalls, 2);

    Modules::FTotalEnergy(4);
    EXPECT_EQ(mSave.mTotalEnergy, 4);
    Modules::FTotalEnergy(-1);  // no lower bound
    EXPECT_EQ(mSave.mTotalEnergy, -1);
    EXPECT_EQ(menuCalls, 2);
    // Four calls to the setter raise four events, whether or not the value was capped or the menu
    // told.
    EXPECT_EQ(mEvents, 4);
}

// No hook is set here, so reaching the cap must not depend on one being there to call.
TEST_F(ModulesTest, EnergyCapWithoutAMenuStillStoresAndRaises) {
    Modules::FTotalEnergy(9);
    EXPECT_EQ(Modules::FTotalEnergy(), 5);
    EXPECT_EQ(mEvents, 1);
}

TEST_F(ModulesTest, MenuHookMayClearItselfWhileCalled) {
    int calls = 0;
    Modules::mMenuEnergyFullHook = [&] {
        // The count is raised before the hook is cleared, since clearing it may destroy this
        // lambda along with its captured reference.
        ++calls;
        Modules::mMenuEnergyFullHook = nullptr;
    };
    Modules::FTotalEnergy(6);
    // This call reaches the cap again but finds no hook, so the count stays at 1.
    Modules::FTotalEnergy(6);
    EXPECT_EQ(calls, 1);
}

TEST_F(ModulesTest, CupCakesAreCappedByTheBoxLevel) {
    mSave.mLevelCupCake = 2;
    mSave.mPowerUpsAvailable[ToInt(PowerUp::CupCake)] = 3;
    // 3 + 20 would be 23; the level 2 box cuts it to 10.
    Modules::FAddPowerUp(PowerUp::CupCake, 20);
    EXPECT_EQ(Modules::FGetPowerUp(PowerUp::CupCake), 10);
    EXPECT_EQ(mEvents, 1);

    // Other power-ups have no cap.
    Modules::FAddPowerUp(PowerUp::DoublePay, 20);
    EXPECT_EQ(Modules::FGetPowerUp(PowerUp::DoublePay), 23);
}

TEST_F(ModulesTest, TakingTheFirstCupCakeFromAFullBoxStartsTheRefillClock) {
    mSave.mLevelCupCake = 2;
    mSave.mPowerUpsAvailable[ToInt(PowerUp::CupCake)] = 10;
    Modules::FDeductPowerUp(PowerUp::CupCake, 1);
    EXPECT_EQ(Modules::FGetPowerUp(PowerUp::CupCake), 9);
    // Stops the test here if no time was stored, because the next line dereferences the optional.
    ASSERT_TRUE(mSave.mCupCakeTime.has_value());
    EXPECT_EQ(*mSave.mCupCakeTime, "12/23/2026 3:19:33 PM");  // four hours on

    // It is now 11:49:33, so a clock started anew by the second deduction would show 3:49:33 PM.
    // The box holds 9 of 10 and is no longer full, so the first time has to stand.
    Clock::Advance(std::chrono::minutes(30));
    Modules::FDeductPowerUp(PowerUp::CupCake, 1);
    EXPECT_EQ(Modules::FGetPowerUp(PowerUp::CupCake), 8);
    EXPECT_EQ(*mSave.mCupCakeTime, "12/23/2026 3:19:33 PM");  // not moved
    EXPECT_EQ(mEvents, 2);
}

TEST_F(ModulesTest, DeductingAnotherPowerUpLeavesTheCupCakeClockAlone) {
    mSave.mLevelCupCake = 1;
    mSave.mPowerUpsAvailable[ToInt(PowerUp::NoOverCook)] = 5;  // equals the cupcake cap, but is not cupcakes
    Modules::FDeductPowerUp(PowerUp::NoOverCook, 2);
    EXPECT_EQ(Modules::FGetPowerUp(PowerUp::NoOverCook), 3);
    EXPECT_FALSE(mSave.mCupCakeTime.has_value());
}

TEST_F(ModulesTest, UnlimitedEnergyFillsEnergyAndStoresItsEnd) {
    mSave.mTotalEnergy = 1;
    // The argument is in minutes: 11:19:33 plus 90 minutes is 12:49:33 PM.
    Modules::FGiveUnlimitedEnergy(90);
    EXPECT_EQ(mSave.mTotalEnergy, 5);
    EXPECT_TRUE(mSave.mIsUnlimtedEnergy);
    EXPECT_EQ(mSave.mEnergyUnlimitedTime, std::optional<std::string>("12/23/2026 12:49:33 PM"));
}

TEST_F(ModulesTest, RestaurantOfALevel) {
    const struct {
        int level;
        int restaurant;
    } cases[] = {{0, 0},  {14, 0},  {15, 1},  {30, 1},  {39, 1},  {40, 2},  {45, 2},  {79, 2},
                 {80, 3}, {119, 3}, {120, 4}, {159, 4}, {160, 5}, {199, 5}, {200, -1}, {-1, -1}};
    // The cases sit on both sides of each border: restaurants begin at levels 0, 15, 40, 80, 120
    // and 160, counted from zero, and anything outside 0 to 199 gives -1.
    for (const auto& c : cases) EXPECT_EQ(Modules::RestaurantOfLevel(c.level), c.restaurant) << c.level;

    Modules::FAddStarDataToRestaurant(30);
    Modules::FAddStarDataToRestaurant(45);
    Modules::FAddStarDataToRestaurant(199);
    Modules::FAddStarDataToRestaurant(200);  // beyond the last restaurant: counts nowhere
    // Level 30 counts for restaurant 1, level 45 for restaurant 2 and level 199 for restaurant 5.
    EXPECT_EQ(mSave.mStarsEarnedInEachRestaurant, (std::vector<int32_t>{0, 1, 1, 0, 0, 1}));

    Modules::FAddTicketDataToRestaurant(14);
    Modules::FAddTicketDataToRestaurant(15);
    Modules::FAddTicketDataToRestaurant(15);
    // Level 15 was passed twice and counts twice; the tally does not check for repeats.
    EXPECT_EQ(mSave.mTicketsCollectedInEachRestaurant, (std::vector<int32_t>{1, 2, 0, 0, 0, 0}));
}

TEST_F(ModulesTest, StarsInRestaurant) {
    // Three stars per level: 15 levels give 45, 25 give 75 and 40 give 120.
    EXPECT_EQ(Modules::FStarsInRestaurant(Restaurant::Burger), 45);
    EXPECT_EQ(Modules::FStarsInRestaurant(Restaurant::BBQ), 75);
    EXPECT_EQ(Modules::FStarsInRestaurant(Restaurant::SeaFood), 120);
    int total = 0;
    for (int r = 0; r < Modules::mTotalRestaurants; ++r) total += Modules::FStarsInRestaurant(static_cast<Restaurant>(r));
    // Ties the per-restaurant numbers to the totals: 45 + 75 + 4 * 120 = 600, so a changed level
    // border has to keep this sum.
    EXPECT_EQ(total, Modules::mTotalLevels * Modules::mSubLevelsInEachLevel);
}

TEST_F(ModulesTest, DailyTasksCountOnlyWhenActivated) {
    Modules::FDailyTask(DailyTasksType::EarnCoins, 120);
    EXPECT_EQ(mSave.mDailyTasks[ToInt(DailyTasksType::EarnCoins)], 0);

    Modules::mDailyTasksActivated = {DailyTasksType::EarnCoins};
    Modules::FDailyTask(DailyTasksType::EarnCoins, 120);
    Modules::FDailyTask(DailyTasksType::EarnCoins, 5);
    // GetLikes is not in the activated list, so this progress is dropped while EarnCoins adds up
    // to 125.
    Modules::FDailyTask(DailyTasksType::GetLikes, 1);
    EXPECT_EQ(mSave.mDailyTasks[ToInt(DailyTasksType::EarnCoins)], 125);
    EXPECT_EQ(mSave.mDailyTasks[ToInt(DailyTasksType::GetLikes)], 0);
}

TEST_F(ModulesTest, PowerUpUnlockIsDueAtTheAuthoredLevelOfTheNextBooster) {
    // The number of boosters already taken among the first five picks the entry to wait for, and
    // the completed levels must equal it exactly. With four taken that is entry 4, so the unlock
    // is due at 13.
    Modules::mPowerUpUnlockLevels = {2, 4, 7, 10, 13, 15, 0, 0, 15};
    const struct {
        std::vector<int32_t> unlocked;
        int levelsCompleted;
        bool due;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 1, 1, 0}, 2, true},    // first booster at 2
        {{0, 0, 0, 0, 0, 0, 1, 1, 0}, 3, false},
        {{1, 0, 0, 0, 0, 0, 1, 1, 0}, 2, false},   // first taken: the next waits for 4
        {{1, 0, 0, 0, 0, 0, 1, 1, 0}, 4, true},
        {{1, 1, 1, 1, 0, 1, 1, 1, 1}, 13, true},   // the second-restaurant unlocks do not count
        {{1, 1, 1, 1, 1, 0, 1, 1, 0}, 13, false},  // all five: never again
        {{1, 1, 1, 1, 1, 0, 1, 1, 0}, 15, false},
    };
    for (const auto& c : cases) {
        mSave.mPowerUpsUnlocked = c.unlocked;
        mSave.mLevelsCompleted = c.levelsCompleted;
        EXPECT_EQ(Modules::FPowerUpUnlocked(), c.due) << "levels " << c.levelsCompleted;
    }
    mSave.mPowerUpsUnlocked = {1, 1, 1, 1, 0, 1, 1, 1, 1};
    // Eight flags are set, but only the four among the first five entries count.
    EXPECT_EQ(Modules::FTotalPowerUpsUnlocked(), 4);
}

// With an empty table there is no entry to compare against, and 0 completed levels must not pass
// for a match.
TEST_F(ModulesTest, PowerUpUnlockWithoutAuthoredLevelsIsNeverDue) {
    mSave.mLevelsCompleted = 0;
    EXPECT_FALSE(Modules::FPowerUpUnlocked());
}

TEST_F(ModulesTest, FirstLevelWithAnUncollectedTicket) {
    auto level = [](std::vector<RewardType> rewards) {
        LevelData l;
        for (RewardType r : rewards) {
            SubLevelData s;
            s.mRewardType = r;
            l.mSubLevelData.push_back(s);
        }
        return l;
    };
    EXPECT_EQ(Modules::FGetLevelTicketAvailable(), -1);  // no levels loaded

    // Tickets lie at 2_2, 4_1 and 4_2. These keys count from one, while the returned level index
    // counts from zero, so level 2 is returned as 1.
    Modules::mLevelData = {level({RewardType::None, RewardType::None, RewardType::Diamond}),
                           level({RewardType::None, RewardType::Ticket, RewardType::None}),
                           level({RewardType::None, RewardType::None, RewardType::None}),
                           level({RewardType::Ticket, RewardType::Ticket, RewardType::None})};
    EXPECT_EQ(Modules::FGetLevelTicketAvailable(), 1);

    mSave.mTicketCollectedLevels = {"2_2"};
    EXPECT_EQ(Modules::FGetLevelTicketAvailable(), 3);

    mSave.mTicketCollectedLevels = {"2_2", "4_1"};
    EXPECT_EQ(Modules::FGetLevelTicketAvailable(), 3);  // 4_2 still open

    // The keys are out of order here to show that only their presence matters.
    mSave.mTicketCollectedLevels = {"4_2", "2_2", "4_1"};
    EXPECT_EQ(Modules::FGetLevelTicketAvailable(), -1);

    mSave.mTicketCollectedLevels = {"2_1", "4_1", "4_2"};  // a key of the wrong sub-level does not count
    EXPECT_EQ(Modules::FGetLevelTicketAvailable(), 1);
}

TEST_F(ModulesTest, RestaurantsUnlockedCountsFlagsOfOne) {
    mSave.mRestaurantsUnlocked = {1, 1, 0, 1, 0, 0};
    EXPECT_EQ(Modules::FRestaurantsUnlocked(), 3);
}

TEST_F(ModulesTest, PayTablesAreKeyedByTheDecimalValue) {
    Modules::mDishPay["13"] = {5, 7, 9};
    Modules::mDishUpgradeCost["13"] = {100, 250};
    EXPECT_EQ(Modules::DishKey(TableDishes::BurgerShopFries), "13");
    // Dish levels count from one: level 2 reads the second entry, 7. A level past the end or a
    // dish without a table gives 0 below.
    EXPECT_EQ(Modules::DishPay(TableDishes::BurgerShopFries, 2), 7);
    EXPECT_EQ(Modules::DishUpgradeCost(TableDishes::BurgerShopFries, 1), 100);
    EXPECT_EQ(Modules::DishPay(TableDishes::BurgerShopFries, 4), 0);
    EXPECT_EQ(Modules::DishPay(TableDishes::BurgerShopCokes, 1), 0);
    // Takes indexes from zero and builds the one-based key, in the form the collected tickets are
    // stored in.
    EXPECT_EQ(Modules::SubLevelKey(3, 1), "4_2");
}

TEST_F(ModulesTest, ShortSavedListsGrowInsteadOfBeingOverrun) {
    mSave.mPowerUpsAvailable = {1};
    mSave.mDailyTasks.clear();
    EXPECT_EQ(Modules::FGetPowerUp(PowerUp::CupCake), 0);
    Modules::FAddPowerUp(PowerUp::MoreTime, 2);
    // The list grows only as far as the entry needed, to 8 rather than the full 9.
    EXPECT_EQ(mSave.mPowerUpsAvailable.size(), 8u);
    EXPECT_EQ(Modules::FGetPowerUp(PowerUp::MoreTime), 2);
    Modules::mDailyTasksActivated = {DailyTasksType::UseBoosts};
    Modules::FDailyTask(DailyTasksType::UseBoosts, 1);
    // Checked access makes a list that did not grow to 12 entries fail with an exception instead
    // of reading past its end.
    EXPECT_EQ(mSave.mDailyTasks.at(11), 1);
}

// Does not use the fixture, since its setup would bind a record before the first call.
TEST(ModulesUnbound, RulesWorkOnAScratchRecordWhenNoSaveComponentExists) {
    Modules::ResetState();
    Modules::FTotalCoins(10);
    EXPECT_EQ(Modules::FTotalCoins(), 10);
    SaveData mine;
    Modules::BindSaveData(&mine);
    // Binding switches to the new record as it is; the 10 coins of the scratch record are not
    // carried over.
    EXPECT_EQ(Modules::FTotalCoins(), 0);
    // Lets go of the pointer to the local record before that record goes out of scope.
    Modules::ResetState();
}

}  // namespace
