// Cookers: the cook and burn timers, power-ups, effects, taking food onto plates, and throwing food away.
#include "KitchenFixture.h"
#include "game/level/stations/OnClickBurn.h"
#include "game/level/stations/OnClickCooking.h"

using TD = TableDishes;

namespace {
// Tray and pan are table items with a saved level of their own, just as the food is, so SetLevel
// can raise either of them.
const TD kBun = TD::BurgerShopBurgers;
const TD kTray = TD::BurgerShopBurgerTrays;
const TD kPan = TD::BurgerShopBurgerPans;
const TD kPatty = TD::BurgerShopCutlets;
const TD kCheese = TD::BurgerShopCheese;
}  // namespace

// Tests the whole path of a patty: FShowDishToCook puts it on the pan, Run moves the timers, and
// FShowDishOnPlate or a tap offers it to the trays. The checks sit just before and just after each
// change, so they pin a cook time of about 2.5 s and a burn time of about 5 s after that.
class CookerTest : public KitchenTest {
protected:
    // One pan feeding one tray (bun, then patty).
    void SetUp() override {
        // The base goes first because the builders below hang everything under its mRoot.
        KitchenTest::SetUp();
        mEffects = MakeEffects();
        // Slot 0 is the bun and slot 1 the patty, which needs the bun. The tests therefore ask
        // about slot 1 when they want to know whether the patty arrived.
        mTray = MakePlate("Tray", 0, {{kBun}, Needs(kPatty, kBun)});
        mPan = MakeCooker("Pan", 3, kPatty, kPan, kTray, {mTray});
        Start({mTray->Object(), mPan->Object()});
    }

    SceneObject* Picture(DishCookedState s) { return mPan->FFoodPicture(s); }
    // Gives the template of the effect, not a copy. One cooker at work is enough to show it, since
    // the pool hands out the template before it makes a copy.
    SceneObject* EffectOf(EffectType t) { return mEffects->mEffectData[ToInt(t)].mEffect; }

    EffectsManager* mEffects = nullptr;
    DishServeController* mTray = nullptr;
    DishCookingController* mPan = nullptr;
};

// Follows one patty through both timers with nobody touching it, and checks at each change that
// the picture, the timer look, the effect and the looping sound change together.
TEST_F(CookerTest, PattyLeftOnThePanCooksThenBurnsAndAsksForTheSecondChance) {
    // With this condition set, burned food ends in the second-chance offer checked further down.
    mGm->mCondition[ToInt(Condition::NoBurning)] = true;
    mPan->FShowDishToCook(DishCookedState::Raw);
    mGm->mDishCookingController.push_back(mPan);

    EXPECT_TRUE(Shown(Picture(DishCookedState::Raw)));
    EXPECT_FALSE(Shown(mPan->mCookingVessels[0])) << "the food replaces the vessel";
    EXPECT_EQ(mPan->mTimer.mTimerLook, StationTimerLook::Green);
    EXPECT_TRUE(Shown(EffectOf(EffectType::Cooking)));
    EXPECT_TRUE(mFeedback.IsLooping("Pan.sizzle"));

    // Run(2.45f) is 147 frames and the food is still raw; the 6 frames after it bring the total to
    // 2.55 s, so the change has to fall around 2.5 s.
    Run(2.45f);
    EXPECT_FALSE(mPan->mDishCooked);
    Run(0.1f);
    EXPECT_TRUE(mPan->mDishCooked);
    EXPECT_TRUE(Shown(Picture(DishCookedState::Cooked)));
    EXPECT_FALSE(Shown(Picture(DishCookedState::Raw)));
    EXPECT_EQ(mPan->mTimer.mTimerLook, StationTimerLook::Red);
    EXPECT_FALSE(Shown(EffectOf(EffectType::Cooking))) << "the steam went back to its pool";
    EXPECT_TRUE(Shown(EffectOf(EffectType::Burning)));
    EXPECT_FALSE(mFeedback.IsLooping("Pan.sizzle"));
    EXPECT_TRUE(mFeedback.IsLooping("Pan.burn"));
    EXPECT_EQ(mFeedback.SharedCount(StationSound::DishReady), 1);
    EXPECT_EQ(mFeedback.mVibrations, 1);

    // The burn timer counts from the moment the food was cooked: 2.55 s + 4.9 s = 7.45 s is still
    // cooked, and 0.1 s more crosses 2.5 s + 5 s = 7.5 s.
    Run(4.9f);
    EXPECT_EQ(mPan->mDishCookedState, DishCookedState::Cooked);
    EXPECT_TRUE(mGm->mIsPlay);
    Run(0.1f);
    EXPECT_EQ(mPan->mDishCookedState, DishCookedState::Burned);
    EXPECT_TRUE(Shown(Picture(DishCookedState::Burned)));
    EXPECT_FALSE(mPan->mTimer.Shown());
    EXPECT_TRUE(Shown(EffectOf(EffectType::Fire)));
    EXPECT_FALSE(mPan->mDishCooked) << "burned food cannot be served";
    EXPECT_FALSE(mGm->mIsPlay) << "the second-chance offer pauses play";
    EXPECT_EQ(Modules::mConditionSecondChance, Condition::NoBurning);
    // One buzz came when the food was cooked and the second came with the burning.
    EXPECT_EQ(mFeedback.mVibrations, 2);

    mPan->FShowDishOnPlate();
    EXPECT_FALSE(SlotFilled(mTray, 1));
}

