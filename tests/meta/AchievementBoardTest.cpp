/*
 * Checks how achievement cards move through their tiers, what taking a reward pays, and where the
 * page scrolls. Each test writes tiers and counts straight into the fixture's save, then asks
 * AchievementBoard, which works from that same save.
 */
#include "MetaFixture.h"
#include "game/data/meta/AchievementBoard.h"

namespace {
using AchievementBoardTest = MetaTest;

TEST_F(AchievementBoardTest, TiersFollowOneRunningCount) {
    struct Case {
        int tier, count;
        bool ready, complete;
        int target, reward;
    };
    // The count is a running total, compared with the target of the current tier: 7 meets 5, and 9
    // meets 9 exactly.
    const Case cases[] = {
        {0, 0, false, false, 2, 5},  {0, 2, true, false, 2, 5},   {1, 4, false, false, 5, 10},
        {1, 7, true, false, 5, 10},  {2, 9, true, false, 9, 20},  {3, 99, false, true, 1, 0},
        {7, 0, false, true, 1, 0},  // a tier past the last (a hand-edited save) reads as complete
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << c.tier << " count " << c.count);
        mSave.mAchievements[4] = c.tier;
        mSave.mAchievementsCollectedData[4] = c.count;
        const AchievementBoard::Card card = AchievementBoard::FCard(4);
        EXPECT_EQ(card.mReady, c.ready);
        EXPECT_EQ(card.mComplete, c.complete);
        // Complete cards have no next tier, so their target and reward columns are not compared.
        if (!c.complete) {
            EXPECT_EQ(card.mTarget, c.target);
            EXPECT_EQ(card.mReward, c.reward);
        }
    }
}

// Taking a reward raises the tier but leaves the count alone, so 6 clears the targets 2 and 5 in
// turn. The leading 2 in each sum is the opening balance.
TEST_F(AchievementBoardTest, TakingARewardPaysOnceAndAPassedNextTargetIsReadyAtOnce) {
    mSave.mAchievementsCollectedData[0] = 6;
    EXPECT_EQ(AchievementBoard::TakeReward(0), 5);
    EXPECT_EQ(mSave.mTotalDiamonds, 2 + 5);
    EXPECT_TRUE(AchievementBoard::FCard(0).mReady);  // 6 >= 5
    EXPECT_EQ(AchievementBoard::TakeReward(0), 10);
    EXPECT_FALSE(AchievementBoard::FCard(0).mReady);  // 6 < 9
    EXPECT_EQ(AchievementBoard::TakeReward(0), 0);    // not ready: nothing paid
    EXPECT_EQ(mSave.mTotalDiamonds, 2 + 15);
    mSave.mAchievementsCollectedData[0] = 9;
    EXPECT_EQ(AchievementBoard::TakeReward(0), 20);
    EXPECT_TRUE(AchievementBoard::FCard(0).mComplete);
    EXPECT_EQ(AchievementBoard::TakeReward(0), 0);
    EXPECT_EQ(mSave.mAchievements[0], 3);
    EXPECT_EQ(mSave.mTotalDiamonds, 2 + 35);
}

TEST_F(AchievementBoardTest, AutoScrollGoesToTheFirstReadyCardHeldAtTheEnds) {
    EXPECT_FALSE(AchievementBoard::FirstReady().has_value());
    // The higher index is written first to show that the lowest ready card wins.
    mSave.mAchievementsCollectedData[17] = 2;
    mSave.mAchievementsCollectedData[12] = 2;
    EXPECT_EQ(AchievementBoard::FirstReady(), 12);
    struct Case {
        int index;
        float value;
    };
    // Between the ends the value is 1 - (index + 1) / 30; index 2 would give 0.9 but is held at 1,
    // and 26 would give 0.1 but is held at 0.
    const Case cases[] = {{0, 1.0f}, {2, 1.0f}, {3, 1.0f - 4.0f / 30}, {12, 1.0f - 13.0f / 30},
                          {24, 5.0f / 30}, {26, 0.0f}, {29, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(AchievementBoard::AutoScrollTarget(c.index), c.value, 1e-5) << c.index;
}

}  // namespace
