// The map, energy and upgrade rules of the menu, on a save record bound the way the save component
// binds its own.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Clock.h"
#include "game/data/Modules.h"
#include "game/ui/menu/EnergyClock.h"
#include "game/ui/menu/MenuArt.h"
#include "game/ui/menu/MapProgress.h"
#include "game/ui/menu/UpgradeRules.h"
#include "platform/DateTimeText.h"
#include "scenes/MapLayout.h"

namespace {

// Builds save records with known values, derives map, locker, energy and upgrade results from
// them, and compares these with worked numbers; the last tests do the same for the authored map
// file. The menu fixtures bind one record to Modules, so a purchase made through the rules changes
// the same record that the test reads back. Reading goes through a SaveView, and the tests take a
// new view after changing the record. Energy tests need no record and run against a fixed clock.
// Levels completed is a count while node indices start at 0, so the count is also the index of the
// next node to play.
SaveData FreshRecord() {
    SaveData s;
    s.mRestaurantsUnlocked = {1, 0, 0, 0, 0, 0};
    s.mTableItemsLevel.assign(112, 1);
    s.mSubLevelCompleted.assign(200, 0);
    s.mDailyTasks.assign(12, 0);
    s.mTotalEnergy = 5;
    return s;
}

// `count` levels whose third sub-level gives a ticket.
std::vector<LevelData> Levels(int count) {
    std::vector<LevelData> levels(static_cast<size_t>(count));
    for (auto& l : levels) {
        l.mSubLevelData.resize(3);
        l.mSubLevelData[2].mRewardType = RewardType::Ticket;
    }
    return levels;
}

class MenuRules : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the bind, so the test starts from clean module state and then
        // attaches its own record.
        Modules::ResetState();
        mSave = FreshRecord();
        Modules::BindSaveData(&mSave);
    }
    // Modules was given the address of mSave, so the reset runs here, while that member still
    // exists.
    void TearDown() override { Modules::ResetState(); }
    MapProgress Map(int authored = 15) {
        // The view is built on each call, so edits made to mSave beforehand count. The last
        // argument lists upgradable dishes by restaurant: only the first has one, the cheese, so
        // that single dish decides its upgrade button and badge.
        return MapProgress::From(SaveView::From(mSave), Levels(authored), {{TableDishes::BurgerShopCheese}});
    }
    SaveData mSave;
};

TEST_F(MenuRules, NodesFollowTheFrontierAndOnlyOpenRestaurantsShow) {
    // Three completed levels put the frontier at node 3: nodes 0 to 2 are done, and nodes 4 to 14
    // are locked but visible.
    mSave.mLevelsCompleted = 3;
    mSave.mSubLevelCompleted[0] = 3;
    mSave.mSubLevelCompleted[1] = 1;
    mSave.mSubLevelCompleted[3] = 2;
    const MapProgress m = Map();
    EXPECT_EQ(m.mVisibleCount, 15);
    struct Case { int node; NodeLook look; int stars; bool playable; bool ticket; };
    // Node 0 has all three stars and nothing left to play, while node 1 has one star and can be
    // replayed. A ticket shows only when the next sub-level gives one: node 3 has two stars, so
    // its third is next, but node 1 would play its second. Node 15 belongs to the second
    // restaurant, which is still closed, so it is hidden rather than locked.
    for (const Case& c : std::vector<Case>{{0, NodeLook::Completed, 3, false, false},
                                           {1, NodeLook::Completed, 1, true, false},
                                           {3, NodeLook::Frontier, 2, true, true},
                                           {4, NodeLook::Locked, 0, false, false},
                                           {14, NodeLook::Locked, 0, false, false},
                                           {15, NodeLook::Hidden, 0, false, false}}) {
        SCOPED_TRACE(c.node);
        const NodeState& s = m.mNodes[size_t(c.node)];
        EXPECT_EQ(s.mLook, c.look);
        EXPECT_EQ(s.mStars, c.stars);
        EXPECT_EQ(s.mPlayable, c.playable);
        EXPECT_EQ(s.mTicket, c.ticket);
    }
    EXPECT_EQ(m.KeyLevel(), 3);
}

