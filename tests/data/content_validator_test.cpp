// What the game assumes of authored content, checked on the real files and on small faulty fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "game/data/ContentLoader.h"
#include "game/data/ContentValidator.h"
#include "game/data/EnumNames.h"
#include "game/data/Modules.h"

namespace {

// Joins the messages one to a line, for failure output and for searching all problems at once. No
// problems give an empty string.
std::string Lines(const std::vector<ContentError>& problems) {
    std::string all;
    for (const auto& p : problems) all += std::string(p.what()) + "\n";
    return all;
}

// Validates without room facts, so only rules within the content files are checked here; the fit
// with rooms.json has its own test below.
TEST(ContentValidator, TheShippedContentIsSound) {
    const GameContent content = ContentLoader::LoadDirectory(SIZZLE_CONTENT_DIR);
    const auto problems = ContentValidator::Validate(content);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// A player who earns every ticket of the restaurants before a locker can open it; the burger shop's
// locker is exact by design, and the last one leaves a few tickets to spare for a missed star.
TEST(ContentValidator, EveryLockerOpensForAPlayerWhoEarnsTheTicketsBeforeIt) {
    // Walks the restaurants in order with a running ticket total. At each locker the total covers
    // earlier restaurants only, so at restaurant 0 it is still 0 and that target can be no higher
    // than 0.
    const GameContent content = ContentLoader::LoadDirectory(SIZZLE_CONTENT_DIR);
    int first = 0, tickets = 0;
    for (int r = 0; r < static_cast<int>(Modules::mLevelsInRestaurants.size()); ++r) {
        // Stops once the content ends before this restaurant's first level, since the total would
        // then lack tickets of earlier levels. If it ends exactly there, all earlier levels are
        // counted and the locker is still checked.
        if (static_cast<int>(content.mLevelData.size()) < first) break;
        SCOPED_TRACE("locker of restaurant " + std::to_string(r));
        EXPECT_GE(tickets, Modules::mTargetLocker[r]);
        // Restaurant 5 is the last one; its locker must leave at least 5 tickets over.
        if (r == 5) { EXPECT_GE(tickets - Modules::mTargetLocker[r], 5); }
        const int end = first + Modules::mLevelsInRestaurants[r];
        // The second bound keeps the index inside the list when the content stops in the middle of
        // a restaurant. A sub-level adds one ticket if its reward is a ticket and nothing
        // otherwise.
        for (int level = first; level < end && level < static_cast<int>(content.mLevelData.size()); ++level)
            for (const SubLevelData& sub : content.mLevelData[level].mSubLevelData)
                tickets += sub.mRewardType == RewardType::Ticket ? 1 : 0;
        first = end;
    }
}

TEST(ContentValidator, TheShippedItemTableFollowsTheEconomy) {
    const GameContent content = ContentLoader::LoadDirectory(SIZZLE_CONTENT_DIR);
    ASSERT_EQ(content.mItemDetails.size(), 112u);
    // Upgrades get dearer restaurant by restaurant, so later kitchens take more levels to equip.
    int cheapest[6];
    // Starts each restaurant at 1 << 30 (1073741824), a value above ordinary prices, so the first
    // item seen replaces it through std::min.
    std::fill(std::begin(cheapest), std::end(cheapest), 1 << 30);
    for (const ItemDetails& d : content.mItemDetails) {
        // A reference to the restaurant's slot, so the assignment below updates the array. The
        // array has 6 places, so the restaurant's number has to lie in 0 to 5.
        int& c = cheapest[ToInt(RestaurantOfItem(d.mItem))];
        c = std::min(c, d.mUpgradeCost[0]);
        EXPECT_GT(d.mUpgradeCost[1], d.mUpgradeCost[0]) << EnumName(d.mItem);
    }
    // Compares each restaurant with the one before it, hence the start at 1. Equal cheapest prices
    // fail too.
    for (int r = 1; r < 6; ++r) EXPECT_GT(cheapest[r], cheapest[r - 1]) << r;
}

// The facts the validator needs from the shipped rooms: which items have stations, how many counter
// places and customer figures each room has. Read by the record field names the room file shares with
// the room records.
std::vector<RoomFacts> ShippedRoomFacts() {
    // There is no error handling on purpose of the test alone: a file that cannot be opened reads
    // as empty text, which the JSON parser refuses by throwing, and at() throws on a missing key.
    std::ifstream in(std::filesystem::path(SIZZLE_CONTENT_DIR) / "rooms.json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    std::vector<RoomFacts> rooms;
    for (const auto& r : doc.at("mRestaurantData")) {
        RoomFacts f;
        // value() throws if the name matches no enum entry, so a misspelt room or station fails
        // the test instead of being left out of the facts.
        f.mRestaurant = EnumFromName<Restaurant>(r.at("mRestaurant").get<std::string>()).value();
        for (const auto& item : r.at("mRestaurantItems"))
            f.mItems.push_back(EnumFromName<TableDishes>(item.at("mRestaurantItemsName").get<std::string>()).value());
        f.mCounterPlaces = static_cast<int>(r.at("mCustomerPositions").size());
        // A room that does not give mFigures gets as many figures as counter places: 3 positions
        // and no entry mean 3 figures.
        f.mFigures = r.value("mFigures", f.mCounterPlaces);
        rooms.push_back(f);
    }
    return rooms;
}

TEST(ContentValidator, TheShippedLevelsFitTheShippedRooms) {
    const GameContent content = ContentLoader::LoadDirectory(SIZZLE_CONTENT_DIR);
    const std::vector<RoomFacts> rooms = ShippedRoomFacts();
    // Checked first for a clear message; with no rooms at all, the validation below would report
    // the levels as lacking their room.
    ASSERT_FALSE(rooms.empty());
    // Passing the rooms by pointer turns on the checks of levels against rooms; without that
    // argument they are left out.
    const auto problems = ContentValidator::Validate(content, &rooms);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// Two sound levels; each case breaks one thing and expects the problem on that spot.
GameContent SoundFixture() {
    // The shipped folder is read once, at the first call, and each call returns its own copy. A
    // case can therefore break its content without touching the next one's.
    static const GameContent shipped = ContentLoader::LoadDirectory(SIZZLE_CONTENT_DIR);
    GameContent c = shipped;
    // Only the levels are replaced. The items, achievements, tasks and unlocks stay the shipped
    // ones, and so does the folder name that the problems will quote.
    c.mLevelData.clear();
    // The replacement level has one sub-level each of Customers with Coins, Timer with Likes, and
    // Customers with Dishes. The cases below address them by index, so the timer rules are tried
    // on number 1 and the added lettuce goes to number 2.
    ContentLoader::ParseLevels(R"({"mLevelData": [
      {"mRestaurant": "Burger", "mRestaurantItemsList": ["BurgerShopBurgers", "BurgerShopCutlets", "BurgerShopCheese"],
       "mSubLevelData": [
        {"mLevelType": "Customers", "mTargetType": "Coins", "mTarget": 5,
         "mCustomerData": [{"mDishData": [{"mDishes": "Burger", "mTableDishes": ["BurgerShopBurgers", "BurgerShopCutlets"]}]}],
         "mIntro": {"mIntroSteps": [{"mDishes": ["BurgerShopBurgers"], "mDishPlacement": "BurgerShopBurgers"}]}},
        {"mLevelType": "Timer", "mTargetType": "Likes", "mTarget": 2, "mTimeToServe": 30,
         "mCustomerData": [{"mDishData": [{"mDishes": "Burger", "mTableDishes": ["BurgerShopBurgers", "BurgerShopCheese"]}]}]},
        {"mLevelType": "Customers", "mTargetType": "Dishes", "mTarget": 1,
         "mCustomerData": [{"mDishData": [{"mDishes": "Burger", "mTableDishes": ["BurgerShopBurgers"]}]}]}]}]})",
                               "levels.json", c);
    return c;
}

TEST(ContentValidator, FaultsAreReportedAtTheirEntryAndField) {
    // The starting point must have no problems; otherwise a case could pass on a fault that was
    // there before it broke anything.
    ASSERT_TRUE(ContentValidator::Validate(SoundFixture()).empty()) << Lines(ContentValidator::Validate(SoundFixture()));

    // The lambdas capture nothing, which lets them convert to plain function pointers. Expected
    // indexes follow from the fixture: the BBQ stove is appended to a list of three items and so
    // is reported at [3], and the lettuce joins a dish with one item, hence [1]. An empty field
    // means the problem concerns the list as a whole.
    const struct Case {
        const char* name;
        void (*breakIt)(GameContent&);
        const char* file;
        const char* entry;
        const char* field;
    } cases[] = {
        {"two sub-levels", [](GameContent& c) { c.mLevelData[0].mSubLevelData.pop_back(); },
         "levels.json", "mLevelData[0]", "mSubLevelData"},
        {"target 0", [](GameContent& c) { c.mLevelData[0].mSubLevelData[1].mTarget = 0; },
         "levels.json", "mLevelData[0].mSubLevelData[1]", "mTarget"},
        {"timer without time", [](GameContent& c) { c.mLevelData[0].mSubLevelData[1].mTimeToServe = 0; },
         "levels.json", "mLevelData[0].mSubLevelData[1]", "mTimeToServe"},
        {"dish not makeable",
         [](GameContent& c) { c.mLevelData[0].mSubLevelData[2].mCustomerData[0].mDishData[0].mTableDishes.push_back(TableDishes::BurgerShopLettuce); },
         "levels.json", "mLevelData[0].mSubLevelData[2].mCustomerData[0].mDishData[0]", "mTableDishes[1]"},
        {"item of another room", [](GameContent& c) { c.mLevelData[0].mRestaurantItemsList.push_back(TableDishes::BBQRiceStove); },
         "levels.json", "mLevelData[0]", "mRestaurantItemsList[3]"},
        {"level in the wrong restaurant", [](GameContent& c) { c.mLevelData[0].mRestaurant = Restaurant::BBQ; },
         "levels.json", "mLevelData[0]", "mRestaurant"},
        {"customer without dishes", [](GameContent& c) { c.mLevelData[0].mSubLevelData[0].mCustomerData[0].mDishData.clear(); },
         "levels.json", "mLevelData[0].mSubLevelData[0].mCustomerData[0]", "mDishData"},
        {"no customers", [](GameContent& c) { c.mLevelData[0].mSubLevelData[0].mCustomerData.clear(); },
         "levels.json", "mLevelData[0].mSubLevelData[0]", "mCustomerData"},
        {"six free power-ups", [](GameContent& c) { c.mLevelData[0].mSubLevelData[0].mFreePowerData = {std::vector<PowerUp>(6, PowerUp::DoublePay), 5}; },
         "levels.json", "mLevelData[0].mSubLevelData[0].mFreePowerData", "mPowerUp"},
        {"tutorial on a hidden item",
         [](GameContent& c) { c.mLevelData[0].mSubLevelData[0].mIntro.mIntroSteps[0].mDishPlacement = TableDishes::BurgerShopFries; },
         "levels.json", "mLevelData[0].mSubLevelData[0].mIntro.mIntroSteps[0]", "mDishPlacement"},
        {"two pay entries", [](GameContent& c) { c.mItemDetails[13].mPayment.pop_back(); },
         "items.json", "mItemDetails[13]", "mPayment"},
        {"pay falls", [](GameContent& c) { c.mItemDetails[13].mPayment = {5, 4, 6}; },
         "items.json", "mItemDetails[13]", "mPayment"},
        {"paying dustbin", [](GameContent& c) { c.mItemDetails[17].mPayment = {1, 1, 1}; },
         "items.json", "mItemDetails[17]", "mPayment"},
        {"item missing", [](GameContent& c) { c.mItemDetails.erase(c.mItemDetails.begin() + 13); },
         "items.json", "mItemDetails", "mItem"},
        {"free upgrade", [](GameContent& c) { c.mItemDetails[5].mUpgradeCost[1] = 0; },
         "items.json", "mItemDetails[5]", "mUpgradeCost[1]"},
        {"29 achievements", [](GameContent& c) { c.mAchievementsData.pop_back(); },
         "achievements.json", "mAchievementsData", ""},
        {"tiers not rising", [](GameContent& c) { c.mAchievementsData[4].mTarget = {10, 10, 20}; },
         "achievements.json", "mAchievementsData[4]", "mTarget[1]"},
        {"two tier rewards", [](GameContent& c) { c.mAchievementsReward.pop_back(); },
         "achievements.json", "(top level)", "mAchievementsReward"},
        {"task target 0", [](GameContent& c) { c.mDailyTasksData[3].mTarget = 0; },
         "dailytasks.json", "mDailyTasksData[3]", "mTarget"},
        {"booster unlocks out of order", [](GameContent& c) { c.mPowerUpUnlockLevels[2] = c.mPowerUpUnlockLevels[1]; },
         "unlocks.json", "(top level)", "mPowerUpUnlockLevels[2]"},
        {"first avatar locked", [](GameContent& c) { c.mAvatarUnlockLevels[0] = 3; },
         "unlocks.json", "(top level)", "mAvatarUnlockLevels[0]"},
    };
    for (const Case& c : cases) {
        GameContent content = SoundFixture();
        c.breakIt(content);
        const auto problems = ContentValidator::Validate(content);
        // Asks only that the expected problem is among those found. One break may well cause
        // others, such as a level moved to another restaurant whose items then no longer fit.
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const ContentError& e) {
            // Named in the folder the content was read from.
            return e.File() == (std::filesystem::path(SIZZLE_CONTENT_DIR) / c.file).string() && e.Entry() == c.entry &&
                   e.Field() == c.field;
        });
        EXPECT_TRUE(found) << c.name << ":\n" << Lines(problems);
    }
}

