// Scoring and the end of a level: served orders, double pay, combo tips, penalties, the end check,
// the offers before failing, complete and fail.
#include "level/LevelFixture.h"

using namespace level_test;

namespace {
// Scoring is reached in two ways: ServeWhole and ServeAsTheyArrive work through real customers at
// the counter, while PayServed starts the pay sequence with no customer, so a test can choose the
// amount and the moment.
class ScoringTest : public LevelTest {
protected:
    // What a plate does on reaching the customer, for every dish of the order.
    static void ServeWhole(CustomerController* c) {
        // The slot is looked up first and marked as received before FOrderReceived runs. The items
        // are copied, so the argument does not refer to the customer's own list during that call.
        for (size_t i = 0; i < c->mDishesOrdered.size(); ++i) {
            const auto items = c->mDishesOrdered[i].mTableDishes;
            const int slot = c->DishServePoint(items);
            (*c->mCustomerOrder.mOrdersReceived)[slot] = true;
            c->FOrderReceived(items);
        }
    }
    // Runs `seconds`, serving every customer as soon as it waits at the counter; returns the record
    // index of every customer called meanwhile.
    std::vector<int> ServeAsTheyArrive(float seconds, const std::function<bool()>& stop = {}) {
        std::vector<int> called;
        // The count of customers called so far is also the index of the next record, so the value
        // before a change is the record just called: 5 turning into 6 logs record 5.
        int last = gm->mCustomersIn;
        for (int f = 0; f < int(seconds / kDt); ++f) {
            Engine::Step(kDt);
            if (gm->mCustomersIn != last) {
                called.push_back(last);
                last = gm->mCustomersIn;
            }
            // A customer already on its way out is skipped, so no order is served to it again.
            for (CustomerController* c : Waiting())
                if (!c->mLeaving) ServeWhole(c);
            // Checked after the frame's calls are logged and its customers served, so the frame
            // that meets the condition is complete. Running out of time returns just the same,
            // which is why callers assert the condition afterwards.
            if (stop && stop()) break;
        }
        return called;
    }
    // Only starts the sequence. The pay lands about half a second later, so frames must run before
    // mLevelPayment is read.
    void PayServed(int pay) { gm->StartSequence(gm->FOrderServed(pay, true)); }
};
}  // namespace

TEST_F(ScoringTest, ComboTipsAddToQuickServesOfACoinsLevel) {
    Modules::mDailyTasksActivated = {DailyTasksType::EarnTips};
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 500, Customers(20))));
    StartPlay();
    std::vector<int> progress, tips;
    for (int serve = 0; serve < 3; ++serve) {
        PayServed(20);
        // Just past the 0.5 s pay delay. With the 2.45 s below, serves are 3 s apart, inside the 5
        // s combo window, so the combo never lapses.
        RunFor(0.55f);
        progress.push_back(gm->mLevelPayment);
        tips.push_back(DailyTask(DailyTasksType::EarnTips));
        RunFor(2.45f);
    }
    // The third serve brings 28 instead of 20, a tip of 8. The daily task gains nothing from the
    // first serve, then the same 20 and 28 as the progress, which makes 48.
    EXPECT_EQ(progress, (std::vector<int>{20, 40, 68}));
    EXPECT_EQ(tips, (std::vector<int>{0, 20, 48}));
    EXPECT_EQ(ui->mBoosterCount, 3);
    EXPECT_EQ(ui->mTextCollected, "68/500");
    EXPECT_FLOAT_EQ(ui->mFillProgress, 68.0f / 500.0f);
}

TEST_F(ScoringTest, ComboCountsEveryNonZeroProgressStepAndEndsWithItsWindow) {
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Dishes, 500, Customers(20))));
    StartPlay();
    for (int i = 1; i <= 5; ++i) ui->FProgressData(float(i - 1), float(i));
    EXPECT_EQ(ui->mBoosterCount, 5);
    // The run from 1 to 5 passes each of these lengths once, so each achievement counts once.
    EXPECT_EQ(Achievement(AchievementsTypes::Achieve3Combo), 1);
    EXPECT_EQ(Achievement(AchievementsTypes::Achieve4Combo), 1);
    EXPECT_EQ(Achievement(AchievementsTypes::Achieve5Combo), 1);
    ui->FProgressData(5, 6);  // capped at five steps, counts five again
    EXPECT_EQ(ui->mBoosterCount, 5);
    EXPECT_EQ(Achievement(AchievementsTypes::Achieve5Combo), 2);

    // Without the reset the count would stay at its cap of five, and the next step could not be
    // seen.
    ui->FResetCombo();
    ui->FProgressData(6, 3);  // a deduction that leaves progress above 0 is a step
    EXPECT_EQ(ui->mBoosterCount, 1);
    ui->FProgressData(3, 0);  // one down to 0 is not
    EXPECT_EQ(ui->mBoosterCount, 1);

    // The window: 5 s after the last step, or 10 s with ComboExtender.
    for (bool extender : {false, true}) {
        SCOPED_TRACE(extender);
        Modules::mPowerUpsSelected.clear();
        if (extender) Modules::mPowerUpsSelected = {PowerUp::ComboExtender};
        // The selection changes after play has started, so it is applied again before the step
        // that opens the window.
        ui->FCallSelectedPowerUps();
        ui->FProgressData(0, 1);
        // Sampled at 4.9, 5.1 and 10.1 s after the step: both windows are open, then only the
        // extended one, then neither.
        RunFor(4.9f);
        EXPECT_TRUE(ui->mCheckBooster);
        RunFor(0.2f);
        EXPECT_EQ(ui->mCheckBooster, extender);
        RunFor(5.0f);
        EXPECT_FALSE(ui->mCheckBooster);
        EXPECT_EQ(ui->mBoosterCount, 0);
    }
}

