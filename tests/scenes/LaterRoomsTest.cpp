// The later rooms as the builder makes them from content, played through the pointer: the plates
// whose assembly differs from the burger's (a box of cupcakes that line up, a tray whose cups exclude
// each other and whose scoop follows any cup) and the last two rooms' cooked dishes with their sides.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "game/data/EnumNames.h"
#include "game/level/stations/DishCookingController.h"
#include "game/level/stations/DishCupCakeController.h"
#include "game/level/stations/DishRawController.h"
#include "game/level/stations/DishServeController.h"
#include "level/LevelFixture.h"
#include "scenes/RoomBuilder.h"
#include "scenes/RoomLayout.h"
#include "scenes/art/DishArt.h"

namespace {

using level_test::kDt;
using T = TableDishes;

const RoomLayout& Room(Restaurant r) {
    static std::vector<RoomLayout> rooms = [] {
        std::vector<RoomLayout> out;
        std::string error;
        EXPECT_TRUE(LoadRoomLayouts(std::string(SIZZLE_CONTENT_DIR) + "/rooms.json", out, error)) << error;
        return out;
    }();
    for (const RoomLayout& l : rooms)
        if (l.mRestaurant == r) return l;
    static RoomLayout none;
    ADD_FAILURE() << "no room for restaurant " << static_cast<int>(r);
    return none;
}

class LaterRoomsTest : public level_test::LevelTest {
protected:
    // A level of `restaurant` in its real room with every item of the room in play at level 1.
    void BuildRoom(Restaurant restaurant, std::vector<CustomerData> customers) {
        using namespace level_test;
        const RoomLayout& layout = Room(restaurant);
        LevelData level = MakeLevel(MakeSub(LevelType::Customers, TargetType::Dishes, 1, std::move(customers)));
        level.mRestaurant = restaurant;
        for (const RoomItem& it : layout.mRestaurantItems) level.mRestaurantItemsList.push_back(it.mRestaurantItemsName);
        Build(level, 4, 6);
        RestaurantData room = mBuilder.Build(layout, gm->Object());
        const size_t at = static_cast<size_t>(restaurant);
        while (gm->mRestaurantData.size() <= at) {
            RestaurantData empty;
            empty.mRestuarant = SceneObject::Create("Empty", gm->Object());
            empty.mRestuarant->SetActive(false);
            gm->mRestaurantData.push_back(empty);
        }
        room.mCustomerPositions = gm->mRestaurantData[0].mCustomerPositions;
        gm->mRestaurantData[at] = room;
    }

    SceneObject* Copy(T item, size_t i = 0) const { return mBuilder.Copies(item).at(i); }
    template <class C>
    C* Station(T item, size_t i = 0) const {
        return Copy(item, i)->GetComponent<C>();
    }
    void Tap(SceneObject* o) {
        Engine::PointerDown(o->Position());
        Engine::Step(kDt);
        Engine::PointerUp(o->Position());
        Engine::Step(kDt);
    }
    bool Filled(const DishServeController* plate, T item) const { return plate->FIsItemPlaced(item); }

