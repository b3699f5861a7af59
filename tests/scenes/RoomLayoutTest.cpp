#include "scenes/RoomLayout.h"

#include <gtest/gtest.h>

#include "game/data/EnumNames.h"

namespace {

std::string ContentPath(const char* file) { return std::string(SIZZLE_CONTENT_DIR) + "/" + file; }

const RoomLayout& BurgerRoom() {
    static std::vector<RoomLayout> rooms;
    static bool loaded = false;
    if (!loaded) {
        std::string error;
        loaded = LoadRoomLayouts(ContentPath("rooms.json"), rooms, error);
        EXPECT_TRUE(loaded) << error;
    }
    for (const RoomLayout& r : rooms)
        if (r.mRestaurant == Restaurant::Burger) return r;
    static RoomLayout none;
    ADD_FAILURE() << "no Burger room";
    return none;
}

TEST(RoomLayout, BurgerRoomHoldsEveryBurgerItemOnce) {
    const RoomLayout& room = BurgerRoom();
    for (int v = static_cast<int>(TableDishes::BurgerShopBurgers); v <= static_cast<int>(TableDishes::BurgerShopDustbin); ++v)
        EXPECT_NE(room.FindItem(static_cast<TableDishes>(v)), nullptr) << EnumName(static_cast<TableDishes>(v));
    EXPECT_GE(room.mCustomerPositions.size(), 4u);
    EXPECT_GE(room.mFigures, static_cast<int>(room.mCustomerPositions.size()));
}

// Devices come in three copies so an upgrade shows one more; ingredients stand alone.
TEST(RoomLayout, DevicesHaveThreeCopiesAndFeedTheirPlates) {
    const RoomLayout& room = BurgerRoom();
    struct Case {
        TableDishes item;
        size_t copies;
        RoomStationKind kind;
    } cases[] = {
        {TableDishes::BurgerShopBurgerTrays, 3, RoomStationKind::Plate},
        {TableDishes::BurgerShopBurgerPans, 3, RoomStationKind::Cooker},
        {TableDishes::BurgerShopHotdogPlates, 3, RoomStationKind::Plate},
        {TableDishes::BurgerShopHotdogHeaters, 3, RoomStationKind::Cooker},
        {TableDishes::BurgerShopFriesPackets, 3, RoomStationKind::Plate},
        {TableDishes::BurgerShopCokeMachine, 3, RoomStationKind::Plate},
        {TableDishes::BurgerShopCutlets, 1, RoomStationKind::Raw},
        {TableDishes::BurgerShopKetchup, 1, RoomStationKind::Squeeze},
        {TableDishes::BurgerShopDustbin, 1, RoomStationKind::Dustbin},
    };
    for (const Case& c : cases) {
        const RoomItem* it = room.FindItem(c.item);
        ASSERT_NE(it, nullptr) << EnumName(c.item);
        EXPECT_EQ(it->mCopies.size(), c.copies) << EnumName(c.item);
        EXPECT_EQ(it->mStation.mKind, c.kind) << EnumName(c.item);
    }
    // The cola machine serves itself; the fryer needs a tap and then a timer.
    EXPECT_EQ(room.FindItem(TableDishes::BurgerShopCokes)->mStation.mDishState, DishState::ServeItself);
    EXPECT_EQ(room.FindItem(TableDishes::BurgerShopFries)->mStation.mDishState, DishState::ServeDelay);
}

// Sauces can only go on a base, and the patty only on a bun: the slot chain the plates rely on.
TEST(RoomLayout, BurgerTraySlotsNeedTheirBase) {
    const RoomItem* tray = BurgerRoom().FindItem(TableDishes::BurgerShopBurgerTrays);
    ASSERT_NE(tray, nullptr);
    auto slotFor = [&](TableDishes t) -> const RoomSlot* {
        for (const RoomSlot& s : tray->mStation.mSlots)
            if (s.mRestaurantItemsName == t) return &s;
        return nullptr;
    };
    const RoomSlot* bun = slotFor(TableDishes::BurgerShopBurgers);
    const RoomSlot* patty = slotFor(TableDishes::BurgerShopCutlets);
    const RoomSlot* ketchup = slotFor(TableDishes::BurgerShopKetchup);
    ASSERT_TRUE(bun && patty && ketchup);
    EXPECT_FALSE(bun->mIsRequiredOtherItem);
    EXPECT_TRUE(patty->mIsRequiredOtherItem);
    EXPECT_EQ(patty->mRequiredItem, TableDishes::BurgerShopBurgers);
    EXPECT_TRUE(ketchup->mIsRequiredOtherItem);
    EXPECT_EQ(ketchup->mRequiredItem, TableDishes::BurgerShopCutlets);
}

// A malformed file gives one line that names the file, the entry and the field, and leaves the
// caller's rooms as they were.
TEST(RoomLayout, MalformedFilesNameTheEntryAndField) {
    const std::string item =
        R"({"mName":"Bowl","mRestaurantItemsName":"BurgerShopCutlets","mDependOnOtherItem":false,)"
        R"("mItemShowUpgrade":"BurgerShopCutlets","mArt":"PattyBowl","mCopies":[[0,0]],)";
    auto room = [&](const std::string& items, const std::string& extra = R"("mFigures":4)") {
        return R"({"mRestaurantData":[{"mRestaurantName":"B","mRestaurant":"Burger","mTheme":"Burger",)"
               R"("mCustomerPositions":[[0,1],[1,1]],"mPointDustbin":[5,5],)" +
               extra + R"(,"mRestaurantItems":[)" + items + R"(],"mOrderPictures":[]}]})";
    };
    struct Case {
        const char* what;
        std::string text;
        const char* expect;
    } cases[] = {
        {"not json", "{", "rooms.json: not valid JSON"},
        {"unknown item", room(R"({"mName":"X","mRestaurantItemsName":"BurgerShopPizza"})"), "unknown TableDishes \"BurgerShopPizza\""},
        {"no station block", room(item.substr(0, item.size() - 1) + "}"), "mRestaurantItems[0]: no station block"},
        {"feeds a missing item",
         room(item + R"("mRaw":{"mDishState":"Cook","mPlacingItem":"BurgerShopBurgerPans","mCookingItem":"BurgerShopCutlets",)"
                     R"("mFeeds":"BurgerShopBurgerPans","mTimeToServe":0}})"),
         "mRestaurantItems[0].mFeeds: BurgerShopBurgerPans is not an item of this room"},
        {"timer station without time",
         room(item + R"("mRaw":{"mDishState":"ServeDelay","mPlacingItem":"BurgerShopCutlets","mCookingItem":"BurgerShopCutlets",)"
                     R"("mFeeds":"BurgerShopCutlets","mTimeToServe":0}})"),
         "mTimeToServe: a preparing station needs a time above 0"},
        {"too few figures", room("", R"("mFigures":1)"), "mFigures: fewer figures than counter places"},
        {"bad position", [&] {
             std::string t = room("");
             return t.replace(t.find("[5,5]"), 5, "[1]");
         }(),
         "mRestaurantData[0].mPointDustbin: expected a position"},
        // Numbers beyond what the game's types hold are errors, not undefined conversions or a crash.
        {"number beyond a double", room("", R"("mFigures":4,"mX":1e400)"), "rooms.json: not valid JSON"},
        {"position beyond a float", [&] {
             std::string t = room("");
             return t.replace(t.find("[5,5]"), 5, "[5,1e39]");
         }(),
         "mRestaurantData[0].mPointDustbin: position out of range"},
        {"figures beyond an int", room("", R"("mFigures":99999999999)"), "mFigures: number out of range"},
    };
    for (const Case& c : cases) {
        std::vector<RoomLayout> rooms(1);
        rooms[0].mRestaurantName = "kept";
        std::string error;
        EXPECT_FALSE(ParseRoomLayouts(c.text, "rooms.json", rooms, error)) << c.what;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
        ASSERT_EQ(rooms.size(), 1u);
        EXPECT_EQ(rooms[0].mRestaurantName, "kept") << c.what;
    }
}

}  // namespace
