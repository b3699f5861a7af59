/*
 * Plays small levels made in memory and checks what the level screens show. A test sets its
 * power-ups and save data, builds the screens and, where play is needed, starts it. It then
 * reports progress or penalties through ui and gm, runs time forward, and reads texts, fills and
 * visible objects from hud or card. Choices the screens depend on are made before BuildScreens.
 * Many checks come in pairs just before and just after a moment, so the waits add up and changing
 * one shifts those after it.
 */
#include "LevelScreensFixture.h"
#include "game/ui/level/ItemPowerController.h"
#include "game/ui/level/ItemSpecialPowerData.h"

using namespace level_test;

namespace {
// Four customers and a coin target, 120 unless given: enough to show progress without the target
// being reached in these tests.
LevelData CoinsLevel(int target = 120) {
    return MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, target, Customers(4)));
}
}  // namespace

TEST_F(LevelScreensTest, ProgressCounterCountsUpAndBarFollows) {
    BuildScreens(CoinsLevel(120));
    StartPlay();
    EXPECT_EQ(hud->mTextCollected->mText, "0/120");
    // Takes the amount before and the amount after, not the amount gained.
    ui->FProgressData(0, 35);
    RunFor(0.25f);
    // stoi stops at the slash, so this reads the collected amount out of a text such as "17/120".
    int mid = std::stoi(hud->mTextCollected->mText);
    // Strictly between the two ends: the number neither jumped to 35 at once nor waited to begin.
    EXPECT_GT(mid, 5);
    EXPECT_LT(mid, 35);
    RunFor(0.4f);
    EXPECT_EQ(hud->mTextCollected->mText, "35/120");
    RunFor(0.5f);
    // 35 of 120 fills about 0.292 of the bar. It is read half a second after the number, to let
    // its own movement finish.
    EXPECT_NEAR(hud->mFillProgress->mFillAmount, 35.0f / 120.0f, 1e-3f);
}

TEST_F(LevelScreensTest, QuickServesLightComboStepsAndCountEachComboOnce) {
    BuildScreens(CoinsLevel());
    StartPlay();
    for (int i = 1; i <= 5; ++i) {
        ui->FProgressData(float(i - 1) * 10, float(i) * 10);
        // One second between serves stays well inside the five-second window, so each serve adds a
        // step.
        RunFor(1.0f);
        EXPECT_EQ(LitSteps(), i);
    }
    // The count passes through 3 and 4 on its way to 5, and each is credited once as it is
    // reached.
    EXPECT_EQ(Achievement(AchievementsTypes::Achieve3Combo), 1);
    EXPECT_EQ(Achievement(AchievementsTypes::Achieve4Combo), 1);
    EXPECT_EQ(Achievement(AchievementsTypes::Achieve5Combo), 1);
    EXPECT_EQ(hud->mComboLabel->mText, "COMBO x5");
    ui->FProgressData(50, 60);  // a sixth stays at five and counts five again
    EXPECT_EQ(ui->mBoosterCount, 5);
    EXPECT_EQ(Achievement(AchievementsTypes::Achieve5Combo), 2);
    EXPECT_EQ(Achievement(AchievementsTypes::Achieve3Combo), 1);
    // The bar shows the window left: full after a serve, empty when it runs out.
    RunFor(0.02f);
    // 0.02 s out of a 5 s window leaves about 0.996 of the bar.
    EXPECT_GT(hud->mFillCombo->mFillAmount, 0.9f);
    RunFor(5.1f);
    EXPECT_EQ(LitSteps(), 0);
    EXPECT_FLOAT_EQ(hud->mFillCombo->mFillAmount, 0);
}

TEST_F(LevelScreensTest, DeductionsAdvanceTheComboUnlessProgressDropsToZero) {
    BuildScreens(CoinsLevel());
    StartPlay();
    ui->FProgressData(0, 20);
    ui->FProgressData(20, 12);  // a penalty that leaves something
    EXPECT_EQ(ui->mBoosterCount, 2);
    RunFor(0.1f);
    EXPECT_EQ(LitSteps(), 2);
    // A fall to zero leaves the combo at 2: it neither adds a step nor clears the ones there.
    ui->FProgressData(12, 0);
    EXPECT_EQ(ui->mBoosterCount, 2);
}