TEST_F(MenuRules, LockerOpensAtItsTargetOnlyWhenTheNextRestaurantExists) {
    struct Case { int tickets; int authored; bool opens; };
    // The first target is 14 tickets, so 13 falls one short and 30 is still fine. With only 15
    // authored levels there is no content past the first restaurant, and the locker stays shut
    // even at 14 tickets.
    for (const Case& c : std::vector<Case>{{13, 40, false}, {14, 40, true}, {30, 40, true}, {14, 15, false}}) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets, " + std::to_string(c.authored) + " levels");
        mSave.mTotalTickets = c.tickets;
        const MapProgress m = Map(c.authored);
        EXPECT_TRUE(m.mLockers[0].mShown);
        EXPECT_FALSE(m.mLockers[1].mShown);
        EXPECT_EQ(m.mLockers[0].mTarget, 14);
        EXPECT_EQ(m.mLockers[0].mTickets, c.tickets);
        EXPECT_EQ(m.mLockers[0].mOpensNow, c.opens);
    }
    // One opened locker adds the second restaurant's 25 nodes to the first 15, giving 40. The
    // shown locker moves on to the next one, whose target is 39; both targets are one less than
    // the visible node count.
    mSave.mLockersOpened = 1;
    const MapProgress m = Map(40);
    EXPECT_EQ(m.mVisibleCount, 40);
    EXPECT_FALSE(m.mLockers[0].mShown);
    EXPECT_TRUE(m.mLockers[1].mShown);
    EXPECT_EQ(m.mLockers[1].mTarget, 39);
}

TEST_F(MenuRules, UpgradeButtonAfterFiveLevelsAndAllMaxBadge) {
    mSave.mLevelsCompleted = 5;
    // Five completed levels are not enough; the button appears from the sixth.
    EXPECT_FALSE(Map().mButtons[0].mShowUpgrade);
    mSave.mLevelsCompleted = 6;
    EXPECT_TRUE(Map().mButtons[0].mShowUpgrade);
    mSave.mLevelsCompleted = 0;
    // Level 3 is the top, and cheese is the only dish in the list, so the whole restaurant counts
    // as maxed. The badge shows with no levels completed, so it does not wait for the upgrade
    // button's threshold.
    mSave.mTableItemsLevel[size_t(TableDishes::BurgerShopCheese)] = 3;
    EXPECT_TRUE(Map().mButtons[0].mShowAllMax);
    EXPECT_FALSE(Map().mButtons[0].mShowUpgrade);
}

TEST_F(MenuRules, ABadSaveIsReadClampedAndLeftAsStored) {
    mSave.mLevelsCompleted = 999;
    mSave.mLockersOpened = 9;
    mSave.mSubLevelCompleted[2] = 7;
    mSave.mSubLevelCompleted[3] = -2;
    mSave.mTableItemsLevel[4] = 0;
    mSave.mTableItemsLevel[5] = 12;
    // The copy shows that building a view clamps only what is read and writes nothing back to the
    // record.
    const SaveData before = mSave;
    std::vector<std::string> problems;
    const SaveView v = SaveView::From(mSave, &problems);
    EXPECT_EQ(v.mLevelsCompleted, 200);
    EXPECT_EQ(v.mLockersOpened, 5);
    EXPECT_EQ(v.Stars(2), 3);
    EXPECT_EQ(v.Stars(3), 0);
    // One index before the list and one just past it: both must give no stars instead of reading
    // outside the list.
    for (int level : {-1, Modules::mTotalLevels}) EXPECT_EQ(v.Stars(level), 0) << "no such level: " << level;
    EXPECT_EQ(v.ItemLevel(TableDishes(4)), 1);
    EXPECT_EQ(v.ItemLevel(TableDishes(5)), 3);
    // Six values are out of range but they sit in four fields, and the two bad star counts and two
    // bad item levels do not add a problem each.
    EXPECT_EQ(problems.size(), 4u);
    EXPECT_EQ(mSave, before);
    // Every node shows, none beyond the content opens, and the key level is the last node.
    const MapProgress m = MapProgress::From(v, Levels(15), {});
    // Five opened lockers reveal all 200 nodes, yet node 20 stays closed because only 15 levels
    // are authored. A completed count of 200 would point one past the end, so the key level stops
    // at 199.
    EXPECT_EQ(m.mVisibleCount, 200);
    EXPECT_FALSE(m.mNodes[20].mPlayable);
    EXPECT_EQ(m.KeyLevel(), 199);
    // Short lists (an old file) read as a fresh start instead of reading past the end.
    SaveData shortLists = mSave;
    shortLists.mSubLevelCompleted.clear();
    shortLists.mTableItemsLevel.clear();
    const SaveView s = SaveView::From(shortLists);
    EXPECT_EQ(s.Stars(10), 0);
    EXPECT_EQ(s.ItemLevel(TableDishes::BurgerShopCheese), 1);
}