// The power-up has two ways in: active before the food is ready, where no burn timer appears, and
// switched on during the burn, where the timer already showing has to go.
TEST_F(CookerTest, NoOverCookKeepsCookedFoodReadyEvenWhenTurnedOnMidBurn) {
    struct Case {
        const char* mName;
        float mTurnOnAfter;  // seconds after cooked; < 0 = active from the start
    };
    for (Case c : {Case{"from the start", -1.0f}, Case{"turned on while burning", 4.0f}}) {
        SCOPED_TRACE(c.mName);
        // The second case starts with the first one's cooked patty still on the pan, so the pan is
        // emptied first.
        mPan->FResetDishes();
        mGm->mPowerUp[ToInt(PowerUp::NoOverCook)] = c.mTurnOnAfter < 0;
        mPan->FShowDishToCook(DishCookedState::Raw);
        Run(2.55f);
        ASSERT_TRUE(mPan->mDishCooked);
        if (c.mTurnOnAfter >= 0) {
            EXPECT_TRUE(mPan->mTimer.Shown());
            // Four of the roughly five burn seconds are used up here, so a timer that merely kept
            // going would burn the food early in the 30 s below.
            Run(c.mTurnOnAfter);
            mGm->mPowerUp[ToInt(PowerUp::NoOverCook)] = true;
        } else {
            EXPECT_FALSE(mPan->mTimer.Shown());
        }
        Run(30.0f);
        EXPECT_EQ(mPan->mDishCookedState, DishCookedState::Cooked);
        EXPECT_TRUE(mPan->mDishCooked);
        EXPECT_FALSE(mPan->mTimer.Shown());
    }
}

// No frame runs in this test, so everything it checks has to happen inside FShowDishToCook itself,
// including that no sizzle is left looping.
TEST_F(CookerTest, InstantCookShowsTheRawPattyCookedAtOnce) {
    mGm->mPowerUp[ToInt(PowerUp::InstantCook)] = true;
    mPan->FShowDishToCook(DishCookedState::Raw);
    EXPECT_TRUE(mPan->mDishCooked);
    EXPECT_TRUE(mPan->FIsOccupied());
    EXPECT_TRUE(Shown(Picture(DishCookedState::Cooked)));
    EXPECT_FALSE(Shown(Picture(DishCookedState::Raw)));
    EXPECT_FALSE(mFeedback.IsLooping("Pan.sizzle"));
}

