// The level session: creation, start of play, customer pacing, the clock, pause and resume.
#include <algorithm>

#include "engine/Tween.h"
#include "level/LevelFixture.h"

using namespace level_test;

namespace {
class SessionTest : public LevelTest {};

// A station copy that records the start message.
class StartRecorder : public Component {
public:
    int mStarts = 0;
    void OnMessage(Message m) override {
        if (m == Message::FCallStart) ++mStarts;
    }
};
}  // namespace

TEST_F(SessionTest, LevelStartShowsHudThenCardAndStartsPlayWhenTheCardCloses) {
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(2))));
    Engine::Step(kDt);  // first frame: the level is built, the pages are only asked for
    EXPECT_TRUE(mPageLog.empty());
    EXPECT_FALSE(gm->mIsPlay);
    Engine::Step(kDt);
    ASSERT_GE(mPageLog.size(), 2u);
    EXPECT_EQ(mPageLog[0], Show(PagesMain::GamePlay));
    EXPECT_EQ(mPageLog[1], Show(PagesMain::LevelTarget));
    EXPECT_EQ(ui->mTextCustomers, "2");
    // The card presses Continue after 2 s and closes 0.6 s later; play starts at that close.
    RunFor(2.5f);
    EXPECT_FALSE(gm->mIsPlay);
    RunFor(0.2f);
    EXPECT_TRUE(gm->mIsPlay);
    EXPECT_FALSE(PageShown(PagesMain::LevelTarget));
}

TEST_F(SessionTest, FourCustomersInThreePlacesComeAtZeroTwoAndAHalfAndSevenAndAHalf) {
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(4))), 3);
    StartPlay();
    std::vector<double> calls = RecordCalls(14.0f);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NEAR(calls[0], 0.0, 0.03);
    EXPECT_NEAR(calls[1], 2.5, 0.03);
    EXPECT_NEAR(calls[2], 7.5, 0.03);
    // The sequence that checked at 12.5 s met a full room and ended: nothing more is pending.
    EXPECT_EQ(gm->RunningSequenceCount(), 0);

    // The fourth customer needs a place: a leaving customer holds its place until the exit, so it is
    // called only after the first exit.
    ASSERT_TRUE(RunUntil([&] { return gm->mCustomersIn == 4; }, 60.0f));
    EXPECT_GE(gm->mCustomersOut, 1);
    EXPECT_LE(gm->mCustomersOnBoardId.size(), 3u);
    // Figures and places in the room are all different.
    auto ids = gm->mCustomersOnBoardId;
    auto places = gm->mCustomersPlacementFilled;
    std::sort(ids.begin(), ids.end());
    std::sort(places.begin(), places.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end());
}

TEST_F(SessionTest, TimerLevelRepeatsItsCustomerListUntilTheClockRunsOut) {
    std::vector<CustomerData> two = {MakeCustomer({MakeDish(Dishes::Burger, {TableDishes::BurgerShopBurgers})}),
                                     MakeCustomer({MakeDish(Dishes::Hotdog, {TableDishes::BurgerShopHotdogs})})};
    Build(MakeLevel(MakeSub(LevelType::Timer, TargetType::Coins, 500, two, 20.0f)), 4);
    StartPlay();
    EXPECT_EQ(ui->mTextTimer, "00:20");
    std::vector<int> records;
    std::vector<std::string> texts;
    int last = gm->mCustomersIn;
    for (int f = 0; f < int(15.0f / kDt); ++f) {
        Engine::Step(kDt);
        if (gm->mCustomersIn != last) {
            records.push_back(last);
            texts.push_back(ui->mTextCustomers);
            last = gm->mCustomersIn;
        }
    }
    EXPECT_EQ(records, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "0", "1", "0"}));
    EXPECT_NEAR(gm->mCountDownTimer, 5.0f, 0.02f);
    RunFor(0.5f);
    EXPECT_EQ(ui->mTextTimer, "00:04");

    // At 0 the end check finds the target missed: play pauses and more time is offered.
    RunFor(4.6f);
    EXPECT_FALSE(gm->mIsPlay);
    EXPECT_EQ(gm->mCountDownTimer, 0.0f);
    EXPECT_EQ(ui->mTextTimer, "00:00");
    EXPECT_TRUE(PageShown(PagesMain::MoreTime));

    // More time: 30 s from 0, play and calls go on.
    gm->FAddMoreTime(30.0f);
    EXPECT_TRUE(gm->mIsPlay);
    EXPECT_FLOAT_EQ(gm->mCountDownTimer, 30.0f);
    RunFor(10.5f);
    EXPECT_NEAR(gm->mCountDownTimer, 19.5f, 0.05f);
    EXPECT_EQ(ui->mTextTimer, "00:19");
}