TEST_F(LevelScreensTest, ComboExtenderDoublesTheWindow) {
    struct Case {
        std::vector<PowerUp> selected;
        float emptyAfter;
    } cases[] = {{{}, 5.0f}, {{PowerUp::ComboExtender}, 10.0f}};
    for (const Case& c : cases) {
        // Each case gets a fresh level by calling SetUp and TearDown itself, inside gtest's own
        // pair. Both must therefore bear being called twice in a row.
        SetUp();
        Modules::mPowerUpsSelected = c.selected;
        BuildScreens(CoinsLevel());
        StartPlay();
        ui->FProgressData(0, 10);
        // The two looks fall 0.1 s on either side of the end: at 4.9 and 5.1 s without the
        // extender, at 9.9 and 10.1 s with it.
        RunFor(c.emptyAfter - 0.1f);
        EXPECT_EQ(LitSteps(), 1) << c.emptyAfter;
        RunFor(0.2f);
        EXPECT_EQ(LitSteps(), 0) << c.emptyAfter;
        TearDown();
    }
}

TEST_F(LevelScreensTest, TimerLevelShowsItsTimeBeforePlay) {
    BuildScreens(MakeLevel(MakeSub(LevelType::Timer, TargetType::Coins, 50, Customers(6), 90.0f)));
    RunFor(0.2f);
    EXPECT_FALSE(gm->mIsPlay);
    // 90 seconds are shown as minutes and seconds while play has not begun, so the text cannot
    // depend on the timer running.
    EXPECT_EQ(hud->mTextTimer->mText, "01:30");
    EXPECT_TRUE(ui->mTimerData->ActiveInHierarchy());
    EXPECT_FALSE(ui->mCustomerData->ActiveInHierarchy());
}

TEST_F(LevelScreensTest, LevelStartCardSlidesAwayAndStartsTheGameAt2_6s) {
    BuildScreens(MakeLevel(MakeSub(LevelType::Customers, TargetType::Likes, 14, Customers(4))));
    ASSERT_TRUE(RunUntil([this] { return PageShown(PagesMain::LevelTarget); }, 1.0f));
    // The moment the card appears; the 2.6 s at the end are measured from here and not from the
    // building of the level.
    const double filled = Time::GameTimeExact();
    EXPECT_EQ(card->mTextDescriptionLT->mText, "LIKES TO GET:");
    EXPECT_EQ(card->mTextTargetLT->mText, "14");
    EXPECT_TRUE(card->mIconsTargetLT[size_t(TargetType::Likes)]->ActiveSelf());
    EXPECT_FALSE(card->mIconsTargetLT[size_t(TargetType::Coins)]->ActiveSelf());
    RunFor(0.8f);
    // Both parts have slid in and are at rest: the chef at -600, the frame in the middle. The
    // later check for less than -600 then means that the chef is leaving to the left.
    EXPECT_NEAR(card->mChefLT->LocalPosition().x, -600, 1);
    EXPECT_NEAR(card->mFrameLT->LocalPosition().x, 0, 1);
    RunFor(1.4f);  // 2.2 s: sliding out
    EXPECT_LT(card->mChefLT->LocalPosition().x, -600);
    EXPECT_FALSE(gm->mIsPlay);
    ASSERT_TRUE(RunUntil([this] { return gm->mIsPlay; }, 1.0f));
    EXPECT_NEAR(Time::GameTimeExact() - filled, 2.6, 0.03);
}