// The problems name the files where they were read, whatever folder that is (the game's --content-dir),
// as the loader does; content put together in code is named under "content".
TEST(ContentValidator, ProblemsNameTheFolderTheContentCameFrom) {
    namespace fs = std::filesystem;
    // The process id keeps runs that go on at the same time out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("sizzle-contentdir-" + std::to_string(::getpid()));
    // An old folder with the same id has to go first, because the copy would throw on files that
    // already exist.
    fs::remove_all(dir);
    fs::copy(SIZZLE_CONTENT_DIR, dir, fs::copy_options::recursive);
    GameContent content = ContentLoader::LoadDirectory(dir.string());
    // The folder is deleted before anything is validated: the problems take its name from the text
    // stored in the content and need nothing on disk.
    fs::remove_all(dir);
    content.mDailyTasksData[3].mTarget = 0;
    content.mLevelData[0].mSubLevelData[1].mTarget = 0;
    const auto problems = ContentValidator::Validate(content);
    // Two faults in two different files must give exactly two problems, so the loop checks the
    // naming for both dailytasks.json and levels.json.
    ASSERT_EQ(problems.size(), 2u) << Lines(problems);
    for (const ContentError& e : problems) {
        EXPECT_EQ(e.File().rfind(dir.string() + "/", 0), 0u) << e.what();
        // The folder's own name contains "contentdir-" but not "content/", so a match would point
        // to the default name having been used.
        EXPECT_EQ(std::string(e.what()).find(std::string("content/")), std::string::npos) << e.what();
    }
    // With the stored folder emptied, the default name takes over. The daily task is expected in
    // front, so its file is reported before the levels.
    content.mDirectory.clear();
    EXPECT_EQ(ContentValidator::Validate(content).front().File(), "content/dailytasks.json");
    // This entry point gets bare levels without their content, so the folder is handed over as an
    // argument. The empty room list makes certain there is something to report.
    const auto inRooms = ContentValidator::ValidateLevelsInRooms(content.mLevelData, {}, dir.string());
    ASSERT_FALSE(inRooms.empty());
    EXPECT_EQ(inRooms.front().File(), (dir / "levels.json").string());
}