TEST_F(SessionTest, TimerLevelThatReachesItsTargetEarlyPlaysToTheEnd) {
    Build(MakeLevel(MakeSub(LevelType::Timer, TargetType::Coins, 10, Customers(2), 90.0f)), 3);
    StartPlay();
    RunFor(20.0f);
    gm->mLevelPayment = 50;  // target met after 20 s
    RunFor(60.0f);
    EXPECT_TRUE(gm->mIsPlay);
    EXPECT_FALSE(PageShown(PagesMain::LevelComplete));
    RunFor(10.5f);
    EXPECT_FALSE(gm->mIsPlay);
    EXPECT_TRUE(gm->mLevelEnded);
    RunFor(2.1f);
    EXPECT_TRUE(PageShown(PagesMain::LevelComplete));
}

TEST_F(SessionTest, AtTheClocksEndPaysOnTheirWayStillCount) {
    // An order served just before the clock runs out pays 0.5 s later; the end check waits for it,
    // so a player who made the target is not offered more time and then failed.
    struct Case {
        const char* name;
        float servedBeforeEnd;  // seconds; < 0: served after the clock ran out
        bool complete;
    };
    const Case cases[] = {
        {"served 0.2 s before the end", 0.2f, true},
        {"served 1 s before the end", 1.0f, true},
        {"served after the end counts too late", -0.1f, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        // Dishes: an angry departure meanwhile takes nothing off the progress.
        Build(MakeLevel(MakeSub(LevelType::Timer, TargetType::Dishes, 10, Customers(2), 30.0f)), 3);
        StartPlay();
        RunFor(30.0f - std::max(k.servedBeforeEnd, 0.0f));
        if (k.servedBeforeEnd < 0) RunFor(-k.servedBeforeEnd);
        gm->StartSequence(gm->FOrderServed(10, true));
        RunFor(1.5f);
        EXPECT_FALSE(gm->mIsPlay);
        EXPECT_EQ(PageShown(PagesMain::MoreTime), !k.complete);
        EXPECT_EQ(gm->mLevelEnded, k.complete);
        RunFor(2.1f);
        EXPECT_EQ(PageShown(PagesMain::LevelComplete), k.complete);
    }
}

TEST_F(SessionTest, StationCopiesFollowTheUpgradeLevel) {
    struct Case {
        int level;          // of the item
        int otherLevel;     // of the item whose pictures it follows, when it depends on one
        bool depends;
        int copiesInPlay;
        int picture;        // 1-based picture shown on each copy in play
    };
    const Case cases[] = {
        {1, 1, false, 1, 1}, {2, 1, false, 2, 2}, {3, 1, false, 3, 3}, {2, 3, true, 2, 3}, {3, 1, true, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.depends ? " depends" : ""));
        TearDown();
        SetUp();
        mSave.mTableItemsLevel[ToInt(TableDishes::BurgerShopBurgerPans)] = c.level;
        mSave.mTableItemsLevel[ToInt(TableDishes::BurgerShopCutlets)] = c.otherLevel;
        TableItems pans;
        pans.mRestaurantItemsName = TableDishes::BurgerShopBurgerPans;
        pans.mDependOnOtherItem = c.depends;
        pans.mItemShowUpgrade = TableDishes::BurgerShopCutlets;
        for (int d = 0; d < 3; ++d) {
            SceneObject* copy = SceneObject::Create("Pan" + std::to_string(d));
            copy->AddComponent<StartRecorder>();
            pans.mItems.push_back(copy);
            TableItemsUpgrade pics;
            for (int l = 0; l < 3; ++l) pics.mItems.push_back(SceneObject::Create("Pic", copy));
            pans.mItemsUpgradeLevel.push_back(pics);
        }
        TableItems unused;  // an item of the room the level does not list
        unused.mRestaurantItemsName = TableDishes::BurgerShopFries;
        unused.mItems = {SceneObject::Create("Fries")};
        LevelData level = MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(1)));
        level.mRestaurantItemsList = {TableDishes::BurgerShopBurgerPans};
        Build(level, 3, 3, {pans, unused});
        Engine::Step(kDt);

        ASSERT_EQ(int(gm->mTableItems.size()), c.copiesInPlay);
        for (int d = 0; d < 3; ++d) {
            EXPECT_FALSE(pans.mItems[d]->ActiveSelf()) << "copies wait for play";
            for (int l = 0; l < 3; ++l)
                EXPECT_EQ(pans.mItemsUpgradeLevel[d].mItems[l]->ActiveSelf(), d < c.copiesInPlay && l == c.picture - 1);
        }
        StartPlay();
        for (int d = 0; d < 3; ++d) {
            EXPECT_EQ(pans.mItems[d]->ActiveSelf(), d < c.copiesInPlay);
            EXPECT_EQ(pans.mItems[d]->GetComponent<StartRecorder>()->mStarts, d < c.copiesInPlay ? 1 : 0);
        }
        EXPECT_FALSE(unused.mItems[0]->ActiveSelf());
    }
}