// Plates are tried in the order they were given to MakeCooker, and a plate that refuses passes the
// food on to the next. Only a plate that accepts empties the pan.
TEST_F(CookerTest, ReadyFoodGoesToTheFirstTrayThatAcceptsIt) {
    SetLevel(kTray, 2);
    SetLevel(kPan, 2);
    auto* t1 = MakePlate("Tray1", 0, {{kBun}, Needs(kPatty, kBun)});
    auto* t2 = MakePlate("Tray2", 2, {{kBun}, Needs(kPatty, kBun)});
    auto* pan2 = MakeCooker("Pan2", 5, kPatty, kPan, kTray, {t1, t2});
    Start({t1->Object(), t2->Object(), pan2->Object()});
    auto* tap = pan2->Object()->AddComponent<OnClickCooking>();
    Frame();

    // InstantCook stays on for the rest of the test, so each patty is ready for a tap without
    // running the timers.
    mGm->mPowerUp[ToInt(PowerUp::InstantCook)] = true;
    pan2->FShowDishToCook(DishCookedState::Raw);
    StationLevel::AddCooker(pan2);

    // Neither tray has its bun: the patty stays ready on the pan.
    tap->OnPress();
    EXPECT_TRUE(pan2->mDishCooked);
    EXPECT_FALSE(SlotFilled(t1, 1));
    EXPECT_FALSE(SlotFilled(t2, 1));

    // Only tray 2 has a bun: tray 1 refuses, tray 2 takes it.
    t2->FShowFood(kBun);
    tap->OnPress();
    EXPECT_FALSE(SlotFilled(t1, 1));
    EXPECT_TRUE(SlotFilled(t2, 1));
    EXPECT_FALSE(t2->mCanServe);
    EXPECT_FALSE(pan2->mDishCooked);
    EXPECT_FALSE(pan2->FIsOccupied());
    EXPECT_TRUE(Shown(pan2->mCookingVessels[1])) << "the empty level-2 vessel is back";
    // Once its food is taken, the pan has to leave the session's list of cookers as well as look
    // empty.
    EXPECT_TRUE(mGm->mDishCookingController.empty());

    // Both trays with a bun: the first one wins.
    t2->ResetPlate();
    t1->FShowFood(kBun);
    t2->FShowFood(kBun);
    pan2->FShowDishToCook(DishCookedState::Raw);
    tap->OnPress();
    EXPECT_TRUE(SlotFilled(t1, 1));
    EXPECT_FALSE(SlotFilled(t2, 1));
}

// A refused offer must leave both the food and its burn timer alone. The patty is cooked at about
// 2.5 s, refused at 2.55 s and burned by 7.55 s, just past 2.5 s + 5 s.
TEST_F(CookerTest, FoodThatNoPlateTakesKeepsBurning) {
    mPan->FShowDishToCook(DishCookedState::Raw);
    Run(2.55f);
    mPan->FShowDishOnPlate();  // the tray has no bun
    EXPECT_TRUE(mPan->mDishCooked);
    EXPECT_TRUE(mPan->mCookDish);
    Run(5.0f);
    EXPECT_EQ(mPan->mDishCookedState, DishCookedState::Burned);
}

TEST_F(CookerTest, ResumingTheLevelRestartsOnlyTheTimersItFroze) {
    // The level's end check freezes every cooker and an accepted offer resumes them. Food that had no
    // timer (ready under NoOverCook, or burned) must not get one: it would burn with no red timer shown.
    SetLevel(kPan, 2);
    auto* pan2 = MakeCooker("Pan2", 5, kPatty, kPan, kTray, {mTray});
    Start({pan2->Object()});
    mGm->mPowerUp[ToInt(PowerUp::NoOverCook)] = true;
    mPan->FShowDishToCook(DishCookedState::Raw);
    Run(2.6f);
    ASSERT_TRUE(mPan->mDishCooked);
    // From here only the missing timer keeps mPan's patty from burning, because the power-up no
    // longer protects it.
    mGm->mPowerUp[ToInt(PowerUp::NoOverCook)] = false;  // a free NoOverCook whose time ran out
    pan2->FShowDishToCook(DishCookedState::Raw);
    Run(1.0f);
    // The list is filled by hand so that the freeze and the resume below reach both pans: one with
    // a running cook timer, one with none.
    mGm->mDishCookingController = {mPan, pan2};
    SubLevelData sub;
    // Nothing has been earned in this test, so a target of 100 is surely missed and FShowResult
    // makes its offer.
    sub.mTarget = 100;
    mGm->mLevelDataCurrent.mSubLevelData = {sub};

    mGm->FShowResult();  // below target: the offer, with every cooker frozen
    // Unfrozen, pan2 would reach 1 s + 5 s = 6 s here and be long cooked.
    Run(5.0f);
    EXPECT_EQ(pan2->mDishCookedState, DishCookedState::Raw) << "frozen";
    mGm->FResumeCooking();  // the offer was taken
    // 1 s before the freeze and 1.55 s after it make 2.55 s, just enough to cook. A timer
    // restarted from zero would stand at 1.55 s and leave the patty raw.
    Run(1.55f);
    EXPECT_EQ(pan2->mDishCookedState, DishCookedState::Cooked) << "its cook timer goes on from 1 s";
    // Twice the burn time, so a burn timer wrongly given to mPan by the resume would show up as
    // burned food.
    Run(10.0f);
    EXPECT_EQ(mPan->mDishCookedState, DishCookedState::Cooked);
    EXPECT_TRUE(mPan->mDishCooked);
    EXPECT_FALSE(mPan->mTimer.Shown());
}