TEST(ContentValidator, RoomFactsCheckStationsAndCounterPlaces) {
    const GameContent content = SoundFixture();
    // The last two numbers are 3 counter places and 4 figures. More figures than places is fine;
    // fewer is the fault tried below.
    RoomFacts burger{Restaurant::Burger, {TableDishes::BurgerShopBurgers, TableDishes::BurgerShopCutlets,
                                          TableDishes::BurgerShopCheese}, 3, 4};
    std::vector<RoomFacts> rooms{burger};
    EXPECT_TRUE(ContentValidator::Validate(content, &rooms).empty());

    // Cheese is the last station in the room and the third item of the level, so the message must
    // point at mRestaurantItemsList[2].
    rooms[0].mItems.pop_back();  // no cheese station
    // Now 2 figures face 3 places. This second fault belongs to the room and not to a level, so it
    // has to be reported under rooms.json.
    rooms[0].mFigures = 2;       // fewer figures than places
    const auto problems = ContentValidator::Validate(content, &rooms);
    const std::string all = Lines(problems);
    EXPECT_NE(all.find("mLevelData[0], field mRestaurantItemsList[2]: the Burger room has no station for BurgerShopCheese"),
              std::string::npos) << all;
    EXPECT_NE(all.find("rooms.json: Burger, field mCustomerPositions"), std::string::npos) << all;

    // An empty list is not the same as passing no list: the room checks run, and the Burger level
    // finds no room.
    std::vector<RoomFacts> none;
    EXPECT_FALSE(ContentValidator::Validate(content, &none).empty());  // a level without its room
}

