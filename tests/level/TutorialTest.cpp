// The tutorial state machine: start, steps and their gates, the held clock and customers, the record.
#include "level/LevelFixture.h"

using namespace level_test;

namespace {
constexpr TableDishes kBun = TableDishes::BurgerShopBurgers;
constexpr TableDishes kCutlet = TableDishes::BurgerShopCutlets;

IntroSteps Step(std::vector<TableDishes> dishes, TableDishes placement, IntroNextStepState next,
                std::string description = "") {
    IntroSteps s;
    s.mDishes = std::move(dishes);
    s.mDishPlacement = placement;
    s.mIntroNextStepState = next;
    s.mShowDescription = !description.empty();
    s.mDescription = std::move(description);
    return s;
}

class TutorialTest : public LevelTest {
protected:
    void BuildTutorial() {
        SubLevelData sub = MakeSub(LevelType::Timer, TargetType::Dishes, 5, Customers(3), 60.0f);
        sub.mIntro.mCustomersToBoard = 1;
        sub.mIntro.mIntroSteps = {Step({kCutlet}, kCutlet, IntroNextStepState::Delay, "Tap the patties"),
                                  Step({kBun, kCutlet}, kBun, IntroNextStepState::Stop),
                                  Step({kBun, kCutlet}, kBun, IntroNextStepState::Immediate)};
        TableItems cutlets;
        cutlets.mRestaurantItemsName = kCutlet;
        mCutletCopy = SceneObject::Create("Cutlets");
        mCutletCopy->SetPosition({3.0f, -2.0f});
        cutlets.mItems = {mCutletCopy};
        LevelData level = MakeLevel(sub);
        level.mRestaurantItemsList = {kCutlet};
        Build(level, 3, 4, {cutlets});
    }
    SceneObject* mCutletCopy = nullptr;
};
}  // namespace

TEST_F(TutorialTest, RunsItsStepsWithOneCalmCustomerAndAHeldClock) {
    BuildTutorial();
    StartPlay();
    EXPECT_TRUE(gm->mIsIntro);
    EXPECT_FALSE(gm->mCountDown);
    EXPECT_FALSE(gm->FSelectedIntroDish(kCutlet)) << "no step shown before the first order";

    ASSERT_TRUE(RunUntil([this] { return gm->mShowingIntro; }, 10.0f));
    CustomerController* c = Waiting().at(0);
    EXPECT_FALSE(c->mOrderBarMasked);
    EXPECT_FALSE(c->mDishOrdered);
    EXPECT_EQ(gm->mIntroDish, std::vector<TableDishes>{kCutlet});
    EXPECT_TRUE(ui->mPanelHighlighter->ActiveSelf());
    // The frame is on the HUD canvas: the room point (3, -2) is 300 px right of and 200 px below the centre.
    EXPECT_EQ(ui->mPanelHighlighter->LocalPosition(), (Vec2{300.0f, -200.0f}));
    EXPECT_EQ(Modules::mIntroDescription, "Tap the patties");
    Engine::Step(kDt);
    EXPECT_TRUE(PageShown(PagesMain::Intro));

    // Gates of the shown step.
    struct Gate {
        std::vector<TableDishes> items;
        bool ok;
    };
    for (const Gate& g : {Gate{{kCutlet}, true}, Gate{{kBun}, false}, Gate{{kBun, kCutlet}, false}, Gate{{}, false}})
        EXPECT_EQ(gm->FSelectedIntroDish(g.items), g.ok);
    EXPECT_TRUE(gm->FSelectedIntroDish(kCutlet));
    EXPECT_FALSE(gm->FSelectedIntroDish(kBun));

    // One customer only, who never loses patience; the timer level's clock stays full.
    RunFor(25.0f);
    EXPECT_EQ(gm->mCustomersIn, 1);
    EXPECT_EQ(c->MPatience(), 0.0f);
    EXPECT_EQ(gm->mCountDownTimer, 60.0f);

    // Step 1 done (Delay): closed, unhighlighted, and the next step 2.5 s later.
    gm->FIntroSteps();
    EXPECT_EQ(gm->mIntroStepsCompleted, 1);
    EXPECT_FALSE(ui->mPanelHighlighter->ActiveSelf());
    EXPECT_FALSE(gm->FSelectedIntroDish(kCutlet));
    Engine::Step(kDt);
    EXPECT_FALSE(PageShown(PagesMain::Intro));
    RunFor(2.4f);
    EXPECT_TRUE(gm->mIntroDish.empty());
    RunFor(0.2f);
    EXPECT_EQ(gm->mIntroDish, (std::vector<TableDishes>{kBun, kCutlet}));
    EXPECT_TRUE(gm->FSelectedIntroDish(std::vector<TableDishes>{kCutlet, kBun}));

    // Step 2 done (Stop): the next step waits for cooked food.
    gm->FIntroSteps();
    RunFor(5.0f);
    EXPECT_TRUE(gm->mIntroDish.empty());
    gm->StartSequence(gm->FShowIntro(0.0f));  // cooked food becomes ready
    RunFor(0.05f);
    EXPECT_EQ(gm->mIntroDish, (std::vector<TableDishes>{kBun, kCutlet}));

    // The last step: recorded, off, and the clock counts from now.
    gm->FIntroSteps();
    EXPECT_FALSE(gm->mIsIntro);
    EXPECT_EQ(gm->mIntroStepsCompleted, 0);
    EXPECT_EQ(mSave.mIntroLevelsCompleted, SaveStringList{"1_1"});
    EXPECT_TRUE(gm->mCountDown);
    RunFor(1.0f);
    EXPECT_NEAR(gm->mCountDownTimer, 59.0f, 0.02f);
    EXPECT_FALSE(gm->FSelectedIntroDish(kCutlet)) << "no gates after the tutorial";
    gm->FIntroSteps();  // nothing runs: nothing changes
    EXPECT_EQ(gm->mIntroStepsCompleted, 0);

    // The tutorial customer keeps no patience; once it leaves, calls start again and the next
    // customer waits with patience.
    EXPECT_FALSE(c->mDishOrdered);
    c->FMoveCustomerOut(0.0f, false, false);
    ASSERT_TRUE(RunUntil([this] { return gm->mCustomersIn == 2; }, 3.0f));
    ASSERT_TRUE(RunUntil([this] { return Waiting().size() == 1 && Waiting()[0]->mDishOrdered; }, 10.0f));
}