// Three requests end with two pooled objects: the template, one copy made while the template was
// showing, and then the template again once it was hidden. A reused entry must also move to the
// new position.
TEST_F(CookerTest, EffectsPoolMakesACopyOnlyWhenEveryOneIsShowing) {
    SceneObject* a = mEffects->InstantiateEffects(EffectType::Fire, {1, 1});
    EXPECT_EQ(a, EffectOf(EffectType::Fire)) << "the template is the first entry";
    SceneObject* b = mEffects->InstantiateEffects(EffectType::Fire, {2, 2});
    EXPECT_NE(b, a);
    EXPECT_EQ(b->Position(), (Vec2{2, 2}));
    a->SetActive(false);
    EXPECT_EQ(mEffects->InstantiateEffects(EffectType::Fire, {3, 3}), a);
    EXPECT_EQ(a->Position(), (Vec2{3, 3}));
    EXPECT_EQ(mEffects->mEffectData[ToInt(EffectType::Fire)].mEffectsPooled.size(), 2u);
}

// Starts each test with a raw patty on the pan and the tap handler on its raw picture, so the taps
// only make sense while the patty has not cooked yet.
class DiscardFoodTest : public CookerTest {
protected:
    void SetUp() override {
        CookerTest::SetUp();
        // Counting coins with 20 already earned lets a test read the price of a throw straight
        // from mLevelPayment.
        mGm->mTargetType = TargetType::Coins;
        mGm->mLevelPayment = 20;
        mPan->FShowDishToCook(DishCookedState::Raw);
        StationLevel::AddCooker(mPan);
        mBurn = Picture(DishCookedState::Raw)->AddComponent<OnClickBurn>();
        mBurn->mDishCookingController = mPan;
        Frame();
    }
    // Taps at the given times (seconds from now); returns whether the food flew off.
    bool TapAt(const std::vector<float>& times) {
        float now = 0.0f;
        for (float t : times) {
            Run(t - now);
            now = t;
            mBurn->OnPress();
        }
        return mBurn->mThrow;
    }
    OnClickBurn* mBurn = nullptr;
};

