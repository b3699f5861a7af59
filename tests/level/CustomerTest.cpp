// Customers: walking, patience, serving, pay by target kind, leaving.
#include "engine/Log.h"
#include "game/level/CustomerOrderData.h"
#include "level/LevelFixture.h"

using namespace level_test;

namespace {
constexpr TableDishes kBun = TableDishes::BurgerShopBurgers;
constexpr TableDishes kCutlet = TableDishes::BurgerShopCutlets;
constexpr TableDishes kCheese = TableDishes::BurgerShopCheese;
constexpr TableDishes kTomato = TableDishes::BurgerShopTomatoes;

// Shared steps for the customer tests. FirstCustomer stops the clock just after the arrival, so a
// test can measure patience from there, and Serve then plays the part of a plate landing.
class CustomerTest : public LevelTest {
protected:
    // Plays a one-place level whose first customer orders `dishes`; returns it once it waits.
    CustomerController* FirstCustomer(SubLevelData sub) {
        Build(MakeLevel(std::move(sub)), 1, 2);
        StartPlay();
        // An ASSERT cannot be used in a function that returns a value, so a customer who never
        // arrives gives null and each caller has to assert on the result.
        EXPECT_TRUE(RunUntil([this] { return !Waiting().empty(); }, 10.0f));
        return Waiting().empty() ? nullptr : Waiting()[0];
    }

    // What a plate does when it reaches the customer.
    static void Serve(CustomerController* c, const std::vector<TableDishes>& items) {
        // The slot has to be found while the dish is still open, since a received one is skipped
        // by the lookup. A miss also returns 0, so pass only items that match an open dish, or
        // slot 0 gets marked instead.
        const int slot = c->DishServePoint(items);
        (*c->mCustomerOrder.mOrdersReceived)[slot] = true;
        c->FOrderReceived(items);
    }
};
}  // namespace

TEST_F(CustomerTest, WalksInAtThreeUnitsPerSecondAndOpensTheOrderOnArrival) {
    CustomerController* c = FirstCustomer(
        MakeSub(LevelType::Customers, TargetType::Coins, 50, {MakeCustomer({MakeDish(Dishes::Burger, {kBun})})}));
    ASSERT_TRUE(c);
    // The walk in is 13 units long; at 3 per second it takes about 4.33 s.
    EXPECT_NEAR(Now(), 13.0 / 3.0, 0.03);
    EXPECT_EQ(c->Object()->Position(), Vec2(0.0f, 0.0f));
    EXPECT_TRUE(c->mDishData->ActiveSelf());
    EXPECT_FALSE(c->mLike->ActiveSelf());
    EXPECT_TRUE(c->mIconsDish[0]->ActiveSelf());
    EXPECT_TRUE(c->mDishOrdered);
    EXPECT_EQ(c->mAnimationState, ToInt(AnimationsCustomer::IdleNormal));
    EXPECT_EQ(c->mCustomer, nullptr);
    // Has to be fatal, because the next check reads element 0.
    ASSERT_EQ(gm->mCustomerOrder.size(), 1u);
    // The manager's open order and the customer's share their lists.
    EXPECT_EQ(gm->mCustomerOrder[0].mOrdersReceived, c->mCustomerOrder.mOrdersReceived);
}

