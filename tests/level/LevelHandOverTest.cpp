// What every way into a level hands to the session: free power-ups for whoever plays, chosen ones from
// stock, and a retry that bills only what was chosen.
#include "LevelFixture.h"
#include "game/level/LevelHandOver.h"

using namespace level_test;

namespace {

LevelData LevelWithFreePowerUps() {
    SubLevelData first = MakeSub(LevelType::Customers, TargetType::Coins, 50, Customers(2));
    SubLevelData second = first;
    second.mFreePowerData.mPowerUp = {PowerUp::DoublePay, PowerUp::NoOverCook};
    second.mFreePowerData.mTimer = 30;
    LevelData l;
    l.mRestaurant = Restaurant::Burger;
    l.mSubLevelData = {first, second, first};
    return l;
}

}  // namespace

TEST_F(LevelTest, HandOverGivesTheSubLevelsFreePowerUpsAndDropsChosenOnesWithoutStock) {
    mSave.mSubLevelCompleted[0] = 1;  // the second sub-level is next
    mSave.mPowerUpsAvailable[size_t(PowerUp::HelpingHand)] = 0;
    Build(LevelWithFreePowerUps());
    LevelHandOver::FPrepare(0, {PowerUp::ComboExtender, PowerUp::HelpingHand, PowerUp::ComboExtender});
    EXPECT_EQ(Modules::mLevelNoCurrent, 0);
    EXPECT_EQ(Modules::mPowerUpsSelected, std::vector<PowerUp>{PowerUp::ComboExtender});
    EXPECT_EQ(Modules::mFreePowerUpsSelected, (std::vector<PowerUp>{PowerUp::DoublePay, PowerUp::NoOverCook}));
    EXPECT_EQ(Modules::mTimerFreePowerUps, 30.0f);

    StartPlay();
    EXPECT_TRUE(gm->FIsPowerUp(PowerUp::DoublePay));
    EXPECT_TRUE(gm->FIsPowerUp(PowerUp::NoOverCook));
    EXPECT_EQ(gm->mTimerPowerUp[size_t(PowerUp::DoublePay)], 30.0f);
    EXPECT_EQ(mSave.mPowerUpsAvailable[size_t(PowerUp::DoublePay)], 5) << "free";
    EXPECT_EQ(mSave.mPowerUpsAvailable[size_t(PowerUp::ComboExtender)], 4);

    // Retrying: the chosen one is billed again, the free ones the session added to the list are not.
    LevelHandOver::FPrepareRetry();
    EXPECT_EQ(Modules::mPowerUpsSelected, std::vector<PowerUp>{PowerUp::ComboExtender});
    EXPECT_EQ(Modules::mFreePowerUpsSelected, (std::vector<PowerUp>{PowerUp::DoublePay, PowerUp::NoOverCook}));
}

TEST_F(LevelTest, HandOverOfAnUnknownLevelGivesNothingFree) {
    Build(LevelWithFreePowerUps());
    Modules::mFreePowerUpsSelected = {PowerUp::DoublePay};
    LevelHandOver::FPrepare(7, {});
    EXPECT_EQ(Modules::mLevelNoCurrent, 7);
    EXPECT_TRUE(Modules::mFreePowerUpsSelected.empty());
    EXPECT_TRUE(Modules::mPowerUpsSelected.empty());
}
