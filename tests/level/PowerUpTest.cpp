// The special power-ups BigMagicPudding and CupCake in the level session.
#include "engine/SceneObject.h"
#include "game/level/SpecialPowerButton.h"
#include "game/level/stations/DishServeController.h"
#include "level/LevelFixture.h"

using namespace level_test;

namespace {
// Activates the two special power-ups on a level with waiting customers and checks whom they calm,
// for how long, and when a tap is ignored. The fake button stands in for the one on screen: it
// counts how often the session accepts a tap and offers a point for the session to move. Most
// tests start from three waiting customers, set their patience bars by hand and then run to just
// before and just after an effect should end. The last test checks that HelpingHand serves a
// finished plate without a tap.
class FakeButton : public SpecialPowerButton {
public:
    // Creating the button adds an object to the scene, so it has to be made after the engine reset
    // in SetUp.
    SceneObject* mPoint = SceneObject::Create("Bezier");
    // Stays unchanged when a tap is ignored, which is how the tests see that no stock was taken.
    int mShown = 0;
    SceneObject* MPointBezier() const override { return mPoint; }
    void FShowPower() override { ++mShown; }
};

class PowerUpTest : public LevelTest {
protected:
    // Three customers waiting at places y = 0, 1, 2.
    std::vector<CustomerController*> ThreeWaiting() {
        // Six customers for three places: the counter can fill up and more are still to come.
        Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 100, Customers(6))), 3);
        StartPlay();
        // ASSERT cannot be used in a function that returns a value, so callers check the size
        // themselves before indexing.
        EXPECT_TRUE(RunUntil([this] { return Waiting().size() == 3; }, 20.0f));
        return Waiting();
    }
    // A lower y means less patience left; at -1.79 a customer gives up within a second.
    static void SetFill(CustomerController* c, float y) { c->mOrderFill->SetLocalPosition({0.0f, y}); }
};
}  // namespace

TEST_F(PowerUpTest, BigMagicPuddingHoldsEveryCustomerForFiveSeconds) {
    std::vector<CustomerController*> room = ThreeWaiting();
    ASSERT_EQ(room.size(), 3u);
    FakeButton button;
    std::vector<float> before;
    // Patience is noted before the tap, because for the first second it must stand still at its
    // old value, not jump to 0.
    for (CustomerController* c : room) before.push_back(c->MPatience());
    gm->FActivateSpecialPowerUp(PowerUp::BigMagicPudding, &button);
    EXPECT_EQ(button.mShown, 1);
    EXPECT_EQ(Modules::mTimerSpecialPowerUp, 5.0f);
    RunFor(1.0f);
    for (size_t i = 0; i < room.size(); ++i) EXPECT_EQ(room[i]->MPatience(), before[i]) << i;
    gm->MakeCustomersHappy(PowerUp::BigMagicPudding);  // the flying effect lands
    // Once the effect has landed, patience goes back to 0 and is held there.
    RunFor(0.6f);
    for (CustomerController* c : room) {
        EXPECT_EQ(c->MPatience(), 0.0f);
        EXPECT_EQ(c->mAnimationState, ToInt(AnimationsCustomer::IdleHappy));
    }
    RunFor(3.3f);  // 4.9 s after the tap
    for (CustomerController* c : room) EXPECT_EQ(c->MPatience(), 0.0f);
    // 1.0 + 0.6 + 3.3 + 0.2 = 5.1 s after the tap, just past the 5 s; from 0, patience then runs
    // into negative values.
    RunFor(0.2f);
    for (CustomerController* c : room) {
        EXPECT_LT(c->MPatience(), 0.0f) << "patience runs again";
        EXPECT_FALSE(c->mInHappy);
    }
}

