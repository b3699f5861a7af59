// Raw-item stations: which plate slot an item goes to, preparation timers, self-serving machines and
// the tap gate of the tutorial.
#include "KitchenFixture.h"
#include "game/level/stations/OnClickRaw.h"

using TD = TableDishes;

namespace {
// Items come first, then kTray and kCup, which name the plates: the level set for one of those
// decides how many of a station's listed plates are in play.
const TD kBun = TD::BurgerShopBurgers;
const TD kTray = TD::BurgerShopBurgerTrays;
const TD kPatty = TD::BurgerShopCutlets;
const TD kKetchup = TD::BurgerShopKetchup;
const TD kCoke = TD::BurgerShopCokes;
const TD kCup = TD::BurgerShopCokeMachine;
}  // namespace

class RawStationTest : public KitchenTest {};

TEST_F(RawStationTest, ServeFillsOnlyTheTraysInPlayInOrder) {
    SetLevel(kTray, 2);
    auto* t1 = MakePlate("Tray1", 0, {{kBun}});
    auto* t2 = MakePlate("Tray2", 2, {{kBun}});
    auto* t3 = MakePlate("Tray3", 4, {{kBun}});  // authored, but not in play at tray level 2
    auto* buns = MakeStation("Buns", kBun, DishState::Serve, kTray, {t1, t2, t3});
    Start({t1->Object(), t2->Object(), t3->Object(), buns->Object()});

    buns->FShowDish();
    EXPECT_TRUE(SlotFilled(t1, 0));
    EXPECT_FALSE(SlotFilled(t2, 0));
    buns->FShowDish();
    EXPECT_TRUE(SlotFilled(t2, 0));
    // Both trays in play are full by now, so this tap has nowhere to go, even though tray 3 still
    // has a free bun slot.
    buns->FShowDish();
    EXPECT_FALSE(SlotFilled(t3, 0));
    // The list holds each item placed, so a single bun also shows that the third tap did not add a
    // second one to a full tray.
    EXPECT_EQ(t1->mDishPrepared, std::vector<TD>{kBun});
    EXPECT_EQ(t2->mDishPrepared, std::vector<TD>{kBun});

    // Emptying a tray makes room again.
    t1->ResetPlate();
    // Tray 1 is again the first in the station's list with room, so it gets the bun while tray 2
    // stays full.
    buns->FShowDish();
    EXPECT_TRUE(SlotFilled(t1, 0));
    EXPECT_TRUE(SlotPictureShown(t1, 0));
}

TEST_F(RawStationTest, SlotNeedingABaseWaitsForItAndThenTakesTheFirstPlateThatHasIt) {
    SetLevel(kTray, 2);
    // The slots form a chain: slot 1 takes a patty once the bun is there, and slot 2 takes ketchup
    // once the patty is there. A free slot alone is therefore not enough.
    auto* t1 = MakePlate("Tray1", 0, {{kBun}, Needs(kPatty, kBun), Needs(kKetchup, kPatty)});
    auto* t2 = MakePlate("Tray2", 2, {{kBun}, Needs(kPatty, kBun), Needs(kKetchup, kPatty)});
    auto* ketchup = MakeStation("Ketchup", kKetchup, DishState::Serve, kTray, {t1, t2});
    Start({t1->Object(), t2->Object(), ketchup->Object()});

    ketchup->FShowDish();
    EXPECT_FALSE(SlotFilled(t1, 2));
    EXPECT_FALSE(SlotFilled(t2, 2));

    // Food is put straight on tray 2 without a station, the bun first because the patty slot names
    // it as its base. Tray 1 stays bare, so the ketchup has to pass over the first plate in the
    // list.
    t2->FShowFood(kBun);
    t2->FShowFood(kPatty);
    ketchup->FShowDish();
    EXPECT_FALSE(SlotFilled(t1, 2)) << "tray 1 has no patty";
    EXPECT_TRUE(SlotFilled(t2, 2));
    EXPECT_EQ(t2->mDishPrepared, (std::vector<TD>{kBun, kPatty, kKetchup}));
}

