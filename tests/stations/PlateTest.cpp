// Plates: slots with prerequisites and exclusions, serving to the matching order, discarding, the
// helping hand, the squeeze bottle and the dish pictures that restack themselves.
#include "KitchenFixture.h"
#include "engine/Collider2D.h"
#include "game/level/stations/DishBurgerController.h"
#include "game/level/stations/DishCupCakeController.h"
#include "game/level/stations/DishHotDogController.h"
#include "game/level/stations/OnClickServe.h"
#include "game/level/stations/SqueezeController.h"

using TD = TableDishes;

namespace {
const TD kBun = TD::BurgerShopBurgers;
const TD kPatty = TD::BurgerShopCutlets;
const TD kCheese = TD::BurgerShopCheese;
const TD kKetchup = TD::BurgerShopKetchup;
const TD kBlue = TD::IceCreamCupBlue;
const TD kPink = TD::IceCreamCupPink;
const TD kYellow = TD::IceCreamCupYellow;
}  // namespace

class PlateTest : public KitchenTest {
protected:
    // A burger tray: bun; patty needs bun; cheese and ketchup need patty.
    DishServeController* MakeBurgerTray(float x = 0.0f) {
        // The tests address the slots by index: 0 bun, 1 patty, 2 cheese, 3 ketchup. Needs(item,
        // base) keeps a slot closed until the base is on the tray.
        auto* tray = MakePlate("Tray", x, {{kBun}, Needs(kPatty, kBun), Needs(kCheese, kPatty), Needs(kKetchup, kPatty)});
        Start({tray->Object()});
        return tray;
    }
};

TEST_F(PlateTest, PrerequisitesDecideWhatCanBePlaced) {
    auto* tray = MakeBurgerTray();
    EXPECT_EQ(mGm->mDishServeController, std::vector<DishServeController*>{tray});

    // The patty comes first on purpose: without a bun it is refused and its slot stays empty.
    // mCanServe tells whether the latest FShowFood call placed its item.
    tray->FShowFood(kPatty);
    EXPECT_FALSE(tray->mCanServe);
    EXPECT_FALSE(SlotFilled(tray, 1));
    tray->FShowFood(kBun);
    EXPECT_TRUE(tray->mCanServe);
    tray->FShowFood(kPatty);
    tray->FShowFood(kCheese);
    // The list keeps the order in which items were placed, and the patty refused earlier has left
    // no trace in it.
    EXPECT_EQ(tray->mDishPrepared, (std::vector<TD>{kBun, kPatty, kCheese}));
    EXPECT_TRUE(SlotPictureShown(tray, 2));

    // An item the plate has no slot for is refused, not put in someone else's slot.
    tray->FShowFood(TD::BurgerShopCokes);
    EXPECT_FALSE(tray->mCanServe);
    EXPECT_EQ(tray->mDishPrepared.size(), 3u);
}

TEST_F(PlateTest, SlotPicturesFollowTheFirstStationsItemLevel) {
    // The level is set before the plate and station are built. Item level 3 must select the third
    // picture and leave the first one hidden.
    SetLevel(kBun, 3);
    auto* tray = MakePlate("Tray", 0, {{kBun}});
    auto* buns = MakeStation("Buns", kBun, DishState::Serve, TD::BurgerShopBurgerTrays, {tray});
    Start({tray->Object(), buns->Object()});
    buns->FShowDish();
    EXPECT_TRUE(SlotPictureShown(tray, 0, 3));
    EXPECT_FALSE(SlotPictureShown(tray, 0, 1));
}