TEST_F(ScoringTest, DoublePayDoublesAFullyServedCustomerForEveryTarget) {
    for (TargetType target : {TargetType::Coins, TargetType::Likes, TargetType::Dishes}) {
        SCOPED_TRACE(ToInt(target));
        // The fixture is rebuilt by hand for each target. The test framework's own SetUp and
        // TearDown surround the whole test, so the calls stay paired.
        TearDown();
        SetUp();
        LevelData level = MakeLevel(MakeSub(LevelType::Customers, target, 500, Customers(5)));
        level.mDefaultPower = {PowerUp::DoublePay};
        Build(level);
        StartPlay();
        PayServed(1);
        gm->StartSequence(gm->FOrderServed(7, false));  // a departure without the whole order pays nothing
        RunFor(0.6f);
        // 1 doubled is 2. Had the incomplete order paid as well, the total would be higher.
        EXPECT_EQ(gm->mLevelPayment, 2);
    }
}

TEST_F(ScoringTest, PenaltiesLowerCoinProgressOrAreKeptForTheCompletePage) {
    struct Case {
        TargetType target;
        int start;
        std::vector<int> penalties;
        int progress;
        // Stays 0 on a coins level, where the loss comes straight off the progress: 98 - 3 - 5 =
        // 90. Other targets keep their progress and add the penalties up, 3 + 5 = 8.
        int deducted;
    };
    const Case cases[] = {
        {TargetType::Coins, 98, {3, 5}, 90, 0},  // an angry departure, then a discarded plate
        {TargetType::Coins, 2, {5}, 0, 0},       // never below 0
        {TargetType::Likes, 4, {3}, 4, 3},
        {TargetType::Dishes, 4, {3, 5}, 4, 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(ToInt(k.target));
        TearDown();
        SetUp();
        Build(MakeLevel(MakeSub(LevelType::Customers, k.target, 100, Customers(5))));
        StartPlay();
        gm->mLevelPayment = k.start;
        for (int p : k.penalties) gm->FDeductPayment(p);
        EXPECT_EQ(gm->mLevelPayment, k.progress);
        EXPECT_EQ(gm->mCoinsToDeduct, k.deducted);
    }
}

TEST_F(ScoringTest, LastDepartureCompletesACustomersLevel) {
    struct Case {
        bool unlimitedEnergy;
        RewardType reward;
        int energy;
        int tickets;
    };
    const Case cases[] = {
        {false, RewardType::Ticket, 4, 1},
        {true, RewardType::Ticket, 3, 1},
        {false, RewardType::None, 4, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.unlimitedEnergy);
        TearDown();
        SetUp();
        mSave.mIsUnlimtedEnergy = k.unlimitedEnergy;
        SubLevelData sub = MakeSub(LevelType::Customers, TargetType::Dishes, 2, Customers(2));
        sub.mRewardType = k.reward;
        Build(MakeLevel(sub), 3);
        StartPlay();
        // Stops in the frame of the second departure, so the waits below are measured from there.
        ServeAsTheyArrive(30.0f, [&] { return gm->mCustomersOut == 2; });
        ASSERT_EQ(gm->mCustomersOut, 2);
        // Reaching the target does not end the level; the check 0.5 s after the last departure does.
        EXPECT_TRUE(gm->mIsPlay);
        RunFor(0.55f);
        EXPECT_FALSE(gm->mIsPlay);
        EXPECT_EQ(mSave.mTotalEnergy, k.energy);
        EXPECT_EQ(mSave.mTotalTickets, k.tickets);
        EXPECT_EQ(mSave.mTicketCollectedLevels,
                  k.tickets ? SaveStringList{"1_1"} : SaveStringList{});
        EXPECT_EQ(mSave.mTicketsCollectedInEachRestaurant[0], k.tickets);
        // The page is still absent 2.45 s after the departure and present at 2.65 s: 0.5 s for the
        // end check, then about 2 s more.
        RunFor(1.9f);
        EXPECT_FALSE(PageShown(PagesMain::LevelComplete));
        RunFor(0.2f);
        EXPECT_TRUE(PageShown(PagesMain::LevelComplete));
    }
}

TEST_F(ScoringTest, MoreCustomersCallsTheLastThreeRecordsAgain) {
    // Eight customers bring 8 dishes, far short of 100, so the last departure leads to the offer
    // and not to completion.
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Dishes, 100, Customers(8))), 3);
    StartPlay();
    ServeAsTheyArrive(120.0f, [&] { return PageShown(PagesMain::MoreCustomers); });
    ASSERT_TRUE(PageShown(PagesMain::MoreCustomers));
    EXPECT_TRUE(gm->mIsPlay) << "everyone has left; the offer does not pause";
    EXPECT_EQ(gm->mLevelPayment, 8);

    gm->FAddMoreCustomers(Modules::mNoOfMoreCustomers);
    // Both counters step back together, 8 - 3 = 5. Lowering only the calls would leave the
    // departures at 8 while three customers were still to come.
    EXPECT_EQ(gm->mCustomersIn, 5);
    EXPECT_EQ(gm->mCustomersOut, 5);
    // The log still holds the first offer, so the second one is recognised by a count of 2.
    std::vector<int> again = ServeAsTheyArrive(60.0f, [&] { return CountLog(Show(PagesMain::MoreCustomers)) == 2; });
    EXPECT_EQ(again, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(gm->mCustomersOut, 8);
    EXPECT_EQ(CountLog(Show(PagesMain::MoreCustomers)), 2) << "three more departures end the level again";
    // Progress carries over the offer: 8 + 3 = 11.
    EXPECT_EQ(gm->mLevelPayment, 11);
}