TEST_F(PowerUpTest, CupCakeCalmsTheMostImpatientCustomer) {
    std::vector<CustomerController*> room = ThreeWaiting();
    ASSERT_EQ(room.size(), 3u);
    // The fills are on bars at different heights; world y decides. Put the bars level.
    for (CustomerController* c : room) c->mOrderBar->SetPosition({c->mOrderBar->Position().x, 5.0f});
    SetFill(room[0], -0.3f);
    // The lowest of the three fills, so this customer has to be chosen once the bars are level.
    SetFill(room[1], -1.2f);
    SetFill(room[2], -0.8f);
    FakeButton button;
    gm->FActivateSpecialPowerUp(PowerUp::CupCake, &button);
    EXPECT_EQ(button.mShown, 1);
    EXPECT_EQ(gm->mSingleCustomerIndex.Get(), room[1]);
    EXPECT_TRUE(room[1]->mInHappy);
    EXPECT_FALSE(room[0]->mInHappy);
    // The session moves the button's point to the chosen customer's order bar.
    EXPECT_EQ(button.mPoint->Position(), room[1]->mOrderBar->Position());

    // The calm ends 5 s after the tap; time stands still while play is paused.
    RunFor(2.0f);
    gm->PausePlay();
    RunFor(10.0f);
    EXPECT_TRUE(room[1]->mInHappy);
    gm->FResumePlay();
    // Only unpaused time counts: 2.0 + 2.9 = 4.9 s is still calm, and the next 0.2 s makes 5.1 s.
    // The 10 s of pause add nothing.
    RunFor(2.9f);
    EXPECT_TRUE(room[1]->mInHappy);
    RunFor(0.2f);
    EXPECT_FALSE(room[1]->mInHappy);
}

TEST_F(PowerUpTest, CupCakeIsIgnoredWithNobodyInTheRoomOrDuringThePudding) {
    Build(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 100, Customers(6))), 3);
    // One frame is enough for the level to exist, but no customer has been called in yet.
    Engine::Step(kDt);
    FakeButton button;
    gm->FActivateSpecialPowerUp(PowerUp::CupCake, &button);
    EXPECT_EQ(button.mShown, 0) << "nobody in the room: no stock taken";
    EXPECT_FALSE(gm->mMakeSingleCustomerHappy);

    StartPlay();
    ASSERT_TRUE(RunUntil([this] { return !Waiting().empty(); }, 10.0f));
    gm->FActivateSpecialPowerUp(PowerUp::BigMagicPudding, &button);
    gm->FActivateSpecialPowerUp(PowerUp::CupCake, &button);
    // The single count comes from the pudding; the CupCake tap during it adds none.
    EXPECT_EQ(button.mShown, 1);
    EXPECT_FALSE(gm->mMakeSingleCustomerHappy);
}

TEST_F(PowerUpTest, CupCakeChoosesOnlyAmongWaitingCustomers) {
    std::vector<CustomerController*> room = ThreeWaiting();
    ASSERT_EQ(room.size(), 3u);
    for (CustomerController* c : room) c->mOrderBar->SetPosition({c->mOrderBar->Position().x, 5.0f});
    SetFill(room[0], -0.3f);
    SetFill(room[1], -1.79f);  // runs out first and walks out, its bar still the lowest
    SetFill(room[2], -0.8f);
    ASSERT_TRUE(RunUntil([&] { return room[1]->mLeaving; }, 1.0f));
    // The leaving customer must still be in the room here, or the choice below would not show that
    // leaving customers are passed over.
    ASSERT_TRUE(room[1]->MInRoom());
    FakeButton button;
    gm->FActivateSpecialPowerUp(PowerUp::CupCake, &button);
    // Of the two still waiting, -0.8 is lower than -0.3.
    EXPECT_EQ(gm->mSingleCustomerIndex.Get(), room[2]);
    EXPECT_FALSE(room[1]->mInHappy);
    EXPECT_EQ(button.mShown, 1);

    // Nobody waiting (the others leave too): nothing is chosen and no stock is taken.
    RunFor(5.2f);
    room[0]->FMoveCustomerOut(0.0f, false, false);
    room[2]->FMoveCustomerOut(0.0f, false, false);
    ASSERT_TRUE(Waiting().empty());
    // Somebody is still in the room, which makes this a different case from the empty room tested
    // earlier.
    ASSERT_FALSE(gm->FCustomersInRoom().empty());
    gm->FActivateSpecialPowerUp(PowerUp::CupCake, &button);
    EXPECT_EQ(button.mShown, 1);
    EXPECT_FALSE(gm->mMakeSingleCustomerHappy);
}