// Picking one flavour closes the slots of the others by marking them filled, so the plate can't
// take a second cup.
TEST_F(PlateTest, ChoosingOneCupExcludesTheOthers) {
    auto* plate = MakePlate("IceCream", 0, {Excludes(kBlue, {kPink, kYellow}), Excludes(kPink, {kBlue, kYellow}),
                                            Excludes(kYellow, {kBlue, kPink})});
    Start({plate->Object()});
    plate->FShowFood(kBlue);
    EXPECT_TRUE(SlotFilled(plate, 1));
    EXPECT_TRUE(SlotFilled(plate, 2));
    EXPECT_FALSE(SlotPictureShown(plate, 1)) << "excluded slots count as filled without a picture";
    // Closed slots add nothing to the prepared list, so order matching sees only the cup that was
    // really placed.
    EXPECT_EQ(plate->mDishPrepared, std::vector<TD>{kBlue});
    // Resetting must also reopen the slots closed by exclusion, or the plate could take only one
    // flavour from then on.
    plate->ResetPlate();
    EXPECT_FALSE(SlotFilled(plate, 1));
}

TEST_F(PlateTest, ServesOnlyAnOrderOfExactlyThePlatesItems) {
    auto* tray = MakeBurgerTray();
    // The tray will hold four items. The first customer wants three of them and the second wants
    // exactly those four plus another dish, so only an exact match picks the right one.
    auto* small = MakeCustomer(-4, {{kBun, kPatty, kCheese}});
    auto* full = MakeCustomer(4, {{kBun, kPatty, kCheese, kKetchup}, {kBun, kPatty}});
    Frame();  // both open their orders
    ASSERT_EQ(mGm->mCustomerOrder.size(), 2u);

    for (TD item : {kBun, kPatty, kCheese}) tray->FShowFood(item);
    tray->FShowFood(kKetchup);
    ASSERT_EQ(tray->mDishPrepared.size(), 4u);

    tray->FServe();
    EXPECT_TRUE(tray->mServe);
    EXPECT_EQ(tray->mCustomerController.Get(), full) << "the smaller burger does not match";
    // The dish is marked as received as soon as the plate leaves, so it is already claimed during
    // the flight. The customer's count of dishes goes up only on landing.
    EXPECT_TRUE((*mGm->mCustomerOrder[1].mOrdersReceived)[0]);
    const Vec2 target = full->mPointServe[0]->Position();
    EXPECT_EQ(tray->mPointServe, target);

    // The flight takes about 0.4 s: the plate is still out at 0.35 s and done at 0.45 s.
    Run(0.35f);
    EXPECT_TRUE(tray->mServe);
    Run(0.1f);
    EXPECT_FALSE(tray->mServe);
    EXPECT_EQ(full->mDishesReceived, 1);
    EXPECT_EQ(small->mDishesReceived, 0);
    EXPECT_TRUE(tray->mDishPrepared.empty());
    EXPECT_FALSE(SlotFilled(tray, 0));
    // The food group is what travels to the customer, so it has to be back at its local origin
    // before the plate is filled again.
    EXPECT_EQ(tray->FFoodGroup()->LocalPosition(), (Vec2{0, 0}));

    // A plate that matches nothing stays as it is.
    tray->FShowFood(kBun);
    tray->FServe();
    EXPECT_FALSE(tray->mServe);
    EXPECT_EQ(tray->mDishPrepared, std::vector<TD>{kBun});
}