TEST_F(RawStationTest, SelfServingMachineStartsAfterPlayFillsInTurnAndRestartsAfterAServe) {
    SetLevel(kCup, 2);
    auto* c1 = MakePlate("Cup1", 0, {{kCoke}});
    auto* c2 = MakePlate("Cup2", 2, {{kCoke}});
    auto* machine = MakeStation("Coke", kCoke, DishState::ServeItself, kCup, {c1, c2}, 3.0f);
    auto* customer = MakeCustomer(0, {{kCoke}});
    Start({c1->Object(), c2->Object(), machine->Object()});

    // Times here add up from the start of play: the machine wakes at 1 s and needs 3 s a cup, so
    // cup 1 is due at about 4 s and cup 2 at about 7 s. The checks sit just before and just after
    // each of these moments.
    Run(0.95f);
    EXPECT_FALSE(machine->mCookDish);
    Run(0.1f);
    EXPECT_TRUE(machine->mCookDish) << "starts 1 s after play";
    EXPECT_TRUE(mFeedback.IsLooping("Coke.clip"));
    EXPECT_TRUE(machine->mTimer.Shown());

    Run(2.8f);  // 3.85 s
    EXPECT_FALSE(SlotFilled(c1, 0));
    // Preparation began at 1 s, so at 3.85 s the fill is 2.85 of 3 s, or 0.95. The tolerance of
    // 0.02 equals 0.06 s, which leaves room for the start and end falling on whole frames.
    EXPECT_NEAR(machine->mTimer.mTimerFill, 2.85f / 3.0f, 0.02f);
    Run(0.2f);  // 4.05 s
    EXPECT_TRUE(SlotFilled(c1, 0));
    EXPECT_EQ(mFeedback.SharedCount(StationSound::DishReady), 1);
    Run(0.1f);
    EXPECT_TRUE(machine->mCookDish) << "prepares the next cup at once";
    Run(2.75f);  // 6.9 s
    EXPECT_FALSE(SlotFilled(c2, 0));
    Run(0.2f);  // 7.1 s
    EXPECT_TRUE(SlotFilled(c2, 0));
    Run(0.1f);
    EXPECT_FALSE(machine->mCookDish) << "no room left";
    EXPECT_FALSE(machine->mTimer.Shown());
    EXPECT_FALSE(mFeedback.IsLooping("Coke.clip"));

    // Serving takes time: mServe is set at once and cleared within the next 0.45 s. By then the
    // customer has the cup, and the emptied slot has given the idle machine work again.
    c1->FServe();
    EXPECT_TRUE(c1->mServe);
    Run(0.45f);
    EXPECT_FALSE(c1->mServe);
    EXPECT_EQ(customer->mDishesReceived, 1);
    EXPECT_TRUE(machine->mCookDish) << "the served cup wakes the machine";
    // The machine restarted somewhere within the 0.45 s just run, so another 3.05 s is sure to
    // cover a whole 3 s preparation.
    Run(3.05f);
    EXPECT_TRUE(SlotFilled(c1, 0));
}

TEST_F(RawStationTest, ServingACupWhileTheMachinePreparesStartsItOverForThatCup) {
    SetLevel(kCup, 2);
    auto* c1 = MakePlate("Cup1", 0, {{kCoke}});
    auto* c2 = MakePlate("Cup2", 2, {{kCoke}});
    auto* machine = MakeStation("Coke", kCoke, DishState::ServeItself, kCup, {c1, c2}, 3.0f);
    MakeCustomer(0, {{kCoke}});
    Start({c1->Object(), c2->Object(), machine->Object()});
    Run(5.0f);  // cup 1 full at 4 s, cup 2 half way
    ASSERT_TRUE(SlotFilled(c1, 0));
    // mDishIndex is the place in the station's plate list of the plate being prepared for, so 1
    // means cup 2. Without this the later return to 0 would prove nothing.
    ASSERT_EQ(machine->mDishIndex, 1);
    c1->FServe();
    Run(0.45f);
    EXPECT_EQ(machine->mDishIndex, 0);
    // The cup is back at about 5.4 s and the clock stands at 5.45 s, so the timer reads about 0.05
    // s. The second already spent on cup 2 is dropped, not carried over to cup 1.
    EXPECT_LT(machine->mCookTimer, 0.1f);
    Run(3.0f);  // served at 5.4 s, so cup 1 is full again at 8.4 s
    EXPECT_TRUE(SlotFilled(c1, 0));
    // Left undisturbed, cup 2 would have been full at about 7 s. Still empty at 8.45 s, it shows
    // that its preparation was really given up.
    EXPECT_FALSE(SlotFilled(c2, 0));
    // Cup 2 starts from nothing at about 8.4 s and is due at 11.4 s; this run ends at 11.55 s.
    Run(3.1f);  // cup 2 starts once cup 1 is full
    EXPECT_TRUE(SlotFilled(c2, 0));
}