// Patience lasts 18 s from the arrival: sad at half of it, 9 s, angry at three quarters, 13.5 s,
// and gone at the end. With the NoAngry condition the same course also fails the level.
TEST_F(CustomerTest, PatienceTurnsSadAngryAndRunsOut) {
    struct Case {
        bool noAngry;
        bool fails;
    };
    for (Case k : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(k.noAngry ? "NoAngry" : "no condition");
        // Each case needs a fresh level. The test framework has already called SetUp once and will
        // call TearDown once more at the end, so tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        SubLevelData sub = MakeSub(LevelType::Customers, TargetType::Likes, 5, Customers(3));
        if (k.noAngry) sub.mCondition = {Condition::NoAngry};
        CustomerController* c = FirstCustomer(sub);
        ASSERT_TRUE(c);
        const double arrived = Now();
        // -1 means not seen yet, so a mood that never comes fails its time check below.
        double sad = -1, angry = -1, gone = -1;
        int unhappySteps = 0;
        CustomerFeeling last = c->mCustomerFeeling;
        // Steps frame by frame to catch the moment of each change. The 20 s limit leaves room
        // beyond the 18 s of patience and ends the loop if the customer never leaves.
        for (int f = 0; f < int(20.0f / kDt) && gone < 0; ++f) {
            Engine::Step(kDt);
            if (c->mCustomerFeeling != last) {
                ++unhappySteps;
                last = c->mCustomerFeeling;
                if (last == CustomerFeeling::Sad) sad = Now() - arrived;
                if (last == CustomerFeeling::Angry) angry = Now() - arrived;
            }
            if (c->mLeaving) gone = Now() - arrived;
        }
        EXPECT_NEAR(sad, 9.0, 0.03);
        EXPECT_NEAR(angry, 13.5, 0.03);
        EXPECT_NEAR(gone, 18.0, 0.03);
        // Sad and angry are the only changes; leaving must not add another.
        EXPECT_EQ(unhappySteps, 2);
        EXPECT_EQ(gm->mCoinsToDeduct, 3) << "a likes level keeps the penalty for the coins it pays";
        EXPECT_EQ(gm->mLevelPayment, 0);
        RunFor(0.1f);
        EXPECT_EQ(c->mAnimationState, ToInt(AnimationsCustomer::WalkAngry));
        // Play stops within 0.1 s of the customer leaving, while the fail page is only looked for
        // a second later.
        EXPECT_EQ(gm->mIsPlay, !k.fails);
        RunFor(1.0f);
        EXPECT_EQ(PageShown(PagesMain::LevelFail), k.fails);
    }
}