TEST_F(LevelScreensTest, PowerUpIconsRevealInTheirSlotsAndCountDown) {
    Modules::mPowerUpsSelected = {PowerUp::NoOverCook, PowerUp::ComboExtender};
    BuildScreens(CoinsLevel());
    ASSERT_TRUE(RunUntil([this] { return PageShown(PagesMain::GamePlay); }, 1.0f));
    // Set by hand once the page exists and before play starts the reveal: 3 s for the first, while
    // 0 means no time limit for the second.
    gm->mTimerPowerUp[size_t(PowerUp::NoOverCook)] = 3.0f;
    gm->mTimerPowerUp[size_t(PowerUp::ComboExtender)] = 0.0f;
    // Slots belong to fixed power-ups and are not filled up in order: the two chosen ones sit in 0
    // and 4, and slot 1 stays hidden between them.
    ItemPowerController* first = hud->mIconPowerUp[0];
    ItemPowerController* second = hud->mIconPowerUp[4];
    EXPECT_FALSE(hud->mIconPowerUp[1]->Object()->ActiveSelf());  // not selected
    EXPECT_FALSE(first->mIconPower->ActiveSelf());
    StartPlay();
    double firstAt = -1, secondAt = -1;
    // Notes the first frame in which each flight is visible. The bound of 200 frames ends the loop
    // if one never shows, and the -1 left behind fails the assertions below.
    for (int f = 0; f < 200 && secondAt < 0; ++f) {
        if (firstAt < 0 && first->mPowerActive->ActiveSelf()) firstAt = Now();
        if (secondAt < 0 && second->mPowerActive->ActiveSelf()) secondAt = Now();
        Engine::Step(kDt);
    }
    ASSERT_GE(firstAt, 0);
    ASSERT_GE(secondAt, 0);
    EXPECT_NEAR(secondAt - firstAt, 0.6, 0.02);

    // The flight ends on the icon's own slot.
    Vec2 lastFlight = first->mPowerActive->Position();
    // The flying picture is hidden when it lands, so its position is noted in each frame while it
    // still shows; the last one noted is where the flight ended.
    for (int f = 0; f < 120 && first->mPowerActive->ActiveSelf(); ++f) {
        lastFlight = first->mPowerActive->Position();
        Engine::Step(kDt);
    }
    // The length of the route from its first point to the icon. The allowed miss is 5 percent of
    // it, so the check does not depend on the layout's scale.
    const float flight = (first->mIconPower->Position() - first->mRoute->Child(0)->Position()).Length();
    EXPECT_LT((lastFlight - first->mIconPower->Position()).Length(), 0.05f * flight);
    RunFor(1.1f);  // the first has landed: icon shown, ring running
    EXPECT_TRUE(first->mIconPower->ActiveSelf());
    EXPECT_FALSE(first->mPowerActive->ActiveSelf());
    EXPECT_TRUE(first->mTimer->ActiveSelf());
    EXPECT_TRUE(gm->mPowerUp[size_t(PowerUp::NoOverCook)]);
    RunFor(3.0f);
    EXPECT_FALSE(gm->mPowerUp[size_t(PowerUp::NoOverCook)]);
    // The effect has run out, yet the icon stays in its slot, partly transparent.
    EXPECT_EQ(first->mIconPower->GetComponent<Image>()->mColor.a, 180);
    // Without a duration: shown for the whole level, no ring.
    RunFor(20.0f);
    EXPECT_TRUE(second->mIconPower->ActiveSelf());
    EXPECT_FALSE(second->mTimer->ActiveSelf());
    EXPECT_TRUE(gm->mPowerUp[size_t(PowerUp::ComboExtender)]);
}