    RoomBuilder mBuilder;
};

// Cupcakes close ranks in the box whatever their kinds: vanilla and strawberry sit where the first two
// cupcakes of any box sit, and the box goes to the customer who ordered exactly those two.
TEST_F(LaterRoomsTest, CupcakesLineUpInTheBoxAndInTheOrderPicture) {
    using namespace level_test;
    const std::vector<T> order = {T::BakeryCupCake1, T::BakeryCupCake3};
    BuildRoom(Restaurant::Bakery, {MakeCustomer({MakeDish(Dishes::CupCake, order)})});
    StartPlay();
    ASSERT_TRUE(RunUntil([&] { return Waiting().size() == 1; }, 10.0f));
    auto* box = Station<DishServeController>(T::BakeryCupCakePlate);
    auto* lineUp = box->mServeDishParent->GetComponent<DishCupCakeController>();
    ASSERT_NE(lineUp, nullptr);

    Tap(Copy(T::BakeryCupCake3));
    ASSERT_EQ(lineUp->mPiecesShowing.size(), 1u);
    EXPECT_FLOAT_EQ(lineUp->mPiecesShowing[0]->LocalPosition().x, lineUp->mPositionsX[0]) << "a lone cupcake sits first";
    Tap(Copy(T::BakeryCupCake1));
    Tap(Copy(T::BakeryCupCake1));  // a second vanilla has no slot left
    EXPECT_EQ(box->mDishPrepared, (std::vector<T>{T::BakeryCupCake3, T::BakeryCupCake1}));
    ASSERT_EQ(lineUp->mPiecesShowing.size(), 2u);
    for (size_t j = 0; j < 2; ++j) EXPECT_FLOAT_EQ(lineUp->mPiecesShowing[j]->LocalPosition().x, lineUp->mPositionsX[j]);

    CustomerController* customer = Waiting().at(0);
    Tap(Copy(T::BakeryCupCakePlate));
    RunFor(0.5f);
    EXPECT_EQ(customer->mDishesReceived, 1);

    // The order bubble's picture of the same box lines up the same way.
    SceneObject* bubble = SceneObject::Create("Bubble");
    LayeredPicture pic = DishArt::Order("CupCake", bubble, 0);
    DishArt::Attach(pic);
    for (SceneObject* piece : pic.mPieces) piece->SetActive(false);
    pic.mLayers[T::BakeryCupCake3]->SetActive(true);
    pic.mRoot->SendMessage(Message::FShowStuffing);
    EXPECT_FLOAT_EQ(pic.mLayers[T::BakeryCupCake3]->LocalPosition().x, pic.mPiecesX[0]);
}

// Choosing the pink cup makes the blue and yellow cup slots count as filled, so no second cup goes on;
// the ice-cream machine's scoop, which asks for "a cup", then lands after its timer.
TEST_F(LaterRoomsTest, ACupColourShutsOutTheOthersAndTheScoopFollowsAnyCup) {
    using namespace level_test;
    const std::vector<T> order = {T::IceCreamCupPink, T::IceCreamIceCream};
    BuildRoom(Restaurant::IceCream, {MakeCustomer({MakeDish(Dishes::IceCreamCup, order)})});
    StartPlay();
    ASSERT_TRUE(RunUntil([&] { return Waiting().size() == 1; }, 10.0f));
    auto* tray = Station<DishServeController>(T::IceCreamTray);

    Tap(Copy(T::IceCreamIceCream));
    EXPECT_FALSE(Station<DishRawController>(T::IceCreamIceCream)->mCookDish) << "no cup yet, so no scoop";
    Tap(Copy(T::IceCreamCupPink));
    EXPECT_TRUE(Filled(tray, T::IceCreamCupBlue));
    EXPECT_TRUE(Filled(tray, T::IceCreamCupYellow));
    Tap(Copy(T::IceCreamCupBlue));
    EXPECT_EQ(tray->mDishPrepared, std::vector<T>{T::IceCreamCupPink});
    const int blue = tray->FSlotFor(T::IceCreamCupBlue);
    EXPECT_FALSE(tray->mDishServeData[static_cast<size_t>(blue)].mDishes[0]->ActiveSelf()) << "an excluded cup is not drawn";

    Tap(Copy(T::IceCreamIceCream));
    auto* machine = Station<DishRawController>(T::IceCreamIceCream);
    EXPECT_TRUE(machine->mCookDish);
    RunFor(machine->mTimeToServe + 0.1f);
    EXPECT_EQ(tray->mDishPrepared, order);

    CustomerController* customer = Waiting().at(0);
    Tap(Copy(T::IceCreamTray));
    RunFor(0.5f);
    EXPECT_EQ(customer->mDishesReceived, 1);
    EXPECT_FALSE(Filled(tray, T::IceCreamCupBlue)) << "an emptied tray takes any cup again";
}

// The last two rooms' cooked dishes, each with a side, made through the pointer: the raw item goes onto
// its cooker, a side cannot go on before the cooked base is on the plate, and the finished plate
// reaches the customer who ordered exactly it.
struct CookedCase {
    Restaurant room;
    Dishes dish;
    T raw, cooker, plate, side;
};

class CookedBaseTest : public LaterRoomsTest, public ::testing::WithParamInterface<CookedCase> {};

TEST_P(CookedBaseTest, TakesItsSideAndReachesTheCustomer) {
    using namespace level_test;
    const CookedCase& c = GetParam();
    // A sandwich is always on toast: the bacon case toasts the bread first, then checks the bacon lands.
    const bool bacon = c.raw == T::SandwichBacon;
    std::vector<T> order = {c.raw, c.side};
    if (bacon) order.insert(order.begin(), T::SandwichBreadSlices);
    BuildRoom(c.room, {MakeCustomer({MakeDish(c.dish, order)})});
    StartPlay();
    ASSERT_TRUE(RunUntil([&] { return Waiting().size() == 1; }, 10.0f));
    auto* plate = Station<DishServeController>(c.plate);
    if (bacon) {
        Tap(Copy(T::SandwichBreadSlices));
        RunFor(DishCookingController::mTotalCookTime + 0.1f);
        Tap(Copy(T::SandwichToaster));
        ASSERT_TRUE(Filled(plate, T::SandwichBreadSlices));
    } else {
        Tap(Copy(c.side));
        EXPECT_FALSE(Filled(plate, c.side)) << "a side waits for its base";
    }
    Tap(Copy(c.raw));
    auto* cooker = Station<DishCookingController>(c.cooker);
    ASSERT_TRUE(cooker->FIsOccupied());
    RunFor(DishCookingController::mTotalCookTime + 0.1f);
    ASSERT_TRUE(cooker->mDishCooked);
    Tap(Copy(c.cooker));
    EXPECT_TRUE(Filled(plate, c.raw));
    Tap(Copy(c.side));
    EXPECT_TRUE(Filled(plate, c.side));

    CustomerController* customer = Waiting().at(0);
    Tap(Copy(c.plate));
    RunFor(0.5f);
    EXPECT_EQ(customer->mDishesReceived, 1);
}

INSTANTIATE_TEST_SUITE_P(
    SandwichAndSeafood, CookedBaseTest,
    ::testing::Values(
        CookedCase{Restaurant::Sandwich, Dishes::SandwichBread, T::SandwichBreadSlices, T::SandwichToaster,
                   T::SandwichPlate, T::SandwichCheese},
        CookedCase{Restaurant::Sandwich, Dishes::SandwichBread, T::SandwichBacon, T::SandwichHeater, T::SandwichPlate,
                   T::SandwichSalad},
        CookedCase{Restaurant::Sandwich, Dishes::SandwichOmlette, T::SandwichEggs, T::SandwichPan,
                   T::SandwichOmlettePlate, T::SandwichParsley},
        CookedCase{Restaurant::SeaFood, Dishes::SeafoodMussel, T::SeafoodMussels, T::SeafoodMusselsPan,
                   T::SeafoodMusselsPlate, T::SeafoodLemon},
        CookedCase{Restaurant::SeaFood, Dishes::SeafoodOctopus, T::SeafoodOctopus, T::SeafoodOctopusStove,
                   T::SeafoodOctopusPlate, T::SeafoodCucumber},
        CookedCase{Restaurant::SeaFood, Dishes::SeafoodShrimp, T::SeafoodShrimp, T::SeafoodShrimpPot,
                   T::SeafoodShrimpPlate, T::SeafoodOnion}),
    [](const ::testing::TestParamInfo<CookedCase>& info) { return std::string(EnumName(info.param.raw)); });

}  // namespace
