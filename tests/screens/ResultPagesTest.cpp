/*
 * Opens the level's complete and fail pages on the fixture's screens and checks what they pay,
 * record, report and animate, and where their buttons lead. Opening a page is what triggers the
 * payment and the records, so the tests set the save first, build the level, start play, put the
 * payment on the game manager and only then show the page. Short runs of steps afterwards let the
 * page fill itself or its animations reach a known moment. Reports and ad requests leave through
 * static hooks, which the Reports helper catches for as long as it lives.
 */
#include "LevelScreensFixture.h"
#include "game/data/SceneName.h"
#include "game/ui/level/ResultReports.h"

using namespace level_test;

namespace {

// Takes over the static report hooks on construction and clears them on destruction. The hooks
// hold this object's address, so it must stay where it was built while pages can report. Only one
// may live at a time, since a second would take the hooks over and clear them when it goes.
struct Reports {
    std::vector<std::string> pages;
    int completeAds = 0, failAds = 0;
    std::vector<int> firstCompletions;
    Reports() {
        ResultReports::mSetReachedPage = [this](const std::string& n) { pages.push_back(n); };
        ResultReports::mLevelCompletedFirstTime = [this](int level) { firstCompletions.push_back(level); };
        ResultReports::mShowLevelCompletedInterstitialAd = [this] { ++completeAds; };
        ResultReports::mShowLevelFailedInterstitialAd = [this] { ++failAds; };
    }
    ~Reports() {
        ResultReports::mSetReachedPage = nullptr;
        ResultReports::mShowLevelCompletedInterstitialAd = nullptr;
        ResultReports::mShowLevelFailedInterstitialAd = nullptr;
        ResultReports::mLevelCompletedFirstTime = nullptr;
    }
};

LevelData Level(TargetType type) { return MakeLevel(MakeSub(LevelType::Customers, type, 10, Customers(3))); }

}  // namespace

