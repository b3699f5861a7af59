/*
 * Checks the room loader from two sides. Some tests load the packaged rooms.json and look up facts
 * that the game relies on, and others feed it small JSON texts built in memory, where each case
 * must be refused with a line that names the field. The Burger tests share one cached set of rooms
 * through BurgerRoom, while the refusal tests parse into vectors of their own, so no case can
 * disturb another. The last test joins the rooms to the level content through the facts each room
 * reports.
 */
#include "scenes/RoomLayout.h"

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "game/data/ContentLoader.h"
#include "game/data/EnumNames.h"

namespace {

std::string ContentPath(const char* file) { return std::string(SIZZLE_CONTENT_DIR) + "/" + file; }

// The rooms live in function statics, so the file is read once and the returned reference, with
// any item pointer taken from it, stays valid until the program ends. After a failed load `loaded`
// stays false, so the next call tries again and reports the error in that test too.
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
    // ASSERT macros need a function that returns void, so a missing room is recorded with
    // ADD_FAILURE and the caller still gets a reference to something. It must be static, because a
    // reference to a local would dangle after the return.
    static RoomLayout none;
    ADD_FAILURE() << "no Burger room";
    return none;
}

TEST(RoomLayout, BurgerRoomHoldsEveryBurgerItemOnce) {
    const RoomLayout& room = BurgerRoom();
    // Steps through the enum by number, both ends included, which relies on the Burger items
    // standing next to one another in TableDishes. A new item put between the two ends is covered
    // without touching this test, and then needs its own entry in the room.
    for (int v = static_cast<int>(TableDishes::BurgerShopBurgers); v <= static_cast<int>(TableDishes::BurgerShopDustbin); ++v)
        EXPECT_NE(room.FindItem(static_cast<TableDishes>(v)), nullptr) << EnumName(static_cast<TableDishes>(v));
    EXPECT_GE(room.mCustomerPositions.size(), 4u);
    // The parser holds every room to the same rule: the "too few figures" case below has one
    // figure for two counter places and is refused.
    EXPECT_GE(room.mFigures, static_cast<int>(room.mCustomerPositions.size()));
}

// Devices come in three copies so an upgrade shows one more; ingredients stand alone.
TEST(RoomLayout, DevicesHaveThreeCopiesAndFeedTheirPlates) {
    const RoomLayout& room = BurgerRoom();
    // One row per item: how many copies the room must place, and which station block it must have
    // been read from.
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
        // Stops the test before a null item is dereferenced. The two checks after it are EXPECTs,
        // so a wrong copy count does not hide a wrong kind or the rows that follow.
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
    // Returns a pointer into the tray's own slot list, which lives as long as the cached rooms, or
    // null when the tray has no slot for that item. The ASSERT below catches the null before any
    // slot is read.
    auto slotFor = [&](TableDishes t) -> const RoomSlot* {
        for (const RoomSlot& s : tray->mStation.mSlots)
            if (s.mRestaurantItemsName == t) return &s;
        return nullptr;
    };
    const RoomSlot* bun = slotFor(TableDishes::BurgerShopBurgers);
    const RoomSlot* patty = slotFor(TableDishes::BurgerShopCutlets);
    const RoomSlot* ketchup = slotFor(TableDishes::BurgerShopKetchup);
    ASSERT_TRUE(bun && patty && ketchup);
    // The bun starts the chain: with this flag false it can go on an empty tray.
    EXPECT_FALSE(bun->mIsRequiredOtherItem);
    EXPECT_TRUE(patty->mIsRequiredOtherItem);
    EXPECT_EQ(patty->mRequiredItem, TableDishes::BurgerShopBurgers);
    EXPECT_TRUE(ketchup->mIsRequiredOtherItem);
    // Ketchup names the patty, not the bun. As the patty in turn needs the bun, the only order
    // that works is bun, patty, ketchup.
    EXPECT_EQ(ketchup->mRequiredItem, TableDishes::BurgerShopCutlets);
}