// ---------------------------------------------------------------- energy

LocalDateTime Now() { return {2026, 12, 23, 11, 0, 0}; }
// Counts back from the fixed time, so results do not depend on when the tests run. A negative
// argument gives a future time: -60 adds 3600 seconds.
LocalDateTime MinutesAgo(int m) { return DateTimeText::Add(Now(), std::chrono::seconds(-60 * m)); }

// Six restaurants, six pictures and names that tell them apart; a number past either end (a damaged
// save) reads as the nearest restaurant rather than as memory past the table.
TEST(MenuArtTest, EachRestaurantHasItsOwnGlyphAndName) {
    // A set drops duplicates, so a size of six means six different texts. Holding std::string
    // makes it compare characters, not pointers.
    std::set<std::string> glyphs, names;
    for (int r = 0; r < 6; ++r) {
        glyphs.insert(MenuArt::RestaurantGlyph(Restaurant(r)));
        names.insert(MenuArt::RestaurantName(Restaurant(r)));
    }
    EXPECT_EQ(glyphs.size(), 6u);
    EXPECT_EQ(names.size(), 6u);
    EXPECT_STREQ(MenuArt::RestaurantGlyph(Restaurant(-1)), MenuArt::RestaurantGlyph(Restaurant(0)));
    EXPECT_STREQ(MenuArt::RestaurantGlyph(Restaurant(9)), MenuArt::RestaurantGlyph(Restaurant(5)));
    EXPECT_STREQ(MenuArt::RestaurantName(Restaurant(9)), MenuArt::RestaurantName(Restaurant(5)));
}

TEST(EnergyClockTest, CatchUpOnEnteringTheMap) {
    struct Case { int energy; int minutesAgo; int want; bool countdown; int startMovedMinutes; std::string text; };
    // One point returns per 15 minutes, up to 5. From 2 energy, 40 minutes give two points and use
    // 30 minutes, so the start moves forward by 30 and the 10 minutes left over leave 05:00 to
    // wait. After 70 minutes four points would make 6, so energy stops at 5 and the countdown
    // ends.
    for (const Case& c : std::vector<Case>{{2, 40, 4, true, 30, "05:00"},
                                           {2, 70, 5, false, 0, ""},
                                           {4, 15, 5, false, 0, ""},
                                           {3, 5, 3, true, 0, "10:00"},
                                           {1, 0, 1, true, 0, "15:00"}}) {
        SCOPED_TRACE(std::to_string(c.energy) + " energy, " + std::to_string(c.minutesAgo) + " min");
        const auto r = EnergyClock::CatchUp(c.energy, MinutesAgo(c.minutesAgo), Now());
        EXPECT_EQ(r.mEnergy, c.want);
        EXPECT_EQ(r.mCountdown, c.countdown);
        // The start is optional and is dereferenced only while a countdown runs; full energy has
        // none to check.
        if (c.countdown) {
            // The start moves by whole periods, not to the current time, so minutes already waited
            // towards the next point are kept.
            EXPECT_EQ(*r.mStart, MinutesAgo(c.minutesAgo - c.startMovedMinutes));
            EXPECT_EQ(r.mStartChanged, c.startMovedMinutes != 0);
            EXPECT_EQ(EnergyClock::CountdownText(EnergyClock::SecondsLeft(*r.mStart, Now())), c.text);
        }
    }
}

