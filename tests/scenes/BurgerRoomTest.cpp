// The Burger room as the builder makes it from content, played through the pointer: the wiring of
// stations, cookers, plates and bottles is what these tests check, not the station rules themselves.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "game/data/ContentLoader.h"
#include "game/data/EnumNames.h"
#include "game/level/stations/DishBurgerController.h"
#include "game/level/stations/DishCookingController.h"
#include "game/level/stations/DishRawController.h"
#include "game/level/stations/DishServeController.h"
#include "level/LevelFixture.h"
#include "scenes/RoomBuilder.h"
#include "scenes/RoomLayout.h"
#include "scenes/art/StackArt.h"

namespace {

using level_test::kDt;

const RoomLayout& Burger() {
    static RoomLayout layout = [] {
        std::vector<RoomLayout> rooms;
        std::string error;
        EXPECT_TRUE(LoadRoomLayouts(std::string(SIZZLE_CONTENT_DIR) + "/rooms.json", rooms, error)) << error;
        return rooms.empty() ? RoomLayout{} : rooms[0];
    }();
    return layout;
}

class BurgerRoomTest : public level_test::LevelTest {
protected:
    // A level in the real Burger room with every item in play, at the given upgrade level.
    void BuildRoom(std::vector<CustomerData> customers, int itemLevel = 1) {
        using namespace level_test;
        LevelData level = MakeLevel(MakeSub(LevelType::Customers, TargetType::Dishes, 1, std::move(customers)));
        for (const RoomItem& it : Burger().mRestaurantItems) level.mRestaurantItemsList.push_back(it.mRestaurantItemsName);
        for (const RoomItem& it : Burger().mRestaurantItems)
            mSave.mTableItemsLevel[static_cast<int>(it.mRestaurantItemsName)] = itemLevel;
        Build(level, 4, 6);
        RestaurantData room = mBuilder.Build(Burger(), gm->Object());
        gm->mRestaurantData[0] = room;
    }

    SceneObject* Copy(TableDishes item, size_t i = 0) const { return mBuilder.Copies(item).at(i); }
    template <class T>
    T* Station(TableDishes item, size_t i = 0) const {
        return Copy(item, i)->GetComponent<T>();
    }

    void Tap(SceneObject* o) {
        Engine::PointerDown(o->Position());
        Engine::Step(kDt);
        Engine::PointerUp(o->Position());
        Engine::Step(kDt);
    }