// A malformed file gives one line that names the file, the entry and the field, and leaves the
// caller's rooms as they were.
TEST(RoomLayout, MalformedFilesNameTheEntryAndField) {
    // Left open on purpose: it ends in a comma with no closing brace, so a case can append its
    // station block and the final "}". The "no station block" case instead cuts off that last
    // comma and closes the object, which gives valid JSON that lacks only the station.
    const std::string item =
        R"({"mName":"Bowl","mRestaurantItemsName":"BurgerShopCutlets","mDependOnOtherItem":false,)"
        R"("mItemShowUpgrade":"BurgerShopCutlets","mArt":"PattyBowl","mCopies":[[0,0]],)";
    // Wraps the given items in an otherwise complete room with two counter places. `extra`
    // replaces the default figure count instead of adding to it, so a case that adds another field
    // has to repeat "mFigures":4, or it would also be testing a missing count.
    auto room = [&](const std::string& items, const std::string& extra = R"("mFigures":4)") {
        return R"({"mRestaurantData":[{"mRestaurantName":"B","mRestaurant":"Burger","mTheme":"Burger",)"
               R"("mCustomerPositions":[[0,1],[1,1]],"mPointDustbin":[5,5],)" +
               extra + R"(,"mRestaurantItems":[)" + items + R"(],"mOrderPictures":[]}]})";
    };
    // `expect` is only a part of the message, so a case can pin the field and the reason without
    // repeating the whole path.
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
             // Run on the spot, because the text needs a named string to search and edit. The 5 is
             // the length of "[5,5]", so exactly the dustbin position is swapped for a list with
             // one number.
             std::string t = room("");
             return t.replace(t.find("[5,5]"), 5, "[1]");
         }(),
         "mRestaurantData[0].mPointDustbin: expected a position"},
        // Numbers beyond what the game's types hold are errors, not undefined conversions or a crash.
        {"number beyond a double", room("", R"("mFigures":4,"mX":1e400)"), "rooms.json: not valid JSON"},
        {"position beyond a float", [&] {
             std::string t = room("");
             // 1e39 fits a double but is above the float limit of about 3.4e38, so the JSON itself
             // parses and the position's own range check has to refuse it. 1e400 in the case above
             // is too large even for a double and already fails as JSON. In the same way
             // 99999999999 is a sound JSON number but is above 2147483647, the limit of a 32-bit
             // int.
             return t.replace(t.find("[5,5]"), 5, "[5,1e39]");
         }(),
         "mRestaurantData[0].mPointDustbin: position out of range"},
        {"figures beyond an int", room("", R"("mFigures":99999999999)"), "mFigures: number out of range"},
    };
    for (const Case& c : cases) {
        // Starts with one marked room, so that a parser which clears or partly fills the caller's
        // vector before it finds the error is caught by the size and name checks below.
        std::vector<RoomLayout> rooms(1);
        rooms[0].mRestaurantName = "kept";
        std::string error;
        EXPECT_FALSE(ParseRoomLayouts(c.text, "rooms.json", rooms, error)) << c.what;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.what << ": " << error;
        // The message has to stay on one line, even when it passes on a complaint about broken
        // JSON.
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
        ASSERT_EQ(rooms.size(), 1u);
        EXPECT_EQ(rooms[0].mRestaurantName, "kept") << c.what;
    }
}