// A like or a dish is worth ten coins and the deduction comes off that: 14 likes less 30 give 110,
// while 2 dishes give 20 - 30, raised to 0. For a coin target the payment is the amount itself and
// the deduction is not taken again: 40 with 30 to deduct stays 40.
TEST(ResultCoins, PaidByTargetKindAndNeverNegative) {
    struct Case {
        TargetType type;
        int payment, deduct, coins;
    } cases[] = {{TargetType::Coins, 35, 0, 35},   {TargetType::Coins, -5, 0, 0},
                 {TargetType::Coins, 40, 30, 40},  {TargetType::Likes, 14, 30, 110},
                 {TargetType::Dishes, 2, 30, 0},   {TargetType::Dishes, 5, 0, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(PageLevelComplete::CoinsEarned(c.type, c.payment, c.deduct), c.coins)
            << int(c.type) << " " << c.payment << " " << c.deduct;
}

TEST_F(LevelScreensTest, CompletePagePaysCountsAndRecordsTheFirstCompletion) {
    Reports reports;
    mSave.mTotalCoins = 100;
    mSave.mLevelsCompleted = 5;  // this is the sixth level, the newest open one
    // The level index counts from 0, so 5 is the sixth level, and it equals the number of
    // completed levels. That match is what makes this a first completion.
    BuildScreens(Level(TargetType::Likes), 5);
    StartPlay();
    // 14 likes less 30 coins make 110, which takes the total from 100 to 210.
    gm->mLevelPayment = 14;
    gm->mCoinsToDeduct = 30;
    // Sub-levels also count from 0: the 1 here appears as 2 in the report and in the page's title.
    gm->mSubLevelNo = 1;
    ui->FShowPage(PagesMain::LevelComplete);
    RunFor(0.05f);
    EXPECT_EQ(mSave.mTotalCoins, 210);
    EXPECT_EQ(mSave.mLevelsCompleted, 6);
    EXPECT_EQ(DailyTask(DailyTasksType::CompleteLevels), 1);
    EXPECT_EQ(DailyTask(DailyTasksType::EarnCoins), 110);
    EXPECT_EQ(mSave.mSubLevelCompleted[5], 1);
    // The save started at five completed levels and ads are asked for only beyond five. One
    // request therefore shows that the completion is counted before the ad is considered.
    EXPECT_EQ(reports.completeAds, 1);
    ASSERT_EQ(reports.pages.size(), 2u) << "the level start reports first";
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the name open.
    EXPECT_EQ(reports.pages[0].rfind("level_start_", 0), 0u);
    EXPECT_EQ(reports.pages[1], "level_completed_6_2");
    EXPECT_EQ(reports.firstCompletions, std::vector<int>{6}) << "the offers made at set levels";
    RunFor(2.1f);
    EXPECT_EQ(complete->mTextCoinsLC->mText, "110");
    EXPECT_EQ(complete->mTextLevel->mText, "LEVEL 6-2");
}

TEST_F(LevelScreensTest, StarsAndLevelCountOnlyMoveForNewProgress) {
    Reports reports;
    mSave.mLevelsCompleted = 5;
    // Two of the three sub-levels are done, so this completion earns the third star and moves the
    // star task once.
    mSave.mSubLevelCompleted[2] = 2;
    BuildScreens(Level(TargetType::Coins), 2);  // an older level
    StartPlay();
    ui->FShowPage(PagesMain::LevelComplete);
    RunFor(0.05f);
    EXPECT_EQ(mSave.mLevelsCompleted, 5);
    EXPECT_EQ(DailyTask(DailyTasksType::CompleteLevels), 0);
    EXPECT_EQ(mSave.mSubLevelCompleted[2], 3);
    EXPECT_EQ(DailyTask(DailyTasksType::Achieve3Star), 1);
    EXPECT_EQ(DailyTask(DailyTasksType::EarnCoins), 0);  // counted with 0 coins
    // Remembered after the first completion, because only the change made by the replay matters.
    const int restaurantStars = mSave.mStarsEarnedInEachRestaurant[0];
    EXPECT_EQ(reports.completeAds, 0);  // still five levels completed
    EXPECT_TRUE(reports.firstCompletions.empty()) << "an older level is no new completion";

    // Replaying the finished level changes neither the stars nor the task.
    ui->FClosePage(PagesMain::LevelComplete);
    RunFor(0.5f);
    // Showing the page again runs its whole payment and recording a second time, as a replay
    // would. The sub-level count must stay at 3.
    ui->FShowPage(PagesMain::LevelComplete);
    RunFor(0.05f);
    EXPECT_EQ(mSave.mSubLevelCompleted[2], 3);
    EXPECT_EQ(DailyTask(DailyTasksType::Achieve3Star), 1);
    EXPECT_EQ(mSave.mStarsEarnedInEachRestaurant[0], restaurantStars);
}

TEST_F(LevelScreensTest, CompletePageAnimatesChefElementsAndFireworks) {
    BuildScreens(Level(TargetType::Coins));
    StartPlay();
    ui->FShowPage(PagesMain::LevelComplete);
    ASSERT_TRUE(RunUntil([this] { return PageShown(PagesMain::LevelComplete); }, 0.1f));
    // Time zero for the delays below: the moment the page was first seen as shown.
    const double filled = Time::GameTimeExact();
    ASSERT_EQ(complete->mFireWorksLevelComplete.size(), 4u);
    EXPECT_LT(complete->mChef->LocalPosition().x, complete->mChefRest.x - 600);
    for (SceneObject* e : complete->mAniUI) EXPECT_FLOAT_EQ(e->LocalScale().x, 0);
    RunFor(0.8f);
    EXPECT_NEAR(complete->mChef->LocalPosition().x, complete->mChefRest.x, 1);
    // Element i grows from 0.75 + 0.075 i s, over 0.15 s: the first is up before the last starts.
    const size_t n = complete->mAniUI.size();
    // Stops 0.03 s before the last element starts to grow, taking off the 0.8 s already run. With
    // five elements the last starts at 0.75 + 0.3 = 1.05 s, so the wait is 0.22 s.
    RunFor(0.75f + 0.075f * float(n - 1) - 0.8f - 0.03f);
    EXPECT_GT(complete->mAniUI.front()->LocalScale().x, 0.9f);
    EXPECT_LT(complete->mAniUI.back()->LocalScale().x, 0.2f);
    // Covers the 0.03 s still missing and the 0.15 s of growth, with some to spare.
    RunFor(0.3f);
    for (SceneObject* e : complete->mAniUI) EXPECT_NEAR(e->LocalScale().x, 1, 1e-3f);
    double lastShown = -1;
    SceneObject* last = complete->mFireWorksLevelComplete.back();
    // Steps frame by frame to catch the moment the last firework turns on. If it never does, the
    // loop gives up after 3 s and the value of -1 fails the check below.
    while (lastShown < 0 && Time::GameTimeExact() - filled < 3) {
        Engine::Step(kDt);
        if (last->ActiveSelf()) lastShown = Time::GameTimeExact() - filled;
    }
    EXPECT_NEAR(lastShown, 1.85, 0.03);
}

TEST_F(LevelScreensTest, ResultButtonsAndBackKeyLeaveThroughTheLoadingPage) {
    struct Case {
        PagesMain page;
        int button;  // -1: the back key
        const char* scene;
        bool openSpecial, openTarget, recommend;
    } cases[] = {
        {PagesMain::LevelComplete, 0, SceneName::mGameMenu, true, true, false},
        {PagesMain::LevelComplete, -1, SceneName::mGameMenu, true, true, false},
        {PagesMain::LevelFail, 0, SceneName::mGameMain, false, false, false},
        {PagesMain::LevelFail, 1, SceneName::mGameMenu, true, false, true},
        {PagesMain::LevelFail, -1, SceneName::mGameMenu, true, false, true},
    };
    for (const Case& c : cases) {
        SetUp();
        BuildScreens(Level(TargetType::Coins));
        StartPlay();
        ui->FShowPage(c.page);
        RunFor(0.1f);
        Page* p = ui->FPageComponent(c.page);
        if (c.button < 0) p->FBackButton();
        else p->FButtons(c.button);
        // After the back key this taps button 0, which on the fail page means playing again. If it
        // were obeyed, the scene would become the game and not the menu the row expects.
        p->FButtons(c.button < 0 ? 0 : c.button);  // a second tap starts nothing more
        EXPECT_EQ(Modules::mLoadSceneName, c.scene);
        EXPECT_EQ(Modules::mOpenSpecialPageMenu, c.openSpecial);
        EXPECT_EQ(Modules::mOpenLevelTarget, c.openTarget);
        EXPECT_EQ(Modules::mShowRecommendedPowerUp, c.recommend);
        if (c.openSpecial) {
            EXPECT_EQ(Modules::mOpenMenuPage, 1);  // the level map
        }
        RunFor(0.02f);
        EXPECT_TRUE(PageShown(PagesMain::Loading));
        TearDown();
    }
}

// The fail page's encouragement follows how far the player got: no "So close!" at nothing of the target.
TEST_F(LevelScreensTest, FailPageEncouragesByHowFarThePlayerGot) {
    // With a target of 6 dishes, 2 reached is below half and 3 is exactly half, so the two rows
    // pin the point where the text changes to "So close!".
    struct Case {
        int mReached;
        const char* mText;
    } cases[] = {
        {0, "Not this time. Try again?"}, {2, "Good start! Try again?"}, {3, "So close! Try again?"},
        {5, "So close! Try again?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mReached);
        SetUp();
        BuildScreens(MakeLevel(MakeSub(LevelType::Customers, TargetType::Dishes, 6, Customers(3))));
        StartPlay();
        gm->mLevelPayment = c.mReached;
        ui->FShowPage(PagesMain::LevelFail);
        RunFor(0.05f);
        auto* fail = ui->FPageObject(PagesMain::LevelFail)->GetComponent<PageLevelFail>();
        ASSERT_NE(fail, nullptr);
        EXPECT_EQ(fail->mTextMessage->mText, c.mText);
        TearDown();
    }
}

TEST_F(LevelScreensTest, FailPageReportsAndAsksForTheAdOnlyAfterFiveLevels) {
    for (int completed : {5, 6}) {
        SetUp();
        // Built anew in each pass, so the counts of the first pass cannot leak into the second.
        Reports reports;
        mSave.mLevelsCompleted = completed;
        BuildScreens(Level(TargetType::Coins));
        StartPlay();
        // Counted from 0, so the report names sub-level 3 of level 1.
        gm->mSubLevelNo = 2;
        ui->FShowPage(PagesMain::LevelFail);
        RunFor(0.05f);
        EXPECT_EQ(reports.failAds, completed > 5 ? 1 : 0);
        ASSERT_EQ(reports.pages.size(), 2u) << "the level start reports first";
        EXPECT_EQ(reports.pages[0].rfind("level_start_", 0), 0u);
        EXPECT_EQ(reports.pages[1], "level_failed_1_3");
        // A failed level pays nothing, so the total stays where it started.
        EXPECT_EQ(mSave.mTotalCoins, 0);
        TearDown();
    }
}