// An item's price is picked by its upgrade level, the first entry for level 1. In a coins level a
// dish pays the sum of its items, in a dishes level it pays 1, and in a likes level nothing is
// earned until the whole order is in, which then counts as 1.
TEST_F(CustomerTest, PayFollowsTheTargetKind) {
    Modules::mDishPay[Modules::DishKey(kCutlet)] = {10, 20, 30};
    Modules::mDishPay[Modules::DishKey(kCheese)] = {1, 2, 3};
    Modules::mDishPay[Modules::DishKey(kTomato)] = {100, 200, 300};
    Modules::mDailyTasksActivated = {DailyTasksType::GetLikes, DailyTasksType::ServeDishes,
                                     DailyTasksType::CompleteOrders};
    struct Case {
        TargetType target;
        int payAfterFirst;  // the customer's pay after the first of its two dishes
        int progress;       // counted for the level after it left
    };
    const Case cases[] = {
        {TargetType::Coins, 321, 321 + 10},  // cutlet at level 2, cheese at 1, tomato at 3; then the bun dish
        {TargetType::Dishes, 1, 2},
        {TargetType::Likes, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(ToInt(k.target));
        TearDown();
        SetUp();
        Modules::mDishPay[Modules::DishKey(kCutlet)] = {10, 20, 30};
        Modules::mDishPay[Modules::DishKey(kCheese)] = {1, 2, 3};
        Modules::mDishPay[Modules::DishKey(kTomato)] = {100, 200, 300};
        Modules::mDishPay[Modules::DishKey(kBun)] = {10, 10, 10};
        Modules::mDailyTasksActivated = {DailyTasksType::GetLikes, DailyTasksType::ServeDishes,
                                         DailyTasksType::CompleteOrders};
        // These levels pick 20 for the cutlet and 300 for the tomato; the cheese stays at level 1
        // and adds 1, which makes 321.
        mSave.mTableItemsLevel[ToInt(kCutlet)] = 2;
        mSave.mTableItemsLevel[ToInt(kTomato)] = 3;
        // The goal of 500 is above the 331 that the largest case earns, so the level does not
        // reach its target during the checks.
        CustomerController* c = FirstCustomer(MakeSub(
            LevelType::Customers, k.target, 500,
            {MakeCustomer({MakeDish(Dishes::Burger, {kCutlet, kCheese, kTomato}), MakeDish(Dishes::Fries, {kBun})}),
             MakeCustomer({MakeDish(Dishes::Burger, {kBun})})}));
        ASSERT_TRUE(c);
        // Given in another order than the dish lists them, since a plate matches by its items and
        // not by their sequence.
        Serve(c, {kTomato, kCutlet, kCheese});
        EXPECT_EQ(c->mPay, k.payAfterFirst);
        EXPECT_FALSE(c->mLeaving);
        EXPECT_EQ(Achievement(AchievementsTypes::LikesReceived), 0);
        Serve(c, {kBun});
        EXPECT_TRUE(c->mLeaving);
        // Likes are counted only in a likes level, while the dish and order tasks below advance
        // whatever the target is.
        EXPECT_EQ(Achievement(AchievementsTypes::LikesReceived), k.target == TargetType::Likes ? 1 : 0);
        EXPECT_EQ(DailyTask(DailyTasksType::GetLikes), k.target == TargetType::Likes ? 1 : 0);
        EXPECT_EQ(DailyTask(DailyTasksType::ServeDishes), 2);
        EXPECT_EQ(DailyTask(DailyTasksType::CompleteOrders), 1);
        // The open order goes as soon as the last dish is in, well before the pay is counted.
        EXPECT_TRUE(gm->mCustomerOrder.empty());
        // 0.45 s stops just short of the 0.5 s delay, and the 0.1 s that follows passes it.
        RunFor(0.45f);
        EXPECT_EQ(gm->mLevelPayment, 0) << "the pay counts 0.5 s after the customer leaves";
        RunFor(0.1f);
        EXPECT_EQ(gm->mLevelPayment, k.progress);
        // Stands with the bubble for 1.5 s, then walks out happy.
        EXPECT_TRUE(c->mDishData->ActiveSelf());
        // Brings the time since the last dish to 1.55 s, just past the 1.5 s stand.
        RunFor(1.0f);
        EXPECT_FALSE(c->mDishData->ActiveSelf());
        EXPECT_EQ(c->mAnimationState, ToInt(AnimationsCustomer::WalkHappy));
        EXPECT_EQ(c->mSpeedWalk, CustomerController::mSpeedWalkOut);
    }
}

TEST_F(CustomerTest, HalfServedCustomerWhoRunsOutOfPatienceLosesThePayAndCosts) {
    CustomerController* c = FirstCustomer(MakeSub(
        LevelType::Customers, TargetType::Dishes, 50,
        {MakeCustomer({MakeDish(Dishes::Burger, {kBun, kCutlet}), MakeDish(Dishes::Coke, {TableDishes::BurgerShopCokes})}),
         MakeCustomer({MakeDish(Dishes::Burger, {kBun})})}));
    ASSERT_TRUE(c);
    Serve(c, {kBun, kCutlet});
    // One of two dishes is in, worth 1 in a dishes level, but it stays with the customer until the
    // order is complete.
    EXPECT_EQ(c->mPay, 1);
    ASSERT_TRUE(RunUntil([&] { return c->mLeaving; }, 19.0f));
    // Twice the 0.5 s pay delay, so a pay that was merely late would have arrived by now.
    RunFor(1.0f);
    EXPECT_EQ(gm->mLevelPayment, 0);
    EXPECT_EQ(gm->mCoinsToDeduct, 3);
    // Received a dish, so happy for a moment, then sad and angry again before it ran out.
    EXPECT_EQ(c->mAnimationState, ToInt(AnimationsCustomer::WalkAngry));
}

TEST_F(CustomerTest, ExitFreesTheFigureAndPlaceAndCallsTheNext) {
    CustomerController* c = FirstCustomer(MakeSub(LevelType::Customers, TargetType::Dishes, 50, Customers(3)));
    ASSERT_TRUE(c);
    Serve(c, {kBun, kCutlet});
    const int id = c->mId;
    // 1.5 s at the counter, then 17 units at 2.75 per second.
    ASSERT_TRUE(RunUntil([&] { return !c->Object()->ActiveSelf(); }, 10.0f));
    // The way in is 13 units and the way out 17, so standing at the entry x means the figure was
    // put back after its walk.
    EXPECT_EQ(c->Object()->Position().x, GameManager::mCustomerPositionIn);
    EXPECT_EQ(std::count(gm->mCustomersOnBoardId.begin(), gm->mCustomersOnBoardId.end(), id), 0);
    // The level has a single place, so nothing may be left in the list once it is free.
    EXPECT_TRUE(gm->mCustomersPlacementFilled.empty());
    EXPECT_FALSE(c->MInRoom());
    // Every call-in met the full room while it walked out (the manager's chain at 2.5 s, its own 2.5 s
    // after the leave delay), so the exit calls the next customer 2.5 s later rather than never.
    EXPECT_EQ(gm->mCustomersIn, 1);
    const double exit = Now();
    // The limit sits just above the expected 2.5 s, and the check after it also catches a call
    // that comes too early.
    ASSERT_TRUE(RunUntil([&] { return gm->mCustomersIn == 2; }, 3.0f));
    EXPECT_NEAR(Now() - exit, 2.5, 0.03);
}

// A miss returns slot 0, just as a match on the first dish does. Only mDishOrderId tells them
// apart: a match stores the slot there and a miss leaves it alone.
TEST_F(CustomerTest, PlateSlotLookupMatchesExactlyTheDishItems) {
    CustomerController* c = FirstCustomer(MakeSub(
        LevelType::Customers, TargetType::Dishes, 50,
        {MakeCustomer({MakeDish(Dishes::Burger, {kBun, kCutlet}), MakeDish(Dishes::Burger, {kBun, kCutlet, kCheese}),
                       MakeDish(Dishes::Coke, {TableDishes::BurgerShopCokes})})}));
    ASSERT_TRUE(c);
    struct Case {
        std::vector<TableDishes> plate;
        int slot;
        bool remembered;
    };
    // The second plate holds everything dish 0 needs plus cheese, so it must skip to dish 1. The
    // last one has as many items as dish 1, but a tomato where the cheese belongs.
    const Case cases[] = {
        {{kCutlet, kBun}, 0, true},
        {{kCheese, kBun, kCutlet}, 1, true},
        {{TableDishes::BurgerShopCokes}, 2, true},
        {{kBun}, 0, false},                   // fewer items than any dish
        {{kBun, kCutlet, kTomato}, 0, false},  // an extra item
    };
    for (const Case& k : cases) {
        // Reset for each plate, or a miss would still show the slot of the match before it.
        c->mDishOrderId = -1;
        EXPECT_EQ(c->DishServePoint(k.plate), k.slot);
        EXPECT_EQ(c->mDishOrderId, k.remembered ? k.slot : -1);
    }
    // A received dish is skipped: the same items then find nothing.
    (*c->mCustomerOrder.mOrdersReceived)[0] = true;
    c->mDishOrderId = -1;
    // Dish 1 also contains a bun and a cutlet, but it needs cheese too, so it does not take the
    // plate. The 0 is the result of a miss here.
    EXPECT_EQ(c->DishServePoint({kBun, kCutlet}), 0);
    EXPECT_EQ(c->mDishOrderId, -1);
}

// One plate can raise several counters: the burger with cheese counts as both a burger and a
// cheese, the hot dog as both a hot dog and a sausage.
TEST_F(CustomerTest, ServedDishesCountTheirAchievements) {
    CustomerController* c = FirstCustomer(MakeSub(
        LevelType::Customers, TargetType::Dishes, 50,
        {MakeCustomer({MakeDish(Dishes::Burger, {kBun, kCutlet, kCheese}),
                       MakeDish(Dishes::Hotdog, {TableDishes::BurgerShopHotdogs, TableDishes::BurgerShopSausages}),
                       MakeDish(Dishes::Fries, {TableDishes::BurgerShopFries})})}));
    ASSERT_TRUE(c);
    Serve(c, {kBun, kCutlet, kCheese});
    Serve(c, {TableDishes::BurgerShopHotdogs, TableDishes::BurgerShopSausages});
    Serve(c, {TableDishes::BurgerShopFries});
    EXPECT_EQ(Achievement(AchievementsTypes::ServeBurgers), 1);
    EXPECT_EQ(Achievement(AchievementsTypes::ServeCheese), 1);
    EXPECT_EQ(Achievement(AchievementsTypes::ServeHotDog), 1);
    EXPECT_EQ(Achievement(AchievementsTypes::ServeSausage), 1);
    // Ticks and squashes follow the served slots.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(c->mDishTick[i]->ActiveSelf());
}

// The counters a served dish raises beyond its kind's own: sandwiches, pancakes and rice, and a
// customer counted once, when its whole order is in.
TEST_F(CustomerTest, SandwichesPancakesRiceAndWholeOrdersAreCounted) {
    using A = AchievementsTypes;
    struct Case {
        const char* mName;
        Dishes mDish;
        std::vector<TableDishes> mItems;
        std::vector<std::pair<A, int>> mCounts;  // every counter not named stays 0
    };
    // Some counters depend on the items and not just on the dish kind: an omelette is a sandwich
    // only with bread beside it, and a steak raises the rice counter only when rice is on the
    // plate.
    const Case cases[] = {
        {"sandwich board", Dishes::SandwichBread, {TableDishes::SandwichBreadSlices, TableDishes::SandwichBacon},
         {{A::ServeSandwich, 1}, {A::ServeBread, 1}, {A::ServeBreadBacon, 1}}},
        {"omelette with a slice", Dishes::SandwichOmlette, {TableDishes::SandwichEggs, TableDishes::SandwichBread},
         {{A::ServeSandwich, 1}}},
        {"omelette alone", Dishes::SandwichOmlette, {TableDishes::SandwichEggs, TableDishes::SandwichSalt}, {}},
        {"coffee", Dishes::SandwichCoffee, {TableDishes::SandwichCoffee}, {}},
        {"pancakes", Dishes::IceCreamGlass, {TableDishes::IceCreamDough, TableDishes::IceCreamChocoSyrup},
         {{A::ServePancake, 1}, {A::ServeIceCream, 1}}},
        {"steak with rice", Dishes::Steak, {TableDishes::BBQSteakMeat, TableDishes::BBQRice},
         {{A::ServeRice, 1}, {A::ServeSteaks, 1}}},
        {"steak without rice", Dishes::Steak, {TableDishes::BBQSteakMeat, TableDishes::BBQTomatoes},
         {{A::ServeSteaks, 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mName);
        TearDown();
        SetUp();
        // Two dishes: the customer counts only once the second is in.
        CustomerController* c = FirstCustomer(
            MakeSub(LevelType::Customers, TargetType::Dishes, 50,
                    {MakeCustomer({MakeDish(k.mDish, k.mItems), MakeDish(Dishes::Coke, {TableDishes::BurgerShopCokes})})}));
        ASSERT_TRUE(c);
        Serve(c, k.mItems);
        // Goes through every counter, so one raised by mistake fails as well. It runs before the
        // coke is served, when the customer counter must still be 0.
        for (int t = 0; t < Modules::mTotalAchievements; ++t) {
            int want = 0;
            for (const auto& [type, n] : k.mCounts)
                if (ToInt(type) == t) want = n;
            EXPECT_EQ(mSave.mAchievementsCollectedData[size_t(t)], want) << "counter " << t;
        }
        Serve(c, {TableDishes::BurgerShopCokes});
        EXPECT_EQ(Achievement(A::ServeCustomer), 1);
    }
}

TEST_F(CustomerTest, OrderPictureShowsTheLastMatchingEntryWithExactlyTheOrderedItems) {
    SceneObject* slot = SceneObject::Create("Slot");
    auto* data = slot->AddComponent<CustomerOrderData>();
    // The parts hang under the entry's own object, and that under the slot. The checks read
    // ActiveSelf, so they see each object's own flag and not the effect of a hidden parent.
    auto entry = [&](Dishes d, std::vector<TableDishes> items) {
        CustomerOrders o;
        o.mDishes = d;
        o.mOrder = SceneObject::Create("Order", slot);
        for (TableDishes t : items) o.mCustomerOrderItems.push_back({"part", t, SceneObject::Create("Part", o.mOrder)});
        return o;
    };
    // Entry 1 holds exactly the bun and cheese ordered below, yet entry 2 is the one expected: the
    // later match wins, and its extra cutlet is hidden.
    data->mCustomerOrders = {entry(Dishes::Coke, {}), entry(Dishes::Burger, {kBun, kCheese}),
                             entry(Dishes::Burger, {kBun, kCutlet, kCheese})};
    data->ShowOrderData(Dishes::Burger, {kCheese, kBun});
    EXPECT_EQ(data->mShownIndex, 2);
    EXPECT_FALSE(data->mCustomerOrders[0].mOrder->ActiveSelf());
    EXPECT_FALSE(data->mCustomerOrders[1].mOrder->ActiveSelf());
    EXPECT_TRUE(data->mCustomerOrders[2].mOrder->ActiveSelf());
    const auto& parts = data->mCustomerOrders[2].mCustomerOrderItems;
    EXPECT_TRUE(parts[0].mDish->ActiveSelf());
    EXPECT_FALSE(parts[1].mDish->ActiveSelf());
    EXPECT_TRUE(parts[2].mDish->ActiveSelf());
    // No matching entry: the first one.
    data->ShowOrderData(Dishes::Pie, {});
    // The fallback is the coke entry, although a pie was asked for.
    EXPECT_EQ(data->mShownIndex, 0);
    EXPECT_TRUE(data->mCustomerOrders[0].mOrder->ActiveSelf());
}

namespace {
// Collects the error lines logged while it lives.
struct ErrorCapture {
    std::vector<std::string> mErrors;
    // The sink keeps a pointer to this object, so a capture has to stay where it was built and
    // must not be copied or moved while in use.
    ErrorCapture() {
        Log::SetSink([this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error) mErrors.push_back(line);
        });
    }
    // Without this, a line logged later would be written into a destroyed vector.
    ~ErrorCapture() { Log::SetSink(nullptr); }
};
}  // namespace

// Being served has two parts. The customer is marked as leaving and its open order is removed at
// once, even while hidden; counting it out, paying and walking wait until the crowd is shown.
TEST_F(CustomerTest, CustomerServedWhileTheCrowdIsHiddenLeavesAndPaysOnceShownAgain) {
    CustomerController* c = FirstCustomer(MakeSub(LevelType::Customers, TargetType::Dishes, 50, Customers(3)));
    ASSERT_TRUE(c);
    SceneObject* crowd = c->Object()->Parent();
    ASSERT_TRUE(crowd);
    ErrorCapture log;
    // Hides the parent, so the customer's own active flag stays set and only its place in the
    // hierarchy makes it inactive.
    crowd->SetActive(false);
    Serve(c, {kBun, kCutlet});
    EXPECT_TRUE(c->mLeaving);
    EXPECT_TRUE(gm->mCustomerOrder.empty());
    // Longer than the 0.5 s leave delay, so a departure that kept running while hidden would show
    // in the count.
    RunFor(1.0f);
    // Nothing of the departure runs while hidden: the figure cannot walk.
    EXPECT_EQ(gm->mCustomersOut, 0);
    crowd->SetActive(true);
    // The 0.5 s delay passes in full after the crowd is back, and then both the count and the pay
    // appear.
    RunFor(0.6f);
    EXPECT_EQ(gm->mCustomersOut, 1);
    EXPECT_EQ(gm->mLevelPayment, 1);
    ASSERT_TRUE(RunUntil([&] { return !c->MInRoom(); }, 10.0f));
    EXPECT_FALSE(c->Object()->ActiveSelf());
    // The line goes on: the next customer is called.
    ASSERT_TRUE(RunUntil([&] { return gm->mCustomersIn == 2; }, 5.0f));
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.mErrors.empty()) << log.mErrors.front();
}

TEST_F(CustomerTest, PlateLandingOnACustomerWhoHasGoneIsIgnored) {
    // The plate was sent while the customer waited; by the time it lands the customer's patience has run
    // out (still in the room, walking out) or the figure has left the room altogether.
    struct Case {
        const char* mName;
        bool mWalkedOut;
    };
    // The two cases stop at different points of the same departure: right when patience ends, with
    // mLeaving set, and after the exit, when it has been cleared again.
    for (Case k : {Case{"patience ran out during the flight", false}, Case{"walked out", true}}) {
        SCOPED_TRACE(k.mName);
        TearDown();
        SetUp();
        CustomerController* c = FirstCustomer(MakeSub(
            LevelType::Customers, TargetType::Dishes, 50,
            {MakeCustomer({MakeDish(Dishes::Burger, {kBun, kCutlet}), MakeDish(Dishes::Coke, {TableDishes::BurgerShopCokes})}),
             MakeCustomer({MakeDish(Dishes::Burger, {kBun})})}));
        ASSERT_TRUE(c);
        Serve(c, {kBun, kCutlet});
        // Runs out of patience with the second dish still owed.
        ASSERT_TRUE(RunUntil([&] { return c->mLeaving; }, 19.0f));
        if (k.mWalkedOut) {
            ASSERT_TRUE(RunUntil([&] { return !c->MInRoom(); }, 10.0f));
        } else {
            ASSERT_TRUE(c->MInRoom());
        }
        // By now the first dish has been counted, so the checks compare against these values and
        // not against zero.
        const int out = gm->mCustomersOut;
        const int received = c->mDishesReceived;
        const int served = DailyTask(DailyTasksType::ServeDishes);
        const int burgers = Achievement(AchievementsTypes::ServeBurgers);
        const int animation = c->mAnimationState;
        ErrorCapture log;
        // Calls the lookup and the delivery directly. Serve would also mark a slot as received,
        // and here any change has to come from these two calls alone.
        c->DishServePoint({TableDishes::BurgerShopCokes});
        c->FOrderReceived({TableDishes::BurgerShopCokes});
        EXPECT_EQ(c->mDishesReceived, received);
        EXPECT_NE(c->mCustomerFeeling, CustomerFeeling::Happy);
        EXPECT_EQ(c->mAnimationState, animation);
        // The 1 earned by the burger was lost when patience ran out, and the late coke must not
        // bring any pay back.
        EXPECT_EQ(c->mPay, 0);
        EXPECT_EQ(DailyTask(DailyTasksType::ServeDishes), served);
        EXPECT_EQ(Achievement(AchievementsTypes::ServeBurgers), burgers);
        // Slot 1 is the coke's.
        EXPECT_FALSE(c->mDishTick[1]->ActiveSelf());
        EXPECT_EQ(c->mLeaving, !k.mWalkedOut);
        // Runs well past the 0.5 s pay delay, so a second departure started by the late plate
        // would show in the count or the payment.
        RunFor(3.0f);
        EXPECT_EQ(gm->mCustomersOut, out);
        EXPECT_EQ(gm->mLevelPayment, 0);
        EXPECT_TRUE(log.mErrors.empty()) << log.mErrors.front();
    }
}