TEST(EnergyClockTest, NoStartFullEnergyAndAClockSetBack) {
    // Without a stored start there is nothing to count from, even below full energy; with full
    // energy an old start is ignored.
    EXPECT_FALSE(EnergyClock::CatchUp(2, std::nullopt, Now()).mCountdown);
    EXPECT_FALSE(EnergyClock::CatchUp(5, MinutesAgo(100), Now()).mCountdown);
    // A start an hour in the future would hold the next point back for 75 minutes: the period restarts.
    const auto r = EnergyClock::CatchUp(2, MinutesAgo(-60), Now());
    // Setting the clock back neither grants nor takes energy; the wait is a full 15 minutes, 900
    // seconds, from now.
    EXPECT_EQ(r.mEnergy, 2);
    EXPECT_TRUE(r.mStartChanged);
    EXPECT_EQ(*r.mStart, Now());
    EXPECT_EQ(EnergyClock::SecondsLeft(*r.mStart, Now()), 900);
}

TEST(EnergyClockTest, CountdownText) {
    struct Case { int64_t s; const char* text; };
    // Only minutes and seconds are shown: 3725 seconds is 62 minutes 5 seconds, and the whole hour
    // is dropped to give 02:05. Negative time reads as zero.
    for (const Case& c : std::vector<Case>{{0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {899, "14:59"}, {900, "15:00"},
                                           {3600 + 125, "02:05"}, {-4, "00:00"}})
        EXPECT_EQ(EnergyClock::CountdownText(c.s), c.text) << c.s;
}

// ---------------------------------------------------------------- upgrades

class UpgradeRulesTest : public MenuRules {
protected:
    void SetUp() override {
        // The base set-up resets Modules, so it has to run before the price tables below are
        // filled, not after.
        MenuRules::SetUp();
        for (TableDishes t : {TableDishes::BurgerShopCheese, TableDishes::BakeryCakeStand}) {
            // Three pays belong to levels 1 to 3, but only two costs, for the steps from 1 to 2
            // and from 2 to 3.
            Modules::mDishPay[Modules::DishKey(t)] = {5, 7, 9};
            Modules::mDishUpgradeCost[Modules::DishKey(t)] = {100, 250};
        }
        Modules::mDishPay[Modules::DishKey(TableDishes::BurgerShopFries)] = {4, 6, 8};
        Modules::mDishUpgradeCost[Modules::DishKey(TableDishes::BurgerShopFries)] = {60, 150};
    }
    // The last value is the unlock level: 2 means one completed level is enough to unpack the
    // card.
    UpgradeDishEntry mCheese{TableDishes::BurgerShopCheese, UpgradeType::FoodItem, 2};
};

TEST_F(UpgradeRulesTest, CardFollowsTheLevelThroughEachPurchase) {
    mSave.mLevelsCompleted = 1;
    UpgradeCard c = UpgradeRules::Card(mCheese, SaveView::From(mSave));
    EXPECT_FALSE(c.mPacked);
    EXPECT_EQ(c.mLevel, 1);
    EXPECT_EQ(c.mCost, 100);
    EXPECT_EQ(c.mPayCurrent, 5);
    EXPECT_EQ(c.mPayNext, 7);

    // One coin short: a refused purchase must leave both the coins and the level untouched.
    mSave.mTotalCoins = 99;
    EXPECT_FALSE(UpgradeRules::Buy(mCheese.mTableDish, mCheese.mUpgradeType));
    EXPECT_EQ(mSave.mTotalCoins, 99);
    EXPECT_EQ(mSave.mTableItemsLevel[size_t(TableDishes::BurgerShopCheese)], 1);

    // Holding exactly the price is enough, and the coins go down to zero.
    mSave.mTotalCoins = 100;
    EXPECT_TRUE(UpgradeRules::Buy(mCheese.mTableDish, mCheese.mUpgradeType));
    EXPECT_EQ(mSave.mTotalCoins, 0);
    c = UpgradeRules::Card(mCheese, SaveView::From(mSave));
    EXPECT_EQ(c.mLevel, 2);
    EXPECT_EQ(c.mCost, 250);

    mSave.mTotalCoins = 250;
    EXPECT_TRUE(UpgradeRules::Buy(mCheese.mTableDish, mCheese.mUpgradeType));
    c = UpgradeRules::Card(mCheese, SaveView::From(mSave));
    EXPECT_TRUE(c.mMax);
    EXPECT_EQ(c.mPayCurrent, 9);
    // At the top level there is no next price, so the purchase is refused and nothing is charged,
    // however many coins are held.
    mSave.mTotalCoins = 1000;
    EXPECT_FALSE(UpgradeRules::Buy(mCheese.mTableDish, mCheese.mUpgradeType));
    EXPECT_EQ(mSave.mTotalCoins, 1000);

    // A damaged save's level 0 is bought from as level 1, at level 1's price.
    mSave.mTableItemsLevel[size_t(TableDishes::BurgerShopCheese)] = 0;
    mSave.mTotalCoins = 99;
    EXPECT_FALSE(UpgradeRules::Buy(mCheese.mTableDish, mCheese.mUpgradeType));
    mSave.mTotalCoins = 100;
    EXPECT_TRUE(UpgradeRules::Buy(mCheese.mTableDish, mCheese.mUpgradeType));
    EXPECT_EQ(mSave.mTotalCoins, 0);
    // The result is 2, not 1: the stored 0 is raised to 1 first and the purchase then adds one
    // level.
    EXPECT_EQ(mSave.mTableItemsLevel[size_t(TableDishes::BurgerShopCheese)], 2);
}

TEST_F(UpgradeRulesTest, PackedUntilTheLevelBeforeItsUnlockIsDone) {
    const UpgradeDishEntry late{TableDishes::BurgerShopCheese, UpgradeType::FoodItem, 12};
    // Unlock level 12 needs 11 completed levels, so 10 still leaves the card packed.
    mSave.mLevelsCompleted = 10;
    EXPECT_TRUE(UpgradeRules::Card(late, SaveView::From(mSave)).mPacked);
    mSave.mLevelsCompleted = 11;
    EXPECT_FALSE(UpgradeRules::Card(late, SaveView::From(mSave)).mPacked);
}

TEST_F(UpgradeRulesTest, CakeStandTakesItsCupcakesAlong) {
    mSave.mTotalCoins = 100;
    mSave.mTableItemsLevel[size_t(TableDishes::BakeryCupCake3)] = 3;
    // The following checks mean nothing if the purchase fails, so the test stops here in that
    // case. The 100 coins cover the stand alone, and the cupcakes have no price set.
    ASSERT_TRUE(UpgradeRules::Buy(TableDishes::BakeryCakeStand, UpgradeType::KitchenWare));
    EXPECT_EQ(mSave.mTableItemsLevel[size_t(TableDishes::BakeryCakeStand)], 2);
    EXPECT_EQ(mSave.mTableItemsLevel[size_t(TableDishes::BakeryCupCake1)], 2);
    EXPECT_EQ(mSave.mTableItemsLevel[size_t(TableDishes::BakeryCupCake2)], 2);
    EXPECT_EQ(mSave.mTableItemsLevel[size_t(TableDishes::BakeryCupCake3)], 3);  // never past the top
}

TEST_F(UpgradeRulesTest, ThriftyChoiceIsTheCheapestOnceTwiceItsPriceIsHeld) {
    mSave.mLevelsCompleted = 8;
    const std::vector<UpgradeDishEntry> cards{mCheese, {TableDishes::BurgerShopFries, UpgradeType::FoodItem, 5}};
    const SaveView v = SaveView::From(mSave);
    // Fries cost 60 and cheese 100, so fries are the candidate and 120 coins are needed; 119 gives
    // no choice at all. The coins come from the argument, not from the record.
    EXPECT_FALSE(UpgradeRules::Cheapest(cards, v, 119).has_value());
    auto pick = UpgradeRules::Cheapest(cards, v, 120);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->mTableDish, TableDishes::BurgerShopFries);
    mSave.mLevelsCompleted = 3;  // fries still packed
    // With three levels completed, fries that unlock at 5 are skipped although cheaper. Cheese is
    // next, and 1000 coins exceed twice its 100.
    pick = UpgradeRules::Cheapest(cards, SaveView::From(mSave), 1000);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->mTableDish, TableDishes::BurgerShopCheese);
}