// A small sound room (skewers, a grill, boards, bread, sauce, a lemonade machine and its glasses);
// each case breaks one rule the builder relies on and expects the one line that names it.
TEST(RoomLayout, EachBrokenRuleOfARoomNamesItsField) {
    using nlohmann::json;
    // The cases below address these items by index, so their order matters: 0 skewers, 1 grill, 2
    // board, 3 bread, 4 sauce, 5 lemonade, 6 glasses. Skewers feed the grill and the grill feeds
    // the board, which also takes bread and sauce; lemonade feeds only the glasses. Insert new
    // items at the end, or renumber the cases.
    const json base = json::parse(R"({"mRestaurantData":[{
      "mRestaurantName":"Yard","mRestaurant":"BBQ","mTheme":"BBQ","mMenu":["🍖"],
      "mCustomerPositions":[[0,1]],"mPointDustbin":[5,5],"mFigures":2,
      "mRestaurantItems":[
       {"mName":"Skewers","mRestaurantItemsName":"BBQBarbequeMeat","mArt":"SkewerTray","mCopies":[[0,0]],
        "mRaw":{"mDishState":"Cook","mPlacingItem":"BBQBarbequeGrill","mCookingItem":"BBQBarbequeMeat",
                "mFeeds":"BBQBarbequeGrill","mTimeToServe":0},"mDependOnOtherItem":false,"mItemShowUpgrade":"BBQBarbequeMeat"},
       {"mName":"Grill","mRestaurantItemsName":"BBQBarbequeGrill","mArt":"CharcoalGrill","mCopies":[[1,0]],
        "mCooker":{"mItemName":"BBQBarbequeMeat","mPlacingItem":"BBQBarbequePlate","mFeeds":"BBQBarbequePlate","mFood":"Skewer"},
        "mDependOnOtherItem":false,"mItemShowUpgrade":"BBQBarbequeGrill"},
       {"mName":"Board","mRestaurantItemsName":"BBQBarbequePlate","mArt":"WoodBoard","mCopies":[[2,0]],
        "mPlate":{"mDish":"Barbeque","mStations":["BBQBread"],"mSlots":[
          {"mId":"Meat","mRestaurantItemsName":"BBQBarbequeMeat","mRequiredItem":"BBQBarbequeMeat","mIsRequiredOtherItem":false,"mExcludeItems":[]},
          {"mId":"Bread","mRestaurantItemsName":"BBQBread","mRequiredItem":"BBQBarbequeMeat","mIsRequiredOtherItem":true,"mExcludeItems":[]},
          {"mId":"Sauce","mRestaurantItemsName":"BBQSauce","mRequiredItem":"BBQBarbequeMeat","mIsRequiredOtherItem":true,"mExcludeItems":[]}]},
        "mDependOnOtherItem":false,"mItemShowUpgrade":"BBQBarbequePlate"},
       {"mName":"Bread","mRestaurantItemsName":"BBQBread","mArt":"BreadBasket","mCopies":[[3,0]],
        "mRaw":{"mDishState":"Serve","mPlacingItem":"BBQBarbequePlate","mCookingItem":"BBQBread","mFeeds":"BBQBarbequePlate","mTimeToServe":0},
        "mDependOnOtherItem":false,"mItemShowUpgrade":"BBQBread"},
       {"mName":"Sauce","mRestaurantItemsName":"BBQSauce","mArt":"BbqSauceBottle","mCopies":[[4,0]],"mSqueeze":{},
        "mDependOnOtherItem":false,"mItemShowUpgrade":"BBQSauce"},
       {"mName":"Lemonade","mRestaurantItemsName":"BBQLemonade","mArt":"LemonadeMachine","mCopies":[[5,0]],
        "mRaw":{"mDishState":"ServeItself","mPlacingItem":"BBQLemonadeMachine","mCookingItem":"BBQLemonade",
                "mFeeds":"BBQLemonadeMachine","mTimeToServe":3},"mDependOnOtherItem":false,"mItemShowUpgrade":"BBQLemonade"},
       {"mName":"Glasses","mRestaurantItemsName":"BBQLemonadeMachine","mArt":"Glass","mCopies":[[6,0]],
        "mPlate":{"mDish":"Lemonade","mStations":["BBQLemonade"],"mSlots":[
          {"mId":"Lemonade","mRestaurantItemsName":"BBQLemonade","mRequiredItem":"BBQLemonade","mIsRequiredOtherItem":false,"mExcludeItems":[]}]},
        "mDependOnOtherItem":false,"mItemShowUpgrade":"BBQLemonadeMachine"}],
      "mOrderPictures":[{"mDishes":"Barbeque","mArt":"Barbeque","mParts":["BBQBarbequeMeat","BBQBread","BBQSauce"]},
                        {"mDishes":"Lemonade","mArt":"Lemonade","mParts":["BBQLemonade"]}]}]})");
    {
        std::vector<RoomLayout> rooms;
        std::string error;
        // The unbroken room has to load first. Otherwise a case could be refused for a flaw in the
        // base text and say nothing about the rule it breaks.
        ASSERT_TRUE(ParseRoomLayouts(base.dump(), "rooms.json", rooms, error)) << error;
        EXPECT_EQ(rooms[0].mMenu, std::vector<std::string>{"🍖"});
        // The JSON above gives the grill no cooking clip, so this value has to be filled in while
        // the room is loaded.
        EXPECT_EQ(rooms[0].FindItem(TableDishes::BBQBarbequeGrill)->mStation.mClipCooking, "Sizzle");
    }
    struct Case {
        const char* what;
        // Receives the room object, not the whole document, and edits it in place.
        std::function<void(json&)> breakIt;
        const char* expect;
    } cases[] = {
        {"theme", [](json& r) { r["mTheme"] = "Moon"; }, "mTheme: the art kit has no theme \"Moon\""},
        {"menu picture", [](json& r) { r["mMenu"] = json::array({""}); }, "mMenu[0]: expected a picture"},
        {"station art", [](json& r) { r["mRestaurantItems"][0]["mArt"] = "Barrel"; },
         "mRestaurantItems[0].mArt: the art kit draws no station \"Barrel\""},
        {"cooker food", [](json& r) { r["mRestaurantItems"][1]["mCooker"]["mFood"] = "Tofu"; },
         "mCooker.mFood: the art kit draws no cooker food \"Tofu\""},
        {"plate dish", [](json& r) { r["mRestaurantItems"][2]["mPlate"]["mDish"] = "Soup"; },
         "mPlate.mDish: the art kit draws no dish \"Soup\""},
        {"slot without a picture", [](json& r) { r["mRestaurantItems"][2]["mPlate"]["mDish"] = "Lemonade"; },
         "mSlots[0].mRestaurantItemsName: the Lemonade picture has no part for BBQBarbequeMeat"},
        {"prerequisite not on the plate",
         [](json& r) { r["mRestaurantItems"][2]["mPlate"]["mSlots"][1]["mRequiredItem"] = "BBQTomatoes"; },
         "mSlots[1].mRequiredItem: BBQTomatoes has no slot on this plate"},
        {"exclusion not on the plate",
         [](json& r) { r["mRestaurantItems"][2]["mPlate"]["mSlots"][1]["mExcludeItems"] = json::array({"BBQRice"}); },
         "mSlots[1].mExcludeItems: BBQRice is not another slot of this plate"},
        {"cook station feeding a plate",
         [](json& r) {
             // A reference, so that the edit reaches the document and not a copy.
             auto& raw = r["mRestaurantItems"][0]["mRaw"];
             // Both fields change together. If only mFeeds moved, mPlacingItem would disagree with
             // it, and that is a different rule with its own case further down.
             raw["mFeeds"] = raw["mPlacingItem"] = "BBQBarbequePlate";
         },
         "mRaw.mFeeds: a Cook station feeds a cooker, and BBQBarbequePlate is not one"},
        {"station feeding a plate without its slot",
         [](json& r) {
             // Lemonade serves itself, so the rule about Cook stations does not apply. The board
             // is a plate, but its slots are meat, bread and sauce, so the missing slot is what
             // remains to be refused.
             auto& raw = r["mRestaurantItems"][5]["mRaw"];
             raw["mFeeds"] = raw["mPlacingItem"] = "BBQBarbequePlate";
         },
         "mRaw.mFeeds: the plate BBQBarbequePlate has no slot for BBQLemonade"},
        {"placing item not the fed devices",
         [](json& r) { r["mRestaurantItems"][3]["mRaw"]["mPlacingItem"] = "BBQLemonadeMachine"; },
         "mRaw.mPlacingItem: the receiving devices are BBQBarbequePlate"},
        {"cooker feeding a plate without its slot",
         [](json& r) {
             auto& c = r["mRestaurantItems"][1]["mCooker"];
             // The grill cooks BBQBarbequeMeat, while the glasses have a single slot, for
             // BBQLemonade.
             c["mFeeds"] = c["mPlacingItem"] = "BBQLemonadeMachine";
         },
         "mCooker.mFeeds: the plate BBQLemonadeMachine has no slot for BBQBarbequeMeat"},
        {"squeeze bottle for no plate",
         [](json& r) { r["mRestaurantItems"][2]["mPlate"]["mSlots"].erase(2); },
         "mSqueeze: no plate of the room has a slot for BBQSauce"},
        {"plate station that feeds elsewhere",
         [](json& r) { r["mRestaurantItems"][2]["mPlate"]["mStations"] = json::array({"BBQLemonade"}); },
         "mPlate.mStations: BBQLemonade feeds BBQLemonadeMachine, not this plate"},
        {"order picture part not drawn",
         [](json& r) { r["mOrderPictures"][1]["mParts"] = json::array({"BBQBread"}); },
         "mOrderPictures[1].mParts: the Lemonade picture has no part for BBQBread"},
        {"two pictures of one dish", [](json& r) { r["mOrderPictures"][1]["mDishes"] = "Barbeque"; },
         "mOrderPictures[1].mDishes: Barbeque has two pictures"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so the damage done by one does not carry over to the next.
        json doc = base;
        c.breakIt(doc["mRestaurantData"][0]);
        std::vector<RoomLayout> rooms;
        std::string error;
        EXPECT_FALSE(ParseRoomLayouts(doc.dump(), "rooms.json", rooms, error)) << c.what;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.what << ": " << error;
    }
}