TEST_F(RawStationTest, DelayedStationPreparesOneItemPerTapWithItsTimerAndPicture) {
    SetLevel(kTray, 2);
    // The two levels do different work: the tray's puts two plates in play, while the patty's
    // picks the preparing picture, at index level minus one.
    SetLevel(kPatty, 2);
    auto* t1 = MakePlate("Tray1", 0, {{kPatty}});
    auto* t2 = MakePlate("Tray2", 2, {{kPatty}});
    auto* station = MakeStation("Fryer", kPatty, DishState::ServeDelay, kTray, {t1, t2}, 2.0f);
    Start({t1->Object(), t2->Object(), station->Object()});

    station->FShowDish();
    station->FShowDish();  // finds the timer running
    EXPECT_TRUE(station->mCookDish);
    EXPECT_TRUE(Shown(station->mDishCooking[1])) << "the level-2 preparing picture";
    EXPECT_FALSE(Shown(station->mDishCooking[0]));
    EXPECT_EQ(station->mTimer.mTimerLook, StationTimerLook::Green);
    Run(1.0f);
    EXPECT_NEAR(station->mTimer.mTimerFill, 0.5f, 0.02f);
    Run(1.05f);
    EXPECT_TRUE(SlotFilled(t1, 0));
    // The second tap was not queued: one preparation ran, and it filled one tray.
    EXPECT_FALSE(SlotFilled(t2, 0));
    EXPECT_FALSE(Shown(station->mDishCooking[1]));
    EXPECT_FALSE(station->mTimer.Shown());
    Run(1.0f);
    EXPECT_FALSE(station->mCookDish) << "a delayed station does not serve itself";
}

TEST_F(RawStationTest, InstantCookFillsEveryMatchingSlotAtOnceAndNoTimer) {
    // A tap on a delayed station, or a self-serving machine waking 1 s after play: either way every
    // usable slot in play is filled at once, not only the first.
    struct Case {
        const char* mName;
        DishState mState;
    };
    for (Case c : {Case{"tap on a delayed station", DishState::ServeDelay},
                   Case{"self-serving machine", DishState::ServeItself}}) {
        SCOPED_TRACE(c.mName);
        // gtest sets the fixture up once per test, not once per case, so the loop renews it by
        // hand. Otherwise the first case's plates and station would still be there in the second.
        TearDown();
        SetUp();
        // Level 3 puts all three plates in play, so tray 3 can only be passed over for its missing
        // bun and not for its level.
        SetLevel(kTray, 3);
        mGm->mPowerUp[ToInt(PowerUp::InstantCook)] = true;
        auto* t1 = MakePlate("Tray1", 0, {{kPatty}});
        auto* t2 = MakePlate("Tray2", 2, {{kPatty}});
        auto* t3 = MakePlate("Tray3", 4, {{kBun}, Needs(kPatty, kBun)});  // needs its bun first
        auto* station = MakeStation("Fryer", kPatty, c.mState, kTray, {t1, t2, t3}, 2.0f);
        auto* customer = MakeCustomer(0, {{kPatty}});
        Start({t1->Object(), t2->Object(), t3->Object(), station->Object()});

        // A timed preparation would end 2 s after the tap, or at about 3 s for the machine that
        // wakes at 1 s. Finding the slots full now means that no preparation time was spent.
        if (c.mState == DishState::ServeDelay) station->FShowDish();
        else Run(1.05f);
        EXPECT_TRUE(SlotFilled(t1, 0));
        EXPECT_TRUE(SlotFilled(t2, 0));
        EXPECT_FALSE(SlotFilled(t3, 1));
        EXPECT_FALSE(station->mCookDish);
        EXPECT_FALSE(station->mTimer.Shown());
        EXPECT_TRUE(mFeedback.mPlayed.empty());

        // The refill after a serve belongs to the self-serving machine; a delayed station would
        // need another tap, so its case ends here.
        if (c.mState != DishState::ServeItself) continue;
        t1->FServe();
        Run(0.45f);
        EXPECT_EQ(customer->mDishesReceived, 1);
        EXPECT_TRUE(SlotFilled(t1, 0)) << "the served plate is filled again at once";
    }
}