// Taps count together only within a short window: 0.3 s after the first tap it is still open, and
// by 0.55 s it has closed. In the five-tap case the tap at 0.55 s is the first of a new count, and
// those at 0.7 s and 0.8 s make it three.
TEST_F(DiscardFoodTest, DiscardCountDecidesHowManyQuickTapsThrow) {
    struct Case {
        int mDiscardCount;
        std::vector<float> mTaps;
        bool mThrown;
    };
    const Case cases[] = {
        {3, {0.0f, 0.1f}, false},
        {3, {0.0f, 0.1f, 0.2f}, true},
        {3, {0.0f, 0.1f, 0.55f}, false},        // the window closed: the third tap starts a new count
        {3, {0.0f, 0.1f, 0.55f, 0.7f, 0.8f}, true},
        {2, {0.0f, 0.3f}, true},
        {2, {0.0f, 0.6f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "discard " << c.mDiscardCount << ", " << c.mTaps.size() << " taps");
        // Taps left from the case before, or from its wait, must not count towards this one.
        mBurn->mDiscardTaps.FResetWindow();
        Modules::mDiscardCount = c.mDiscardCount;
        EXPECT_EQ(TapAt(c.mTaps), c.mThrown);
        Run(0.6f);  // lands, if thrown
        mBurn->mDiscardTaps.FResetWindow();
        // Only a throw empties the pan, so a case without one hands its patty on to the next. The
        // longest stay is the third and fourth cases together, 0.55 + 0.6 + 0.8 = 1.95 s, which is
        // still short of cooked.
        if (!mPan->FIsOccupied()) {
            mPan->FShowDishToCook(DishCookedState::Raw);
            Frame();
        }
    }
}

// Checks a throw in two stages: the price and the second-chance offer come with the tap, while the
// pan is emptied and the dustbin sounds only when the food lands.
TEST_F(DiscardFoodTest, ThrownFoodFliesToTheDustbinInAbout0_4sAndCosts3) {
    mGm->mCondition[ToInt(Condition::NoThrow)] = true;
    // The picture itself flies, so it has to be back at this place, and hidden, before it can show
    // the next patty.
    const Vec2 rest = mBurn->Object()->LocalPosition();
    ASSERT_TRUE(TapAt({0.0f, 0.1f}));
    // 20 - 3 = 17, and no time has passed since the deciding tap.
    EXPECT_EQ(mGm->mLevelPayment, 17);
    EXPECT_FALSE(mGm->mIsPlay) << "NoThrow asks for the second chance";
    EXPECT_EQ(Modules::mConditionSecondChance, Condition::NoThrow);

    // Play is paused by now, yet the flight goes on: still in the air at 0.35 s, landed by 0.45 s.
    Run(0.35f);
    EXPECT_TRUE(mBurn->mThrow);
    EXPECT_TRUE(mPan->FIsOccupied());
    Run(0.1f);
    EXPECT_FALSE(mBurn->mThrow);
    EXPECT_FALSE(mPan->FIsOccupied());
    EXPECT_EQ(mBurn->Object()->LocalPosition(), rest);
    EXPECT_FALSE(Shown(mBurn->Object()));
    EXPECT_EQ(mFeedback.SharedCount(StationSound::Dustbin), 1);
    EXPECT_FALSE(mFeedback.IsLooping("Pan.sizzle"));
    EXPECT_TRUE(Tween::IsTweening(mDustbin)) << "the dustbin wobbles";

    // Play resumes after the second chance: the emptied pan must not cook food it no longer holds.
    mGm->FResumePlay();
    mGm->FResumeCooking();
    // 8 s is more than the 2.5 s of cooking and 5 s of burning together, so a timer left on the
    // empty pan would have shown either picture.
    Run(8.0f);
    EXPECT_FALSE(mPan->FIsOccupied());
    EXPECT_FALSE(Shown(Picture(DishCookedState::Cooked)));
    EXPECT_FALSE(Shown(Picture(DishCookedState::Burned)));
}

TEST_F(DiscardFoodTest, FoodInFlightNeitherCooksOnNorGoesOntoAPlate) {
    // With the bun in place the tray would accept a patty, so a refusal below can only come from
    // the food being in flight.
    mTray->FShowFood(kBun);
    ASSERT_TRUE(TapAt({2.2f, 2.3f}));  // thrown 0.2 s before it would be cooked
    // The patty has now been on the pan for 2.55 s, past its cook time, but has flown for only
    // 0.25 s of about 0.4 s.
    Run(0.25f);
    EXPECT_FALSE(mPan->mDishCooked);
    EXPECT_TRUE(Shown(mBurn->Object())) << "still flying";
    mPan->FShowDishOnPlate();
    EXPECT_FALSE(SlotFilled(mTray, 1));
    Run(0.2f);
    EXPECT_FALSE(mBurn->mThrow);
    EXPECT_FALSE(mPan->FIsOccupied());
    EXPECT_EQ(mPan->mDishCookedState, DishCookedState::Raw);
}

// A two-step tutorial whose first step is the patty.
class CookerTutorialTest : public CookerTest {
protected:
    void SetUp() override {
        CookerTest::SetUp();
        SubLevelData sub;
        IntroSteps patty;
        patty.mDishes = {kPatty};
        // Stop keeps the second step from following at once when the patty goes in; the cooked
        // food brings it.
        patty.mIntroNextStepState = IntroNextStepState::Stop;
        IntroSteps serve;
        serve.mDishes = {kBun, kPatty};
        sub.mIntro.mIntroSteps = {patty, serve};
        mGm->mLevelDataCurrent.mSubLevelData = {sub};
        mGm->mSubLevelNo = 0;
        mGm->mIsIntro = true;
        mGm->mIntroDish = {kPatty};
    }
};

// Runs the same patty with and without InstantCook. Both have to end with one step completed and
// the second step showing; they differ only in whether that second step shows at once or after the
// timer.
TEST_F(CookerTutorialTest, RawFoodGoingInCompletesThePattyStepAndCookedFoodShowsTheNext) {
    // Under InstantCook the raw patty is cooked inside the same call: the step must be done before the
    // cooked food shows the next one, or the next step never comes and the tutorial is stuck.
    struct Case {
        bool mInstant;
        std::vector<TD> mAtOnce;  // the step's items right after the patty went in
    };
    for (const Case& c : {Case{false, {}}, Case{true, {kBun, kPatty}}}) {
        SCOPED_TRACE(c.mInstant);
        mGm->mIntroStepsCompleted = 0;
        mGm->mIntroDish = {kPatty};
        mGm->mPowerUp[ToInt(PowerUp::InstantCook)] = c.mInstant;
        mPan->FResetDishes();
        mPan->FShowDishToCook(DishCookedState::Raw);
        EXPECT_EQ(mGm->mIntroStepsCompleted, 1);
        EXPECT_EQ(mGm->mIntroDish, c.mAtOnce) << "a Stop step waits for the cooked food";
        Run(2.6f);
        EXPECT_TRUE(mPan->mDishCooked);
        EXPECT_EQ(mGm->mIntroDish, (std::vector<TD>{kBun, kPatty})) << "the cooked food shows the next step";
        // The cooked food shows the second step but does not complete it, so the count stays at
        // one.
        EXPECT_EQ(mGm->mIntroStepsCompleted, 1);
    }
}

TEST_F(CookerTutorialTest, CookedFoodWaitsOnTheCookerWhileTheTutorialRuns) {
    // Burning would end the "take the patty" step with nothing on the plate, and the serve step after it
    // could never be done.
    mGm->mIntroStepsCompleted = 1;
    // The current step asks for cheese, so the patty going in completes nothing and the count must
    // still be 1 at the end.
    mGm->mIntroDish = {kCheese};
    mPan->FShowDishToCook(DishCookedState::Raw);
    Run(2.6f);
    ASSERT_TRUE(mPan->mDishCooked);
    EXPECT_FALSE(mPan->mTimer.Shown()) << "no burn timer while it cannot burn";
    // Twice the burn time, long enough to show that the food is held and not just slow to burn.
    Run(10.0f);
    EXPECT_EQ(mPan->mDishCookedState, DishCookedState::Cooked);
    EXPECT_EQ(mGm->mIntroStepsCompleted, 1);

    // Once the tutorial is over, food burns again.
    mGm->mIsIntro = false;
    mPan->FResetDishes();
    mPan->FShowDishToCook(DishCookedState::Raw);
    // 7.7 s in one run covers cooking and burning, 7.5 s together.
    Run(2.6f + 5.1f);
    EXPECT_EQ(mPan->mDishCookedState, DishCookedState::Burned);
}

// Food held back by the tutorial has no burn timer, so one has to start when the tutorial ends,
// unless NoOverCook is on and goes on protecting the food.
TEST_F(CookerTutorialTest, FoodHeldByTheTutorialStartsToBurnWhenTheTutorialEnds) {
    for (bool noOverCook : {false, true}) {
        SCOPED_TRACE(noOverCook);
        // The first pass ends the tutorial, so the second has to set it up again.
        mGm->mIsIntro = true;
        mGm->mIntroStepsCompleted = 1;
        mGm->mIntroDish = {kCheese};
        mGm->mPowerUp[ToInt(PowerUp::NoOverCook)] = noOverCook;
        mPan->FResetDishes();
        mPan->FShowDishToCook(DishCookedState::Raw);
        Run(2.6f);
        ASSERT_TRUE(mPan->mDishCooked);
        Run(10.0f);
        ASSERT_FALSE(mPan->mTimer.Shown());

        mGm->mIntroDish = {kBun, kPatty};
        mGm->FIntroSteps();  // the last step: the tutorial is over
        ASSERT_FALSE(mGm->mIsIntro);
        // The end of the tutorial reaches the pan on its next frame, not inside FIntroSteps.
        Frame();
        EXPECT_EQ(mPan->mTimer.Shown(), !noOverCook);
        if (!noOverCook) {
            EXPECT_EQ(mPan->mTimer.mTimerLook, StationTimerLook::Red);
            EXPECT_TRUE(mFeedback.IsLooping("Pan.burn"));
        }
        // The full burn time counts from the end of the tutorial: still cooked after 4.8 s, burned
        // by 5.1 s. The 10 s of waiting before it do not count.
        Run(4.8f);
        EXPECT_EQ(mPan->mDishCookedState, DishCookedState::Cooked);
        Run(0.3f);
        EXPECT_EQ(mPan->mDishCookedState, noOverCook ? DishCookedState::Cooked : DishCookedState::Burned);
    }
}