// A small parlour: a tray whose cups exclude each other and whose scoop needs a cup, a pancake plate
// fed by a pan, and the order pictures of both. Each case breaks one rule of making a dish in a room.
TEST(ContentValidator, OrdersAreMakeableOnOnePlateOfTheirRoom) {
    using T = TableDishes;
    RoomFacts room;
    room.mRestaurant = Restaurant::IceCream;
    room.mItems = {T::IceCreamCupBlue, T::IceCreamCupPink, T::IceCreamIceCream, T::IceCreamBerriesGrapes, T::IceCreamTray,
                   T::IceCreamDough, T::IceCreamPan, T::IceCreamNapkin, T::IceCreamChocoSyrup};
    room.mCounterPlaces = 2;
    room.mFigures = 2;
    // Each plate gives its item, the name of the picture it serves and its slots. A slot holds the
    // item, a flag, a second item and the items it excludes. With the flag set, the second item
    // must be on the plate first, as the grapes need the scoop; without it the slot just names
    // itself. The syrup is on both plates with different needs: the scoop on the tray, the dough
    // on the napkin.
    room.mPlates = {
        {T::IceCreamTray, "IceCreamCup",
         {{T::IceCreamCupBlue, false, T::IceCreamCupBlue, {T::IceCreamCupPink}},
          {T::IceCreamCupPink, false, T::IceCreamCupPink, {T::IceCreamCupBlue}},
          {T::IceCreamIceCream, true, T::IceCreamCupBlue, {}},
          {T::IceCreamBerriesGrapes, true, T::IceCreamIceCream, {}},
          {T::IceCreamChocoSyrup, true, T::IceCreamIceCream, {}}}},
        {T::IceCreamNapkin, "IceCreamGlass",
         {{T::IceCreamDough, false, T::IceCreamDough, {}}, {T::IceCreamChocoSyrup, true, T::IceCreamDough, {}}}},
    };
    // Each ingredient lists the items that must be in play to get it, to begin with only itself.
    for (T t : {T::IceCreamCupBlue, T::IceCreamCupPink, T::IceCreamIceCream, T::IceCreamBerriesGrapes, T::IceCreamChocoSyrup,
                T::IceCreamDough})
        room.mSources[t] = {t};
    // Dough needs the pan as well, which is what the case without a cooker relies on.
    room.mSources[T::IceCreamDough].push_back(T::IceCreamPan);
    // The text must equal the name in the plate's second field; that is how an order is matched
    // with the plate that can serve it.
    room.mOrderPictures = {{Dishes::IceCreamCup, "IceCreamCup"}, {Dishes::IceCreamGlass, "IceCreamGlass"}};

    // Builds a level in which the whole room is in play and each dish has its own customer. A
    // serve step, if given, becomes a tutorial step placed on the tray. The same sub-level is used
    // three times, so a fault shows up three times, and the cases search the text instead of
    // counting problems.
    auto level = [&](std::vector<DishData> dishes, std::vector<T> serveStep = {}) {
        LevelData l;
        l.mRestaurant = Restaurant::IceCream;
        l.mRestaurantItemsList = room.mItems;
        SubLevelData sub;
        for (DishData& d : dishes) sub.mCustomerData.push_back({"C", {d}});
        if (!serveStep.empty()) sub.mIntro.mIntroSteps.push_back({"Serve", serveStep, T::IceCreamTray});
        l.mSubLevelData = {sub, sub, sub};
        return l;
    };
    // Cup, scoop and grapes form a chain: the grapes need the scoop and the scoop needs a cup.
    const DishData pinkCup{"cup", Dishes::IceCreamCup, {T::IceCreamCupPink, T::IceCreamIceCream, T::IceCreamBerriesGrapes}};
    const DishData pancakes{"pancakes", Dishes::IceCreamGlass, {T::IceCreamDough, T::IceCreamChocoSyrup}};
    // A pink cup stands in for the blue one the scoop asks for: it excludes it, so that slot counts as filled.
    {
        // Both plates are used, and the pink cup's items also serve as the tutorial step, so the
        // step is held to the same rules as an order.
        const auto ok = ContentValidator::ValidateLevelsInRooms({level({pinkCup, pancakes}, pinkCup.mTableDishes)}, {room});
        EXPECT_TRUE(ok.empty()) << Lines(ok);
    }
    // Each case keeps the rest of the order valid, so that the expected rule is the one that
    // speaks. The juice order, for example, has the items of the good pancakes and differs only in
    // its kind.
    struct Case {
        const char* what;
        LevelData level;
        const char* expect;
    } cases[] = {
        {"no plate holds them together",
         level({{"mix", Dishes::IceCreamCup, {T::IceCreamDough, T::IceCreamBerriesGrapes}}}),
         "field mTableDishes: no plate of the IceCream room holds IceCreamDough, IceCreamBerriesGrapes"},
        {"prerequisite missing", level({{"bare", Dishes::IceCreamCup, {T::IceCreamCupBlue, T::IceCreamBerriesGrapes}}}),
         "IceCreamBerriesGrapes needs IceCreamIceCream on the plate, and the dish lacks it"},
        {"alternatives together",
         level({{"two cups", Dishes::IceCreamCup, {T::IceCreamCupBlue, T::IceCreamCupPink, T::IceCreamIceCream}}}),
         "IceCreamCupBlue and IceCreamCupPink exclude each other on one plate"},
        {"cooker not in play",
         [&] {
             // The dough itself stays in play; only its second source, the pan, is taken away.
             LevelData l = level({pancakes});
             std::erase(l.mRestaurantItemsList, T::IceCreamPan);
             return l;
         }(),
         "IceCreamDough needs IceCreamPan in play in this level"},
        {"plate not in play",
         [&] {
             // All ingredients of the cup stay available here, so the missing tray is the only
             // reason to refuse the order.
             LevelData l = level({pinkCup});
             std::erase(l.mRestaurantItemsList, T::IceCreamTray);
             return l;
         }(),
         "its plate IceCreamTray is not in play in this level"},
        {"no order picture", level({{"juice?", Dishes::Juice, pancakes.mTableDishes}}),
         "field mDishes: the IceCream room has no order picture for Juice"},
        {"kind of another plate", level({{"wrong", Dishes::IceCreamCup, pancakes.mTableDishes}}),
         "field mDishes: a IceCreamCup order is made on IceCreamNapkin, which serves IceCreamGlass"},
        {"tutorial serve step not makeable", level({pinkCup}, {T::IceCreamCupPink, T::IceCreamBerriesGrapes}),
         "mIntro.mIntroSteps[0], field mDishes: IceCreamBerriesGrapes needs IceCreamIceCream"},
    };
    for (const Case& c : cases) {
        // The level is checked against this one room alone, without the rules for whole content
        // such as the item table.
        const std::string all = Lines(ContentValidator::ValidateLevelsInRooms({c.level}, {room}));
        EXPECT_NE(all.find(c.expect), std::string::npos) << c.what << ":\n" << all;
    }
}

}  // namespace