TEST_F(PowerUpTest, PuddingEndingAlsoEndsTheCupCakeCalm) {
    std::vector<CustomerController*> room = ThreeWaiting();
    ASSERT_EQ(room.size(), 3u);
    FakeButton button;
    gm->FActivateSpecialPowerUp(PowerUp::CupCake, &button);
    // Kept in a local variable because the customer is checked again after the CupCake effect has
    // ended.
    CustomerController* chosen = gm->mSingleCustomerIndex.Get();
    ASSERT_TRUE(chosen);
    // CupCake runs from 0 to 5 s and the pudding from 2 to 7 s. The checks fall at 5.2 s, between
    // the two ends, and at 7.2 s, after both.
    RunFor(2.0f);
    gm->FActivateSpecialPowerUp(PowerUp::BigMagicPudding, &button);
    RunFor(3.2f);  // the CupCake effect's end falls inside the pudding: the pudding keeps it calm
    EXPECT_FALSE(gm->mMakeSingleCustomerHappy);
    EXPECT_TRUE(chosen->mInHappy);
    RunFor(2.0f);  // the pudding ends at 7 s and releases everybody
    for (CustomerController* c : room) EXPECT_FALSE(c->mInHappy);
}


TEST_F(PowerUpTest, HelpingHandServesAWaitingPlateWhenACustomerShowsTheOrder) {
    // The round without the power-up is the control: the same plate and order must then stay
    // unserved.
    for (bool helpingHand : {true, false}) {
        SCOPED_TRACE(helpingHand);
        TearDown();
        SetUp();
        // Built after SetUp, whose engine reset would remove it, and before Build, which receives
        // it as a kitchen item.
        SceneObject* plateObj = SceneObject::Create("Tray");
        plateObj->SetPosition({2.0f, -3.0f});
        auto* plate = plateObj->AddComponent<DishServeController>();
        plate->mServeDishParent = SceneObject::Create("Food", plateObj);
        std::vector<SceneObject*> pics;
        for (int l = 0; l < 3; ++l) pics.push_back(SceneObject::Create("Bun", plate->mServeDishParent));
        plate->mDishServeData.emplace_back("bun", TableDishes::BurgerShopBurgers, TableDishes::BurgerShopBurgers,
                                           std::vector<TableDishes>{}, pics, false, false);
        TableItems trays;
        trays.mRestaurantItemsName = TableDishes::BurgerShopBurgerTrays;
        trays.mItems = {plateObj};
        // The order is a single bun, so the plate is complete as soon as the bun is shown on it.
        LevelData level = MakeLevel(MakeSub(LevelType::Customers, TargetType::Dishes, 5,
                                            {MakeCustomer({MakeDish(Dishes::Burger, {TableDishes::BurgerShopBurgers})})}));
        level.mRestaurantItemsList = {TableDishes::BurgerShopBurgerTrays};
        // Given through the level data, so neither a choice by the player nor the stock is
        // involved.
        if (helpingHand) level.mDefaultPower = {PowerUp::HelpingHand};
        Build(level, 1, 2, {trays});
        StartPlay();
        Engine::Step(kDt);
        ASSERT_EQ(gm->mDishServeController.size(), 1u);
        // The food is ready before the customer arrives, so serving has to be set off by the order
        // appearing, not by the food.
        plate->FShowFood(TableDishes::BurgerShopBurgers);  // ready long before anyone orders
        ASSERT_TRUE(RunUntil([this] { return !Waiting().empty(); }, 10.0f));
        CustomerController* c = Waiting()[0];
        RunFor(0.5f);  // the flight takes 0.4 s
        EXPECT_EQ(c->mDishesReceived, helpingHand ? 1 : 0);
        // Checked both ways: a served plate is empty, and without the power-up the food is still
        // on it.
        EXPECT_EQ(plate->mDishPrepared.empty(), helpingHand);
    }
}