TEST_F(RawStationTest, CookStationFillsTheFirstFreeCookerInPlayOnly) {
    SetLevel(TD::BurgerShopBurgerPans, 2);
    auto* pan1 = MakeCooker("Pan1", 0, kPatty, TD::BurgerShopBurgerPans, kTray, {});
    auto* pan2 = MakeCooker("Pan2", 2, kPatty, TD::BurgerShopBurgerPans, kTray, {});
    auto* pan3 = MakeCooker("Pan3", 4, kPatty, TD::BurgerShopBurgerPans, kTray, {});
    // For a cooking station the list holds cookers instead of plates, and the pans' level limits
    // it in the same way: at level 2 the third tap finds no free pan.
    auto* bowl = MakeStation("Cutlets", kPatty, DishState::Cook, TD::BurgerShopBurgerPans, {pan1, pan2, pan3});
    Start({pan1->Object(), pan2->Object(), pan3->Object(), bowl->Object()});

    for (int tap = 0; tap < 3; ++tap) bowl->FShowDish();
    EXPECT_TRUE(pan1->FIsOccupied());
    EXPECT_TRUE(pan2->FIsOccupied());
    EXPECT_FALSE(pan3->FIsOccupied());
    // Pans that were filled are entered in the game's list in the order of the taps, and the
    // unused third pan must not appear there.
    EXPECT_EQ(mGm->mDishCookingController, (std::vector<DishCookingController*>{pan1, pan2}));
}

TEST_F(RawStationTest, TapsActOnlyWhilePlayingAndOnlyOnTheTutorialStepsItem) {
    auto* t1 = MakePlate("Tray1", 0, {{kBun}, {kPatty}});
    auto* buns = MakeStation("Buns", kBun, DishState::Serve, kTray, {t1});
    auto* cutlets = MakeStation("Cutlets", kPatty, DishState::Serve, kTray, {t1});
    auto* tapBuns = buns->Object()->AddComponent<OnClickRaw>();
    auto* tapCutlets = cutlets->Object()->AddComponent<OnClickRaw>();
    Start({t1->Object(), buns->Object(), cutlets->Object()});
    Frame();

    // Not playing: no feedback, nothing placed.
    mGm->mIsPlay = false;
    tapBuns->OnPress();
    EXPECT_EQ(mFeedback.SharedCount(StationSound::DishClick), 0);
    EXPECT_FALSE(SlotFilled(t1, 0));

    // Tutorial step on the cutlets: a tap on the buns only wobbles.
    mGm->mIsPlay = true;
    mGm->mIsIntro = true;
    mGm->mIntroDish = {kPatty};
    tapBuns->OnPress();
    // The count goes from 0 to 1: a tap refused by the tutorial still clicks, unlike one made
    // while the game is not playing.
    EXPECT_EQ(mFeedback.SharedCount(StationSound::DishClick), 1);
    EXPECT_FALSE(SlotFilled(t1, 0));
    Run(0.1f);
    EXPECT_NEAR(buns->Object()->LocalScale().x, 1.08f, 1e-3f);
    tapBuns->OnRelease();
    Run(0.3f);
    EXPECT_NEAR(buns->Object()->LocalScale().x, 1.0f, 1e-3f);

    // The patty slot names no base here, so the missing bun does not hold it back and only the
    // tutorial's item decides.
    tapCutlets->OnPress();
    EXPECT_TRUE(SlotFilled(t1, 1));
}

TEST_F(RawStationTest, HiddenStationHidesItsTimer) {
    auto* cup = MakePlate("Cup", 0, {{kCoke}});
    auto* machine = MakeStation("Coke", kCoke, DishState::ServeItself, kCup, {cup}, 3.0f);
    Start({cup->Object(), machine->Object()});
    Run(1.1f);
    // The timer must be seen running first, or the checks after hiding would also pass for a
    // machine that never started.
    ASSERT_TRUE(machine->mTimer.Shown());
    // No frame runs between this and the checks, so the timer and the looping clip must stop
    // within the call itself.
    machine->Object()->SetActive(false);
    EXPECT_FALSE(machine->mTimer.Shown());
    EXPECT_FALSE(mFeedback.IsLooping("Coke.clip"));
}