TEST_F(LevelScreensTest, SpecialButtonsIgnoreTapsWhenLockedEmptyOrBusy) {
    // The save is changed before the screens are built, so that the buttons start out locked and
    // empty.
    mSave.mPowerUpsUnlocked[size_t(PowerUp::CupCake)] = 0;
    mSave.mPowerUpsAvailable[size_t(PowerUp::BigMagicPudding)] = 0;
    BuildScreens(CoinsLevel());
    StartPlay();
    ItemSpecialPowerData* pudding = hud->mItemSpecialPowerData[0];
    ItemSpecialPowerData* cupcake = hud->mItemSpecialPowerData[1];
    ASSERT_EQ(pudding->mPowerUp, PowerUp::BigMagicPudding);
    // Locked: dimmed, picture and all, under a padlock; unlocked: full colour, no padlock.
    EXPECT_EQ(cupcake->mButtonImage->mColor.a, 100);
    ASSERT_NE(cupcake->mGlyph, nullptr);
    EXPECT_EQ(cupcake->mGlyph->mColor.a, 100);
    ASSERT_TRUE(cupcake->mLock.Get());
    EXPECT_TRUE(cupcake->mLock->ActiveInHierarchy());
    EXPECT_EQ(pudding->mButtonImage->mColor.a, 255);
    EXPECT_EQ(pudding->mGlyph->mColor.a, 255);
    EXPECT_FALSE(pudding->mLock->ActiveInHierarchy());
    cupcake->FButtonPowerClick();
    EXPECT_FALSE(cupcake->mPowerActive->ActiveSelf());
    // Empty stock: the plus button stands in for the badge; a tap does nothing.
    EXPECT_TRUE(pudding->mButtonPlus->ActiveSelf());
    EXPECT_FALSE(pudding->mPowersCount->ActiveSelf());
    pudding->FButtonPowerClick();
    EXPECT_FALSE(pudding->mShowTimer);
    // The plus button fills the stock from 0 to 3 and brings the badge back.
    pudding->FButtonPowerAddClick();
    EXPECT_EQ(Modules::FGetPowerUp(PowerUp::BigMagicPudding), 3);
    EXPECT_TRUE(pudding->mPowersCount->ActiveSelf());
    // Used: one from the stock, ring running, taps ignored until it ends.
    pudding->FButtonPowerClick();
    EXPECT_EQ(Modules::FGetPowerUp(PowerUp::BigMagicPudding), 2);
    EXPECT_TRUE(pudding->mShowTimer);
    EXPECT_EQ(Achievement(AchievementsTypes::UseMagicPudding), 1);
    // A second tap while the ring runs must not cost another one: the stock stays at 2.
    pudding->FButtonPowerClick();
    EXPECT_EQ(Modules::FGetPowerUp(PowerUp::BigMagicPudding), 2);
    // The ring runs for as long as this power-up keeps customers happy, so the wait is taken from
    // that value and not written as a number.
    RunFor(Modules::mTimerCustomerHappy + 0.1f);
    EXPECT_FALSE(pudding->mShowTimer);
    EXPECT_TRUE(pudding->mPowersCount->ActiveSelf());
    EXPECT_FALSE(pudding->mEffectPowerActive->ActiveSelf());
}

// A penalty is seen where the progress is, whatever the level counts: its amount with a coin falls
// from the target panel and goes; another one while it shows starts it again with its own amount.
TEST_F(LevelScreensTest, EachPenaltyShowsItsAmountFallingFromTheProgressPanel) {
    for (TargetType target : {TargetType::Coins, TargetType::Likes}) {
        SCOPED_TRACE(ToInt(target));
        // gtest has already called SetUp, so each round ends that level first and then builds its
        // own. The last one is left for gtest's own TearDown.
        TearDown();
        SetUp();
        BuildScreens(MakeLevel(MakeSub(LevelType::Customers, target, 120, Customers(4))));
        StartPlay();
        SceneObject* cue = hud->Object()->Find("Target/Penalty");
        ASSERT_NE(cue, nullptr);
        auto* amount = cue->Find("Amount")->GetComponent<Text>();
        EXPECT_FALSE(cue->ActiveInHierarchy());
        gm->FDeductPayment(3);  // an angry departure
        RunFor(0.1f);
        ASSERT_TRUE(cue->ActiveInHierarchy());
        EXPECT_EQ(amount->mText, "-3");
        // Taken 0.1 s into the fall, so the later comparison shows movement and not just a change
        // from the resting place.
        const float startY = cue->LocalPosition().y;
        RunFor(0.3f);
        EXPECT_LT(cue->LocalPosition().y, startY) << "it falls";
        gm->FDeductPayment(5);  // a plate thrown away
        RunFor(0.1f);
        EXPECT_EQ(amount->mText, "-5");
        // The second penalty is now 0.7 s old and the first would be 1.1 s old. At that age the
        // check below finds the second one gone, so a cue still visible here proves that the fall
        // began again.
        RunFor(0.6f);
        EXPECT_TRUE(cue->ActiveInHierarchy()) << "the second one shows its full time";
        RunFor(0.4f);
        EXPECT_FALSE(cue->ActiveInHierarchy());
        // Both penalties are counted, although they shared one cue on the screen.
        EXPECT_EQ(ui->mPenaltyCount, 2);
    }
}