    RoomBuilder mBuilder;
};

TEST_F(BurgerRoomTest, StationsFeedEveryCopyOfTheirDevices) {
    BuildRoom(level_test::Customers(1));
    struct Case {
        TableDishes station;
        TableDishes device;
    } raw[] = {
        {TableDishes::BurgerShopBurgers, TableDishes::BurgerShopBurgerTrays},
        {TableDishes::BurgerShopCutlets, TableDishes::BurgerShopBurgerPans},
        {TableDishes::BurgerShopCheese, TableDishes::BurgerShopBurgerTrays},
        {TableDishes::BurgerShopHotdogs, TableDishes::BurgerShopHotdogPlates},
        {TableDishes::BurgerShopSausages, TableDishes::BurgerShopHotdogHeaters},
        {TableDishes::BurgerShopFries, TableDishes::BurgerShopFriesPackets},
        {TableDishes::BurgerShopCokes, TableDishes::BurgerShopCokeMachine},
    };
    for (const Case& c : raw) {
        auto* st = Station<DishRawController>(c.station);
        ASSERT_NE(st, nullptr) << EnumName(c.station);
        EXPECT_EQ(st->mDishData, mBuilder.Copies(c.device)) << EnumName(c.station);
    }
    // Every grill hands its patty to the three trays, and every tray wakes the stations that fill it.
    for (size_t g = 0; g < 3; ++g) {
        auto* grill = Station<DishCookingController>(TableDishes::BurgerShopBurgerPans, g);
        ASSERT_EQ(grill->mDishServeController.size(), 3u);
        EXPECT_EQ(grill->mDishServeController[2], Station<DishServeController>(TableDishes::BurgerShopBurgerTrays, 2));
        ASSERT_EQ(grill->mDishCookingData.size(), 3u);
        EXPECT_EQ(grill->mDishCookingData[1].mDiskCookedState, DishCookedState::Cooked);
    }
    auto* cup = Station<DishServeController>(TableDishes::BurgerShopCokeMachine, 1);
    ASSERT_EQ(cup->mDishRawControllers.size(), 1u);
    EXPECT_EQ(cup->mDishRawControllers[0], Station<DishRawController>(TableDishes::BurgerShopCokes));
    // Discarded food lands in the bin, so the bin is what wobbles.
    EXPECT_EQ(gm->mRestaurantData[0].mPointDustbin->Parent(), Copy(TableDishes::BurgerShopDustbin));
}

// A whole burger made and served with the pointer: bun, patty on the grill, the cooked patty onto the
// bun, ketchup squeezed from the bottle, then the tray tapped. The picture restacks on the way.
TEST_F(BurgerRoomTest, ABurgerMadeWithThePointerReachesTheCustomer) {
    using namespace level_test;
    const std::vector<TableDishes> order = {TableDishes::BurgerShopBurgers, TableDishes::BurgerShopCutlets,
                                            TableDishes::BurgerShopKetchup};
    BuildRoom({MakeCustomer({MakeDish(Dishes::Burger, order)})});
    StartPlay();
    ASSERT_TRUE(RunUntil([&] { return Waiting().size() == 1; }, 10.0f));
    auto* tray = Station<DishServeController>(TableDishes::BurgerShopBurgerTrays);

    Tap(Copy(TableDishes::BurgerShopBurgers));
    EXPECT_EQ(tray->mDishPrepared, std::vector<TableDishes>{TableDishes::BurgerShopBurgers});
    Tap(Copy(TableDishes::BurgerShopCutlets));
    auto* grill = Station<DishCookingController>(TableDishes::BurgerShopBurgerPans);
    EXPECT_TRUE(grill->FIsOccupied());
    RunFor(DishCookingController::mTotalCookTime + 0.1f);
    ASSERT_TRUE(grill->mDishCooked);
    Tap(Copy(TableDishes::BurgerShopBurgerPans));
    ASSERT_EQ(tray->mDishPrepared.size(), 2u);
    EXPECT_FALSE(grill->FIsOccupied());

    // The top bun sits one filling above the bun, right on the patty.
    SceneObject* food = tray->mServeDishParent;
    auto* stack = food->GetComponent<DishBurgerController>();
    auto* fill = food->GetComponent<StackArt>();
    ASSERT_TRUE(stack && fill);
    EXPECT_FLOAT_EQ(stack->mPieceTop->LocalPosition().y, stack->mPositionsY[2]);
    EXPECT_FLOAT_EQ(fill->mFillings[0]->LocalPosition().y, fill->mBaseY);

    // Ketchup: drag the bottle onto the tray and hold it there.
    SceneObject* bottle = Copy(TableDishes::BurgerShopKetchup);
    const Vec2 rest = bottle->Position();
    Engine::PointerDown(rest);
    Engine::Step(kDt);
    for (int i = 1; i <= 5; ++i) {
        Engine::PointerMove(Lerp(rest, Copy(TableDishes::BurgerShopBurgerTrays)->Position(), i / 5.0f));
        Engine::Step(kDt);
    }
    RunFor(1.0f);
    Engine::PointerUp(Copy(TableDishes::BurgerShopBurgerTrays)->Position());
    Engine::Step(kDt);
    EXPECT_TRUE(tray->FIsItemPlaced(TableDishes::BurgerShopKetchup));
    RunFor(0.2f);
    EXPECT_EQ(bottle->Position(), rest);  // the bottle went home

    CustomerController* customer = Waiting().at(0);
    Tap(Copy(TableDishes::BurgerShopBurgerTrays));
    EXPECT_TRUE(tray->mServe);
    RunFor(0.5f);
    EXPECT_EQ(customer->mDishesReceived, 1);
    EXPECT_TRUE(tray->mDishPrepared.empty());
}

// The hot dog tutorial as shipped, played through the pointer by someone who does everything a little
// wrong on the way: taps the wrong stations, double-taps the plate, leaves the sausage on the heater and
// squeezes ketchup that was not asked for. The tutorial must still reach its end.
TEST_F(BurgerRoomTest, TheHotDogTutorialSurvivesAClumsyPlayer) {
    using TD = TableDishes;
    const GameContent content = ContentLoader::LoadDirectory(SIZZLE_CONTENT_DIR);
    ASSERT_GE(content.mLevelData.size(), 7u);
    LevelData level = content.mLevelData[6];  // 7_1 teaches the hot dog
    ASSERT_FALSE(level.mSubLevelData[0].mIntro.mIntroSteps.empty());
    Build(level, 4, 6);
    gm->mRestaurantData[0] = mBuilder.Build(Burger(), gm->Object());
    StartPlay();
    ASSERT_TRUE(RunUntil([&] { return gm->mShowingIntro; }, 10.0f));
    ASSERT_TRUE(gm->mIsIntro);
    auto* plate = Station<DishServeController>(TD::BurgerShopHotdogPlates);
    auto* heater = Station<DishCookingController>(TD::BurgerShopHotdogHeaters);
    auto doubleTap = [&](SceneObject* o) {
        for (int i = 0; i < 2; ++i) {
            Engine::PointerDown(o->Position());
            Engine::Step(level_test::kDt);
            Engine::PointerUp(o->Position());
            Engine::Step(level_test::kDt);
        }
    };

    Tap(Copy(TD::BurgerShopBurgers));  // not this step's item
    Tap(Copy(TD::BurgerShopHotdogs));
    EXPECT_EQ(plate->mDishPrepared, std::vector<TD>{TD::BurgerShopHotdogs});
    doubleTap(Copy(TD::BurgerShopHotdogPlates));
    RunFor(0.5f);
    EXPECT_EQ(plate->mDishPrepared, std::vector<TD>{TD::BurgerShopHotdogs}) << "the tutorial keeps its plate";

    Tap(Copy(TD::BurgerShopSausages));
    ASSERT_TRUE(heater->FIsOccupied());
    Tap(Copy(TD::BurgerShopSausages));
    RunFor(DishCookingController::mTotalCookTime + 12.0f);  // ready, and left there for a long while
    ASSERT_EQ(heater->mDishCookedState, DishCookedState::Cooked);
    Tap(Copy(TD::BurgerShopHotdogHeaters));
    ASSERT_EQ(plate->mDishPrepared.size(), 2u);

    // Ketchup that no step asked for.
    SceneObject* bottle = Copy(TD::BurgerShopKetchup);
    const Vec2 rest = bottle->Position();
    Engine::PointerDown(rest);
    Engine::Step(level_test::kDt);
    for (int i = 1; i <= 5; ++i) {
        Engine::PointerMove(Lerp(rest, Copy(TD::BurgerShopHotdogPlates)->Position(), i / 5.0f));
        Engine::Step(level_test::kDt);
    }
    RunFor(1.0f);
    Engine::PointerUp(Copy(TD::BurgerShopHotdogPlates)->Position());
    Engine::Step(level_test::kDt);
    EXPECT_FALSE(plate->FIsItemPlaced(TD::BurgerShopKetchup));

    CustomerController* customer = Waiting().at(0);
    Tap(Copy(TD::BurgerShopHotdogPlates));
    RunFor(0.5f);
    EXPECT_EQ(customer->mDishesReceived, 1);
    EXPECT_FALSE(gm->mIsIntro);
    EXPECT_EQ(mSave.mIntroLevelsCompleted, (SaveStringList{"1_1"}));
}

// Upgrades show: an item at level 3 shows all three copies, each with its third (gold) picture.
TEST_F(BurgerRoomTest, UpgradeLevelPicksCopiesAndTrim) {
    BuildRoom(level_test::Customers(1), 3);
    StartPlay();
    const auto& grills = mBuilder.Copies(TableDishes::BurgerShopBurgerPans);
    const TableItems* entry = nullptr;
    for (const TableItems& t : gm->mRestaurantData[0].mRestaurantItems)
        if (t.mRestaurantItemsName == TableDishes::BurgerShopBurgerPans) entry = &t;
    ASSERT_NE(entry, nullptr);
    for (size_t d = 0; d < grills.size(); ++d) {
        EXPECT_TRUE(grills[d]->ActiveInHierarchy()) << d;
        const auto& pics = entry->mItemsUpgradeLevel[d].mItems;
        EXPECT_FALSE(pics[0]->ActiveSelf());
        EXPECT_TRUE(pics[2]->ActiveSelf());
    }
}

}  // namespace