// Rice prepared for a sizzling plate that also holds the steak: when that plate leaves while the rice
// cooks (served to a customer, thrown away) or its rice slot is filled another way, the rice goes to the
// next plate that takes it, or waits on the cooker until one does. It is never put on a plate in flight.
TEST_F(RawStationTest, DelayedItemFollowsItsPlateLeavingToTheNextPlateOrWaits) {
    const TD kSteak = TD::BBQSteakMeat, kRice = TD::BBQRice, kPlate = TD::BBQSteakPlate;
    enum class Leave { Served, Thrown, RiceFilled };
    struct Case {
        const char* what;
        Leave leave;
        int plates;  // sizzling plates in play
        int expectPlate;  // which plate gets the rice when the timer ends, -1: it waits
    } cases[] = {
        {"served, a second plate", Leave::Served, 2, 1},
        {"thrown, a second plate", Leave::Thrown, 2, 1},
        {"rice slot filled meanwhile", Leave::RiceFilled, 2, 1},
        {"served, no other plate", Leave::Served, 1, -1},
        {"thrown, no other plate", Leave::Thrown, 1, -1},
    };
    // The cases share one kitchen without a new set-up, so each puts its plates 5 further along
    // than the last.
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With one plate in play, plate 2 still stands in the station's list but must not be given
        // the rice.
        SetLevel(kPlate, c.plates);
        auto* p1 = MakePlate("Plate1", x, {{kSteak}, {kRice}});
        auto* p2 = MakePlate("Plate2", x + 2, {{kSteak}, {kRice}});
        x += 5;
        auto* rice = MakeStation("Rice", kRice, DishState::ServeDelay, kPlate, {p1, p2}, 2.0f);
        Start({p1->Object(), p2->Object(), rice->Object()});
        p1->FShowFood(kSteak);
        // The customer wants steak alone, so plate 1 can be served before its rice is ready.
        if (c.leave == Leave::Served) MakeCustomer(x, {{kSteak}});
        rice->FShowDish();
        // The rice has to be meant for plate 1 at first, since losing that plate is what each case
        // is about.
        ASSERT_EQ(rice->mDishIndex, 0);
        // This stops 0.2 s before the 2 s timer ends. The plate leaves now, and the next 0.25 s
        // carries the clock to 2.05 s, past the timer's end but not past the flight.
        Run(1.8f);
        if (c.leave == Leave::Served) p1->FServe();
        if (c.leave == Leave::Thrown) { ASSERT_TRUE(p1->FThrowDish()); }
        if (c.leave == Leave::RiceFilled) p1->FShowFood(kRice);
        Run(0.25f);  // the timer ends while the plate is in the air
        if (c.expectPlate == 1) {
            EXPECT_TRUE(SlotFilled(p2, 1));
            EXPECT_FALSE(rice->mCookDish);
            Run(0.3f);
            // In the RiceFilled case plate 1 never left, so it rightly keeps its steak and rice
            // and is not checked for being empty.
            if (c.leave != Leave::RiceFilled) { EXPECT_TRUE(p1->mDishPrepared.empty()) << "the flight emptied plate 1"; }
        } else {
            EXPECT_TRUE(rice->mCookDish) << "the rice waits for a plate";
            EXPECT_FALSE(p1->FTakesItems());
            Run(0.3f);  // the plate is back and empty
            EXPECT_TRUE(SlotFilled(p1, 1)) << "the waiting rice lands on the returned plate";
            EXPECT_FALSE(rice->mCookDish);
            // Rice alone shows that the steak left with the flight and that the waiting item was
            // placed once.
            EXPECT_EQ(p1->mDishPrepared, std::vector<TD>{kRice});
        }
        // Nothing is destroyed between cases, so the old plates and station are switched off to
        // keep them out of the next one.
        for (DishServeController* p : {p1, p2}) p->Object()->SetActive(false);
        rice->Object()->SetActive(false);
    }
}