TEST_F(SessionTest, PowerUpsAreActivatedByTheirSource) {
    LevelData level = MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(1)));
    level.mDefaultPower = {PowerUp::NoOverCook};
    Modules::mPowerUpsSelected = {PowerUp::DoublePay, PowerUp::ComboExtender};
    Modules::mFreePowerUpsSelected = {PowerUp::ComboExtender, PowerUp::HelpingHand};
    Modules::mTimerFreePowerUps = 30.0f;
    Modules::mDailyTasksActivated = {DailyTasksType::UseBoosts};
    Build(level);
    Engine::Step(kDt);

    struct Case {
        PowerUp p;
        bool active;
        float timer;
        int stock;
    };
    const Case cases[] = {
        {PowerUp::NoOverCook, true, 0.0f, 5},      // default: free, no icon
        {PowerUp::DoublePay, true, 0.0f, 4},       // selected: one taken
        {PowerUp::ComboExtender, true, 0.0f, 4},   // selected and free: whole level
        {PowerUp::HelpingHand, true, 30.0f, 5},    // free: for its timer
        {PowerUp::InstantCook, false, 0.0f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToInt(c.p));
        EXPECT_EQ(gm->FIsPowerUp(c.p), c.active);
        EXPECT_EQ(gm->mTimerPowerUp[ToInt(c.p)], c.timer);
        EXPECT_EQ(mSave.mPowerUpsAvailable[ToInt(c.p)], c.stock);
    }
    // The free one joins the selection so the HUD shows its icon; the default one does not.
    EXPECT_EQ(Modules::mPowerUpsSelected,
              (std::vector<PowerUp>{PowerUp::DoublePay, PowerUp::ComboExtender, PowerUp::HelpingHand}));
    EXPECT_EQ(Achievement(AchievementsTypes::UseDoublePay), 1);
    EXPECT_EQ(Achievement(AchievementsTypes::UseSuperCooker), 1);
    EXPECT_EQ(DailyTask(DailyTasksType::UseBoosts), 2);
}

TEST_F(SessionTest, FirstVisitShowsWelcomeAndCustomersComeOnlyAfterItCloses) {
    mSave.mIsFirstVisit = true;
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(2))));
    StartPlay();
    EXPECT_FALSE(mSave.mIsFirstVisit);
    RunFor(0.6f);
    EXPECT_FALSE(PageShown(PagesMain::Welcome));
    RunFor(0.1f);
    EXPECT_TRUE(PageShown(PagesMain::Welcome));
    // The welcome page closes itself 3.5 s after it appeared; cooking starts at that close.
    RunFor(3.4f);
    EXPECT_EQ(gm->mCustomersIn, 0);
    ASSERT_TRUE(RunUntil([&] { return gm->mCustomersIn == 1; }, 0.3f));
    EXPECT_NEAR(Now(), 0.65 + 3.5, 0.05);
}