TEST_F(PlateTest, TwoPlatesFlyingToOneCustomerEachLandInTheirOwnDishSlot) {
    // Each flight carries its own slot, dish and items: the second plate sent must not change where
    // the first one lands or what it counts.
    const TD kCoke = TD::BurgerShopCokes;
    // Both sending orders are tried, because state shared between the flights would go wrong for
    // only one of them.
    for (bool trayFirst : {true, false}) {
        SCOPED_TRACE(trayFirst);
        // Rebuilds the kitchen for each pass, so the second one starts with fresh plates,
        // customers and counters.
        TearDown();
        SetUp();
        Modules::Save().mAchievementsCollectedData.assign(Modules::mTotalAchievements, 0);
        auto* tray = MakeBurgerTray();
        auto* cup = MakePlate("Cup", 2, {{kCoke}});
        // MakeBurgerTray has already started its tray, so only the cup is left to start.
        Start({cup->Object()});
        auto* customer = MakeCustomer(4, {{kBun, kPatty, kCheese}, {kCoke}}, {Dishes::Burger, Dishes::Coke});
        Frame();
        for (TD item : {kBun, kPatty, kCheese}) tray->FShowFood(item);
        cup->FShowFood(kCoke);
        if (trayFirst) {
            tray->FServe();
            cup->FServe();
        } else {
            cup->FServe();
            tray->FServe();
        }
        ASSERT_TRUE(tray->mServe && cup->mServe);
        Run(0.45f);
        EXPECT_EQ(customer->mDishesReceived, 2);
        EXPECT_TRUE(Shown(customer->mDishTick[0]));
        EXPECT_TRUE(Shown(customer->mDishTick[1]));
        const auto& counters = Modules::Save().mAchievementsCollectedData;
        // Two dishes landed but only one was a burger with cheese. A counter at 0 or 2 would mean
        // that a landing used the other plate's items.
        EXPECT_EQ(counters[ToInt(AchievementsTypes::ServeBurgers)], 1);
        EXPECT_EQ(counters[ToInt(AchievementsTypes::ServeCheese)], 1);
        EXPECT_TRUE(customer->mLeaving);
    }
}