// Every shipped room builds, and every shipped level asks its room only for dishes one of its plates
// can make from the items the level puts in play (the same check the game makes at start).
TEST(RoomLayout, ShippedLevelsAreMakeableInTheShippedRooms) {
    std::vector<RoomLayout> rooms;
    std::string error;
    ASSERT_TRUE(LoadRoomLayouts(ContentPath("rooms.json"), rooms, error)) << error;
    EXPECT_GE(rooms.size(), 4u);
    const GameContent content = ContentLoader::LoadDirectory(SIZZLE_CONTENT_DIR);
    std::vector<RoomFacts> facts;
    // The validators below take these facts instead of the rooms themselves.
    for (const RoomLayout& r : rooms) facts.push_back(r.Facts());
    std::string all;
    // Gathers the messages into one string, so a single failure lists every level that asks for
    // something its room cannot make.
    for (const ContentError& e : ContentValidator::ValidateLevelsInRooms(content.mLevelData, facts)) all += e.what() + std::string("\n");
    EXPECT_TRUE(all.empty()) << all;
    // The full content check, this time with the rooms' facts passed in. Each error becomes a
    // failure of its own and the loop goes on.
    for (const ContentError& e : ContentValidator::Validate(content, &facts)) ADD_FAILURE() << e.what();
}

}  // namespace