TEST_F(ScoringTest, MoreCustomersNeverCallsRecordsBeforeTheFirst) {
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Dishes, 100, Customers(2))), 3);
    StartPlay();
    ServeAsTheyArrive(60.0f, [&] { return PageShown(PagesMain::MoreCustomers); });
    ASSERT_TRUE(PageShown(PagesMain::MoreCustomers));
    gm->FAddMoreCustomers(3);
    // 2 - 3 would give -1, which is no record index, so both counters stop at 0 and the whole list
    // of two is played again.
    EXPECT_EQ(gm->mCustomersIn, 0);
    EXPECT_EQ(gm->mCustomersOut, 0);
    std::vector<int> again = ServeAsTheyArrive(40.0f, [&] { return gm->mCustomersOut == 2; });
    EXPECT_EQ(again, (std::vector<int>{0, 1}));
}

TEST_F(ScoringTest, EndCheckMissedDuringTheSecondChanceRunsWhenPlayResumes) {
    SubLevelData sub = MakeSub(LevelType::Customers, TargetType::Dishes, 1, Customers(1));
    sub.mCondition = {Condition::NoThrow};
    Build(MakeLevel(sub), 3);
    StartPlay();
    // Stops at the last departure, while the end check is still 0.5 s away, so the pause below
    // begins before it.
    ServeAsTheyArrive(10.0f, [&] { return gm->mCustomersOut == 1; });
    ASSERT_EQ(gm->mCustomersOut, 1);
    // A cooker's food is thrown while the last customer's pay is being counted.
    gm->FAskSecondChance(Condition::NoThrow);
    EXPECT_FALSE(gm->mIsPlay);
    EXPECT_EQ(Modules::mConditionSecondChance, Condition::NoThrow);
    gm->FAskSecondChance(Condition::NoBurning);  // a second breach while the page is open is ignored
    EXPECT_EQ(Modules::mConditionSecondChance, Condition::NoThrow);
    RunFor(1.0f);
    EXPECT_EQ(CountLog(Show(PagesMain::SecondChance)), 1);
    EXPECT_FALSE(gm->mLevelEnded) << "the check fell while paused";
    // Pay already on its way is counted even while play is paused.
    EXPECT_EQ(gm->mLevelPayment, 1);

    gm->FAddSecondChance();  // the player paid
    // True within the same call, before another frame runs. No further departure will come to
    // trigger the check, so without this the level would never end.
    EXPECT_TRUE(gm->mLevelEnded);
    EXPECT_FALSE(gm->mIsPlay);
    RunFor(2.1f);
    EXPECT_TRUE(PageShown(PagesMain::LevelComplete));
}

TEST_F(ScoringTest, NoAngryFailsOnceEvenWhenMoreCustomersRunOut) {
    SubLevelData sub = MakeSub(LevelType::Customers, TargetType::Coins, 100, Customers(3));
    sub.mCondition = {Condition::NoAngry};
    Build(MakeLevel(sub), 3);
    StartPlay();
    // Nobody is served, so the condition is broken three times and the last departure also brings
    // the end of the customer list. The fail page must still be asked for only once.
    RunFor(40.0f);  // every customer's patience runs out in turn
    EXPECT_TRUE(gm->mLevelEnded);
    EXPECT_EQ(CountLog(Show(PagesMain::LevelFail)), 1);
}