TEST_F(SessionTest, ResumeGivesPatienceOnlyToCustomersWaitingAtTheCounter) {
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(3))), 3);
    StartPlay();
    RunFor(5.0f);  // the first customer waits, the second walks in
    std::vector<CustomerController*> room = gm->FCustomersInRoom();
    ASSERT_EQ(room.size(), 2u);
    CustomerController* first = room[0];
    CustomerController* second = room[1];
    ASSERT_TRUE(first->mWaiting);
    ASSERT_FALSE(second->mWaiting);

    gm->PausePlay();
    const float held = first->MPatience();
    RunFor(5.0f);  // the second arrives during the pause
    EXPECT_EQ(first->MPatience(), held);
    ASSERT_TRUE(second->mWaiting);
    EXPECT_FALSE(second->mDishOrdered);
    EXPECT_EQ(gm->mCustomersIn, 2) << "no calls while paused";

    first->FMoveCustomerOut(0.0f, false, false);  // leaves during the pause
    gm->FResumePlay();
    EXPECT_FALSE(first->mDishOrdered);
    EXPECT_TRUE(second->mDishOrdered);
}

TEST_F(SessionTest, SquashWobblesAroundTheRestScale) {
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(1))));
    Engine::Step(kDt);
    SceneObject* item = SceneObject::Create("Item");
    item->SetLocalScale({2.0f, 1.0f});
    gm->FTweenItem(item, 0.1f);
    RunFor(0.1f);
    EXPECT_NEAR(item->LocalScale().x, 2.3f, 0.02f);
    EXPECT_NEAR(item->LocalScale().y, 0.85f, 0.02f);
    RunFor(0.1f);
    EXPECT_NEAR(item->LocalScale().x, 1.7f, 0.02f);
    EXPECT_NEAR(item->LocalScale().y, 1.15f, 0.02f);
    // A second squash while the first runs keeps the same rest scale.
    gm->FTweenItem(item, 0.1f);
    RunFor(1.0f);
    EXPECT_FALSE(Tween::IsTweening(item));
    EXPECT_NEAR(item->LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(item->LocalScale().y, 1.0f, 1e-4f);
}

TEST_F(SessionTest, BackKeyInALevelOpensThePausePage) {
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(1))));
    StartPlay();
    ASSERT_TRUE(BackButtonHandler::FPressBack());
    Engine::Step(kDt);
    EXPECT_TRUE(PageShown(PagesMain::Pause));
    // The pause page's own back action now sits on top of the level's.
    EXPECT_EQ(BackButtonHandler::Instance()->functions.size(), 2u);
}

TEST_F(SessionTest, PlaysTheFirstSubLevelNotYetCompleted) {
    struct Case {
        int completed;
        int subLevel;
    };
    for (Case k : {Case{0, 0}, Case{2, 2}, Case{7, 2}}) {  // 7: a corrupt count stays on the last sub-level
        SCOPED_TRACE(k.completed);
        TearDown();
        SetUp();
        LevelData level = MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(1)));
        level.mSubLevelData[2].mTargetType = TargetType::Likes;
        level.mSubLevelData[2].mCondition = {Condition::NoBurning};
        mSave.mSubLevelCompleted[0] = k.completed;
        Build(level);
        Engine::Step(kDt);
        EXPECT_EQ(gm->mSubLevelNo, k.subLevel);
        EXPECT_EQ(gm->mTargetType, k.subLevel == 2 ? TargetType::Likes : TargetType::Coins);
        EXPECT_EQ(gm->FIsCondition(Condition::NoBurning), k.subLevel == 2);
        EXPECT_FALSE(gm->FIsCondition(Condition::NoThrow));
    }
}

TEST_F(SessionTest, ALevelMissingFromTheTableBuildsAnEmptyLevelInsteadOfCrashing) {
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(1))));
    Modules::mLevelNoCurrent = 5;  // only level 0 exists
    Engine::Step(kDt);
    EXPECT_EQ(gm->MCustomersInSubLevel(), 0);
    StartPlay();
    RunFor(3.0f);
    EXPECT_EQ(gm->mCustomersIn, 0);
}