// A second tap shortly after the first either serves or throws the plate. Only the throw costs
// coins: 50 - 5 = 45. An empty plate does neither and costs nothing.
TEST_F(PlateTest, DoubleTapServesAMatchingPlateForFreeAndThrowsAnUnmatchedOneFor5) {
    struct Case {
        const char* mName;
        std::vector<TD> mItems;
        bool mThrown;
        int mPaymentAfter;
    };
    const Case cases[] = {
        {"matching plate", {kBun, kPatty}, false, 50},
        {"unmatched plate", {kBun, kPatty, kCheese}, true, 45},
        {"empty plate", {}, false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        SetUp();  // a fresh kitchen for each case
        mGm->mTargetType = TargetType::Coins;
        mGm->mLevelPayment = 50;
        auto* tray = MakeBurgerTray();
        auto* tap = tray->Object()->AddComponent<OnClickServe>();
        MakeCustomer(4, {{kBun, kPatty}});
        Frame();
        for (TD item : c.mItems) tray->FShowFood(item);

        // Two presses one frame apart make the double tap.
        tap->OnPress();
        Frame();
        tap->OnPress();
        EXPECT_EQ(tray->mThrow, c.mThrown);
        EXPECT_EQ(mGm->mLevelPayment, c.mPaymentAfter);
        Run(0.5f);
        // The plate ends up empty in all three cases, so the coins and the dustbin sound are what
        // tell a throw from a serve.
        EXPECT_TRUE(tray->mDishPrepared.empty());
        EXPECT_FALSE(tray->mThrow);
        EXPECT_EQ(mFeedback.SharedCount(StationSound::Dustbin), c.mThrown ? 1 : 0);
        TearDown();
    }
    // The loop has torn down its last kitchen, so a new one is built for the fixture's own
    // TearDown to take apart.
    SetUp();
}

TEST_F(PlateTest, APlateInFlightTakesNothingAndTheItemGoesToTheNextPlate) {
    // Tray level 2 puts both trays in play; the cheese needs the second one as a place to go.
    SetLevel(TD::BurgerShopBurgerTrays, 2);
    auto* t1 = MakePlate("Tray1", 0, {{kBun}, Needs(kPatty, kBun), Needs(kCheese, kPatty)});
    auto* t2 = MakePlate("Tray2", 2, {{kBun}, Needs(kPatty, kBun), Needs(kCheese, kPatty)});
    auto* cheese = MakeStation("Cheese", kCheese, DishState::Serve, TD::BurgerShopBurgerTrays, {t1, t2});
    auto* customer = MakeCustomer(4, {{kBun, kPatty}});
    Start({t1->Object(), t2->Object(), cheese->Object()});
    Frame();
    for (auto* tray : {t1, t2}) {
        tray->FShowFood(kBun);
        tray->FShowFood(kPatty);
    }
    t1->FServe();
    ASSERT_TRUE(t1->mServe);
    // Tray 1 comes first and has a patty and a free cheese slot, so only its flight can send the
    // cheese to tray 2.
    cheese->FShowDish();
    EXPECT_FALSE(SlotFilled(t1, 2)) << "cheese would reach a customer who did not order it";
    EXPECT_TRUE(SlotFilled(t2, 2));
    Run(0.45f);
    EXPECT_EQ(customer->mDishesReceived, 1);
    // The customer received exactly the items that were on the plate when it left.
    EXPECT_EQ(customer->mTableDishes, (std::vector<TD>{kBun, kPatty}));
}

TEST_F(PlateTest, ThrowingAPlateWakesItsSelfServingMachine) {
    auto* cup = MakePlate("Cup", 0, {{TD::BurgerShopCokes}});
    auto* machine = MakeStation("Coke", TD::BurgerShopCokes, DishState::ServeItself, TD::BurgerShopCokeMachine, {cup}, 3.0f);
    Start({cup->Object(), machine->Object()});
    // The machine waits 1 s and then prepares for 3 s, so the only cup is full at 4 s. With no
    // room left, the machine goes idle.
    Run(4.1f);
    ASSERT_TRUE(SlotFilled(cup, 0));
    ASSERT_FALSE(machine->mCookDish);
    ASSERT_TRUE(cup->FThrowDish());
    EXPECT_FALSE(cup->FThrowDish()) << "already on its way";
    Run(0.5f);
    EXPECT_FALSE(SlotFilled(cup, 0));
    // The discarded plate has to report that it is empty again. An idle machine would otherwise
    // never refill the cup.
    EXPECT_TRUE(machine->mCookDish);
}

TEST_F(PlateTest, HelpingHandServesHalfASecondAfterTheLastItem) {
    mGm->mPowerUp[ToInt(PowerUp::HelpingHand)] = true;
    auto* tray = MakeBurgerTray();
    auto* customer = MakeCustomer(4, {{kBun, kPatty}});
    Frame();
    tray->FShowFood(kBun);
    Run(0.6f);  // the bun's own try found no order of a bare bun
    EXPECT_FALSE(tray->mServe);
    tray->FShowFood(kPatty);
    // The half second counts from the patty, not from the bun: nothing has happened after 0.45 s,
    // and the plate leaves by 0.55 s.
    Run(0.45f);
    EXPECT_FALSE(tray->mServe);
    Run(0.1f);
    EXPECT_TRUE(tray->mServe);
    Run(0.45f);
    EXPECT_EQ(customer->mDishesReceived, 1);
}

TEST_F(PlateTest, TutorialServesOnlyThePlateOfTheCurrentStep) {
    auto* tray = MakeBurgerTray();
    MakeCustomer(4, {{kBun, kPatty}});
    Frame();
    mGm->mIsIntro = true;
    // The customer's order matches the plate, so it is the tutorial step alone that holds the
    // plate back.
    mGm->mIntroDish = {kCheese};
    tray->FShowFood(kBun);
    tray->FShowFood(kPatty);
    tray->FServe();
    EXPECT_FALSE(tray->mServe);
    // The step lists the same items in the opposite order, which shows that the comparison ignores
    // the order of placement.
    mGm->mIntroDish = {kPatty, kBun};
    tray->FServe();
    EXPECT_TRUE(tray->mServe);
}

TEST_F(PlateTest, TutorialKeepsThePlateItsStepsBuildOn) {
    // The tutorial's gates let only the current step's items onto the stations: a tray thrown away
    // with its bun would leave the patty step with nowhere to go and the bun station locked.
    auto* tray = MakeBurgerTray();
    auto* tap = tray->Object()->AddComponent<OnClickServe>();
    MakeCustomer(4, {{kBun, kPatty}});
    Frame();
    mGm->mTargetType = TargetType::Coins;
    // 20 coins would cover the price of 5 for a throw, so the tray is not kept merely for lack of
    // money.
    mGm->mLevelPayment = 20;
    tray->FShowFood(kBun);  // the bun step is done; the patty step is shown
    mGm->mIsIntro = true;
    mGm->mIntroDish = {kPatty};
    tap->OnPress();
    Frame();
    tap->OnPress();
    Run(0.5f);
    EXPECT_FALSE(tray->mThrow);
    EXPECT_EQ(tray->mDishPrepared, std::vector<TD>{kBun});
    EXPECT_EQ(mGm->mLevelPayment, 20);
}

// Adds a trigger area to the burger tray and a ketchup bottle parked at x = 10, well outside it.
// The sauce is added by holding the bottle over the area.
class SqueezeTest : public PlateTest {
protected:
    void SetUp() override {
        PlateTest::SetUp();
        mTray = MakeBurgerTray();
        SceneObject* area = SceneObject::Create("Squeeze", mTray->Object());
        // The area is marked by this tag; the bottle has to overlap it before a squeeze can begin.
        area->SetTag("FoodSqueeze");
        area->AddComponent<BoxCollider2D>(Vec2{2, 2})->mIsTrigger = true;
        mBottle = SceneObject::Create("Ketchup", mRoot);
        mBottle->SetPosition({10, 0});
        mBottle->AddComponent<CircleCollider2D>(0.3f)->mIsTrigger = true;
        mSqueeze = mBottle->AddComponent<SqueezeController>();
        mSqueeze->mRestaurantItemsName = kKetchup;
        Frame();
    }
    // Moves the bottle and runs one frame, so the start or end of the overlap has been noticed
    // before the test looks.
    void OverPlate(bool over) {
        mBottle->SetPosition(over ? Vec2{0, 0} : Vec2{10, 0});
        Frame();
    }
    DishServeController* mTray = nullptr;
    SceneObject* mBottle = nullptr;
    SqueezeController* mSqueeze = nullptr;
};

TEST_F(SqueezeTest, HoldingTheBottleOnAPattyAddsTheSauceAndMovingOffCancels) {
    mTray->FShowFood(kBun);
    OverPlate(true);
    EXPECT_FALSE(mSqueeze->mCollided) << "no patty yet";
    OverPlate(false);

    mTray->FShowFood(kPatty);
    OverPlate(true);
    EXPECT_TRUE(mSqueeze->mCollided);
    // Half a second is too short to finish. Leaving must drop the squeeze altogether, which the
    // extra second away from the plate confirms.
    Run(0.5f);
    OverPlate(false);
    EXPECT_FALSE(mSqueeze->mCollided);
    Run(1.0f);
    EXPECT_FALSE(SlotFilled(mTray, 3));

    OverPlate(true);
    // The hold starts from zero again. Had the first half second been kept, the sauce would
    // already be on after 0.8 s; it comes only by 0.9 s.
    Run(0.8f);
    EXPECT_FALSE(SlotFilled(mTray, 3));
    Run(0.1f);
    EXPECT_TRUE(SlotFilled(mTray, 3));
    EXPECT_EQ(mFeedback.SharedCount(StationSound::Squeeze), 1);
    OverPlate(false);
    OverPlate(true);
    EXPECT_FALSE(mSqueeze->mCollided) << "the sauce is already on";
}

TEST_F(SqueezeTest, TutorialTakesTheSauceOnlyWhenItsStepAsksForIt) {
    // A sauce the step did not ask for would leave a plate that no step serves and none may throw away.
    mTray->FShowFood(kBun);
    mTray->FShowFood(kPatty);
    mGm->mIsIntro = true;
    struct Case {
        std::vector<TD> mStep;
        bool mAdded;
    };
    // The refused case has to run first: once the ketchup is on, its slot stays filled and the
    // second case could no longer show a difference.
    for (const Case& c : {Case{{kBun, kPatty}, false}, Case{{kKetchup}, true}}) {
        SCOPED_TRACE(c.mAdded);
        mGm->mIntroDish = c.mStep;
        OverPlate(true);
        Run(1.0f);
        OverPlate(false);
        EXPECT_EQ(SlotFilled(mTray, 3), c.mAdded);
    }
}

TEST(DishAssemblyTest, BurgerAndHotDogRestackPerItemAndResetToEmpty) {
    Engine::Reset();
    SceneObject* burger = SceneObject::Create("Burger");
    auto* stack = burger->AddComponent<DishBurgerController>();
    stack->mPieceTop = SceneObject::Create("Top", burger);
    // The odd starting values show what gets written: y must move from 9 to the stack height,
    // while x stays at 0.3.
    stack->mPieceTop->SetLocalPosition({0.3f, 9.0f});
    stack->mPositionsY = {0.1f, 0.2f, 0.35f};
    SceneObject* hotdog = SceneObject::Create("HotDog");
    auto* bun = hotdog->AddComponent<DishHotDogController>();
    bun->mPieceBack = SceneObject::Create("Back", hotdog);
    bun->mPieceFront = SceneObject::Create("Front", hotdog);
    bun->mPositionsBackPiece = {{0, 0}, {0.1f, 0.1f}};
    bun->mPositionsFrontPiece = {{0, -0.1f}, {-0.1f, -0.2f}};

    // What both dishes should look like after one message: the height of the burger's top and the
    // position of the hot dog's front piece.
    struct Step {
        Message mMessage;
        float mTopY;
        Vec2 mFront;
    };
    // The number of items picks the offset and stops at the last one. The burger's top goes 0.1
    // (empty), 0.2, 0.35 and stays at 0.35 for the third item; the hot dog, with only two offsets,
    // stops after the first.
    const Step steps[] = {
        {Message::FShowStuffing, 0.2f, {-0.1f, -0.2f}},
        {Message::FShowStuffing, 0.35f, {-0.1f, -0.2f}},  // more items than authored: the last offset
        {Message::FShowStuffing, 0.35f, {-0.1f, -0.2f}},
        {Message::FResetStuffing, 0.1f, {0, -0.1f}},
    };
    for (const Step& s : steps) {
        burger->SendMessage(s.mMessage);
        hotdog->SendMessage(s.mMessage);
        EXPECT_FLOAT_EQ(stack->mPieceTop->LocalPosition().y, s.mTopY);
        EXPECT_FLOAT_EQ(stack->mPieceTop->LocalPosition().x, 0.3f) << "x is kept";
        EXPECT_EQ(bun->mPieceFront->LocalPosition(), s.mFront);
    }
    Engine::Reset();
}

TEST(DishAssemblyTest, CupcakeLinesUpTheShownPiecesFromTheLeft) {
    Engine::Reset();
    SceneObject* cake = SceneObject::Create("Cupcake");
    auto* lineup = cake->AddComponent<DishCupCakeController>();
    for (int i = 0; i < 3; ++i) {
        SceneObject* piece = SceneObject::Create("Cream" + std::to_string(i), cake);
        // x = 9 lies outside the authored positions, so a piece still found there was not moved.
        piece->SetLocalPosition({9, 0.5f});
        lineup->mPieces.push_back(piece);
    }
    lineup->mPositionsX = {-0.4f, 0.0f, 0.4f};
    // With the middle piece hidden, pieces 0 and 2 take the first two positions, -0.4 and 0.0. The
    // hidden one leaves no gap in the row.
    lineup->mPieces[1]->SetActive(false);
    cake->SendMessage(Message::FShowStuffing);
    EXPECT_FLOAT_EQ(lineup->mPieces[0]->LocalPosition().x, -0.4f);
    EXPECT_FLOAT_EQ(lineup->mPieces[2]->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(lineup->mPieces[2]->LocalPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(lineup->mPieces[1]->LocalPosition().x, 9.0f) << "hidden pieces stay put";
    Engine::Reset();
}