// ---------------------------------------------------------------- the authored map

TEST(MapLayoutTest, TheShippedMapLoads) {
    MapLayout map;
    std::string error;
    ASSERT_TRUE(LoadMapLayout(std::string(SIZZLE_CONTENT_DIR) + "/map.json", map, error)) << error;
    ASSERT_EQ(map.mEnvironments.size(), 6u);
    // Node positions are stored relative to their environment, and each later one is offset. Node
    // 15 is the first of the second environment, so it lies 19.2 to the right of its stored x; the
    // tolerance allows for float rounding.
    EXPECT_NEAR(map.NodePosition(15).x, map.mEnvironments[1].mNodes[0].x + 19.2f, 1e-4);
    // Play order runs left to right across the environments.
    for (int n = 1; n < 200; ++n) EXPECT_LT(map.NodePosition(n - 1).x, map.NodePosition(n).x) << n;
}

TEST(MapLayoutTest, MalformedFilesNameTheEntryAndField) {
    MapLayout good;
    std::string error;
    // The unedited map must load first, so that a later failure can only come from the edit under
    // test.
    ASSERT_TRUE(LoadMapLayout(std::string(SIZZLE_CONTENT_DIR) + "/map.json", good, error)) << error;
    std::ifstream in(std::string(SIZZLE_CONTENT_DIR) + "/map.json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    // The expected text is only a part of the message, enough to pin down the entry, the field and
    // the reason.
    struct Case { std::function<void(nlohmann::json&)> edit; std::string expect; };
    const std::vector<Case> cases{
        {[](auto& d) { d["mEnvironments"][1]["mNodes"].erase(0); }, "mEnvironments[1], field mNodes: expected 25 nodes"},
        {[](auto& d) { d["mEnvironments"][0]["mNodes"][3] = {30, 0}; }, "field mNodes[3]: lies outside"},
        {[](auto& d) { d["mEnvironments"][2]["mRestaurant"] = "BBQ"; }, "mEnvironments[2], field mRestaurant: expected Bakery"},
        {[](auto& d) { d["mEnvironments"][0]["mSkyTop"] = "blue"; }, "field mSkyTop: expected a colour"},
        {[](auto& d) { d["mEnvironments"][0].erase("mLocker"); }, "field mLocker: missing"},
        {[](auto& d) { d["mEnvironments"][0]["mTraget"] = 1; }, "field mTraget: unknown field"},
        {[](auto& d) { d["mEnvironments"][0]["mUpgradeDishes"][0]["mTableDish"] = "BBQRice"; },
         "mUpgradeDishes[0], field mTableDish: belongs to another restaurant"},
        {[](auto& d) { d["mEnvironments"][0]["mUpgradeDishes"][0]["mUnlockLevel"] = 16; },
         "field mUnlockLevel: must be a level of this restaurant (1-15)"},
    };
    for (const Case& c : cases) {
        // Each case edits its own copy, so one broken field cannot carry over into the next case.
        nlohmann::json d = doc;
        c.edit(d);
        MapLayout out;
        std::string err;
        // The edited document is turned back into text and parsed from memory, so no broken file
        // has to be written; the name argument stands in for the path.
        EXPECT_FALSE(ParseMapLayout(d.dump(), "map.json", out, err));
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
    }
}

}  // namespace