TEST_F(TutorialTest, ATimerLevelCallsNoMoreThanTheTutorialsCustomersEvenWhenItsListStartsOver) {
    struct Case {
        int mRecords;
        int mToBoard;
    };
    for (Case k : {Case{3, 1}, Case{2, 2}, Case{1, 2}}) {
        SCOPED_TRACE(testing::Message() << k.mRecords << " records, " << k.mToBoard << " in the tutorial");
        TearDown();
        SetUp();
        SubLevelData sub = MakeSub(LevelType::Timer, TargetType::Dishes, 5, Customers(k.mRecords), 90.0f);
        sub.mIntro.mCustomersToBoard = k.mToBoard;
        sub.mIntro.mIntroSteps = {Step({kCutlet}, kCutlet, IntroNextStepState::Stop)};
        Build(MakeLevel(sub), 4, 6);
        StartPlay();
        RunFor(40.0f);
        EXPECT_TRUE(gm->mIsIntro);
        EXPECT_EQ(gm->FCustomersInRoom().size(), size_t(k.mToBoard));
    }
}

TEST_F(TutorialTest, ATaughtSubLevelRunsNoTutorial) {
    mSave.mIntroLevelsCompleted = {"1_1"};
    BuildTutorial();
    StartPlay();
    EXPECT_FALSE(gm->mIsIntro);
    EXPECT_TRUE(gm->mCountDown);
    ASSERT_TRUE(RunUntil([this] { return !Waiting().empty(); }, 10.0f));
    RunFor(0.1f);
    EXPECT_FALSE(gm->mShowingIntro);
    EXPECT_FALSE(ui->mPanelHighlighter->ActiveSelf());
    EXPECT_FALSE(PageShown(PagesMain::Intro));
    EXPECT_TRUE(Waiting()[0]->mDishOrdered);
    EXPECT_FALSE(gm->FSelectedIntroDish(kCutlet));
}

// The grill's patty turns ready and is taken onto the bun in that same frame: the step that waits for
// it must already apply, or the tutorial would wait for a patty that is gone.
TEST_F(TutorialTest, CookedFoodTakenInTheFrameItTurnsReadyCountsForItsStep) {
    SubLevelData sub = MakeSub(LevelType::Customers, TargetType::Dishes, 1, Customers(2));
    sub.mIntro.mCustomersToBoard = 1;
    sub.mIntro.mIntroSteps = {Step({kCutlet}, kCutlet, IntroNextStepState::Stop, "Tap the patties"),
                              Step({kCutlet}, kCutlet, IntroNextStepState::Immediate, "Tap the grill"),
                              Step({kBun, kCutlet}, kBun, IntroNextStepState::Immediate, "Serve")};
    Build(MakeLevel(sub), 3, 4);
    StartPlay();
    ASSERT_TRUE(RunUntil([this] { return gm->mShowingIntro; }, 10.0f));
    ASSERT_TRUE(gm->FSelectedIntroDish(kCutlet));

    gm->FIntroSteps();  // the raw patty went onto the grill; the next step waits for it to cook
    RunFor(3.0f);
    EXPECT_FALSE(gm->FSelectedIntroDish(kCutlet)) << "nothing is asked while the patty cooks";

    gm->StartSequence(gm->FShowIntro(0.0f));  // the patty turns ready ...
    // ... and is tapped before any further frame runs.
    ASSERT_TRUE(gm->FSelectedIntroDish(kCutlet));
    EXPECT_EQ(Modules::mIntroDescription, "Tap the grill");
    gm->FIntroSteps();
    EXPECT_EQ(gm->mIntroStepsCompleted, 2);
    EXPECT_EQ(gm->mIntroDish, (std::vector<TableDishes>{kBun, kCutlet})) << "an immediate step opens at once";
    Engine::Step(kDt);
    EXPECT_TRUE(PageShown(PagesMain::Intro));
    EXPECT_EQ(Modules::mIntroDescription, "Serve");

    gm->FIntroSteps();  // served: the last step
    EXPECT_FALSE(gm->mIsIntro);
    EXPECT_EQ(mSave.mIntroLevelsCompleted, SaveStringList{"1_1"});
}
