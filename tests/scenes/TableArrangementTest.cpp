// The table arrangement: early levels spread and grow their few stations, full rooms keep their
// authored places, and no arrangement of any packaged level leaves the table or overlaps stations.
#include "scenes/TableArrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "scenes/RoomLayout.h"
#include "scenes/art/StationArt.h"

namespace {

// Loaded on first use and kept for the whole run, so references into the room stay valid across
// tests. The unnamed namespace keeps this function and its cache private to this file.
const RoomLayout& BurgerRoom() {
    static std::vector<RoomLayout> rooms;
    static bool loaded = false;
    if (!loaded) {
        std::string error;
        loaded = LoadRoomLayouts(std::string(SIZZLE_CONTENT_DIR) + "/rooms.json", rooms, error);
        EXPECT_TRUE(loaded) << error;
    }
    for (const RoomLayout& r : rooms)
        if (r.mRestaurant == Restaurant::Burger) return r;
    static RoomLayout none;
    ADD_FAILURE() << "no Burger room";
    return none;
}

// The pieces of `items` with `copies` copies each (the upgrade level), as the room builder makes them.
std::vector<TablePiece> Pieces(const std::vector<TableDishes>& items, int copies) {
    // The result follows the room's item order, not the order of `items`. A piece's mItem is the
    // item's index in the room, so all copies of one item share it, and the cola test uses that to
    // tell items apart.
    const RoomLayout& room = BurgerRoom();
    std::vector<TablePiece> out;
    for (size_t k = 0; k < room.mRestaurantItems.size(); ++k) {
        const RoomItem& item = room.mRestaurantItems[k];
        // The dustbin is not a piece to arrange, so it is dropped even when asked for, as happens
        // with AllItems.
        if (item.mStation.mKind == RoomStationKind::Dustbin) continue;
        if (std::find(items.begin(), items.end(), item.mRestaurantItemsName) == items.end()) continue;
        // Stops at whichever is smaller, the upgrade level or the places the room has: asking for
        // 3 copies of an item with one place gives one piece.
        for (int d = 0; d < copies && d < int(item.mCopies.size()); ++d)
            out.push_back({item.mCopies[size_t(d)], StationArt::Size(item.mArt).x, int(k)});
    }
    return out;
}

std::vector<TableDishes> AllItems() {
    std::vector<TableDishes> all;
    for (const RoomItem& item : BurgerRoom().mRestaurantItems) all.push_back(item.mRestaurantItemsName);
    return all;
}

// Stations of one row must not overlap one another, and all stay on the usable table. Pieces that
// ride on another (cups in the cola machine) are left out of the overlap check.
void ExpectFitsTheTable(const std::vector<TablePiece>& pieces, const TableArrangementResult& r, const std::string& what) {
    // The loops below index both lists with the same i. An ASSERT in a helper ends only the
    // helper, so the calling test carries on.
    ASSERT_EQ(r.mAt.size(), pieces.size());
    EXPECT_GE(r.mScale, 1.0f) << what;
    EXPECT_LE(r.mScale, TableLayout::kMaxScale) << what;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Places are station centres and widths are unscaled, so half the scaled width on either
        // side gives the edges.
        const float half = pieces[i].mWidth * r.mScale * 0.5f;
        // Grown stations keep clear of the dustbin's end; authored ones may use the whole width.
        const bool grown = r.mScale > 1.0f;
        EXPECT_GE(r.mAt[i].x - half, grown ? TableLayout::kLeft - 1e-4f : -9.6f) << what << " piece " << i;
        EXPECT_LE(r.mAt[i].x + half, grown ? TableLayout::kRight + 1e-4f : 9.6f) << what << " piece " << i;
        EXPECT_LE(r.mAt[i].y, -1.6f) << what << " piece " << i << " is off the table top";
        EXPECT_GE(r.mAt[i].y, -4.8f) << what << " piece " << i << " is off the bottom";
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            // Judged by the authored places, not the arranged ones, so an arrangement that wrongly
            // pushes two separate stations together cannot excuse itself as a ride. With widths
            // 2.0 and 0.5, centres less than 1.0 apart count as riding.
            const bool rides = std::fabs(pieces[i].mAt.x - pieces[j].mAt.x) <
                               std::max(pieces[i].mWidth, pieces[j].mWidth) * 0.5f;
            // Stations whose heights differ by more than 0.6 belong to different rows and may
            // share the same x.
            if (rides || std::fabs(r.mAt[i].y - r.mAt[j].y) > 0.6f) continue;
            const float apart = std::fabs(r.mAt[i].x - r.mAt[j].x);
            // Two centres must be at least half of each scaled width apart: widths 1.2 and 0.8 at
            // scale 1.5 need 1.5. The small allowance below lets stations touch despite float
            // rounding.
            const float need = (pieces[i].mWidth + pieces[j].mWidth) * r.mScale * 0.5f;
            EXPECT_GE(apart + 1e-4f, need) << what << " pieces " << i << " and " << j << " overlap";
        }
    }
}

}  // namespace

TEST(TableArrangement, AFullRoomKeepsItsAuthoredPlaces) {
    const std::vector<TablePiece> pieces = Pieces(AllItems(), 3);
    const TableArrangementResult r = TableLayout::Arrange(pieces);
    EXPECT_EQ(r.mScale, 1.0f);
    // Compared exactly, because a full room should get its authored places back untouched, not
    // recomputed to nearly the same values.
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(r.mAt[i], pieces[i].mAt) << "piece " << i;
}

TEST(TableArrangement, TheFirstLevelGrowsItsStationsAndCentresTheirRow) {
    using T = TableDishes;
    const std::vector<TablePiece> pieces =
        Pieces({T::BurgerShopBurgers, T::BurgerShopCutlets, T::BurgerShopBurgerPans, T::BurgerShopBurgerTrays}, 1);
    // Each of the four items must give one piece. This also makes front() and back() valid further
    // down.
    ASSERT_EQ(pieces.size(), 4u);
    const TableArrangementResult r = TableLayout::Arrange(pieces);
    EXPECT_EQ(r.mScale, TableLayout::kMaxScale);
    float sum = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(r.mAt[i].y, TableLayout::kMiddleY) << "a lone row moves to the middle of the table";
        if (i > 0) {
            EXPECT_GT(r.mAt[i].x, r.mAt[i - 1].x) << "left-to-right order is kept";
        }
        sum += r.mAt[i].x;
    }
    // Centred on the usable table, and spread wider than the authored huddle.
    const float middle = (TableLayout::kLeft + TableLayout::kRight) * 0.5f;
    // Centring is measured from the outer edges, not the end centres, as the two would differ when
    // the first and last stations have different widths.
    const float left = r.mAt.front().x - pieces.front().mWidth * r.mScale * 0.5f;
    const float right = r.mAt.back().x + pieces.back().mWidth * r.mScale * 0.5f;
    EXPECT_NEAR((left + right) * 0.5f, middle, 0.01f);
    EXPECT_GT(r.mAt.back().x - r.mAt.front().x, pieces.back().mAt.x - pieces.front().mAt.x);
    ExpectFitsTheTable(pieces, r, "level 1");
}

TEST(TableArrangement, CupsRideInTheColaMachine) {
    using T = TableDishes;
    // Going by the room, BurgerShopCokes is the machine that serves itself, while
    // BurgerShopCokeMachine is a plate with three copies: these are the cups counted below.
    const std::vector<TablePiece> pieces =
        Pieces({T::BurgerShopBurgers, T::BurgerShopCokes, T::BurgerShopCokeMachine}, 3);
    const TableArrangementResult r = TableLayout::Arrange(pieces);
    // At scale 1 the offsets below would match even if the cups ignored the growth, so the test
    // needs a grown table.
    ASSERT_GT(r.mScale, 1.0f);
    // Starts one past the end to mean "not found". The machine is then recognised by its width
    // alone, so changing the size of its art can break this search.
    size_t machine = pieces.size();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].mWidth > 1.6f) machine = i;
    ASSERT_LT(machine, pieces.size());
    int cups = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i == machine || pieces[i].mItem == pieces[0].mItem) continue;
        ++cups;
        const Vec2 authored = pieces[i].mAt - pieces[machine].mAt;
        const Vec2 now = r.mAt[i] - r.mAt[machine];
        // The cups keep their place inside the machine's picture only if their offset grows with
        // it: 0.4 to the right becomes 0.6 at scale 1.5.
        EXPECT_NEAR(now.x, authored.x * r.mScale, 1e-4f);
        EXPECT_NEAR(now.y, authored.y * r.mScale, 1e-4f);
    }
    EXPECT_EQ(cups, 3);
    // Two rows: each keeps its height.
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].mItem == pieces[0].mItem) {
            EXPECT_EQ(r.mAt[i].y, pieces[i].mAt.y);
        }
}

TEST(TableArrangement, EveryPackagedLevelFitsTheTableAtEveryUpgradeLevel) {
    std::string error;
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    // Without any levels the loop below would pass without checking anything.
    ASSERT_FALSE(Modules::mLevelData.empty());
    for (const LevelData& level : Modules::mLevelData) {
        // Pieces are taken from the Burger room, so levels of other restaurants cannot be checked
        // here.
        if (level.mRestaurant != Restaurant::Burger) continue;
        for (int copies = 1; copies <= 3; ++copies) {
            const std::vector<TablePiece> pieces = Pieces(level.mRestaurantItemsList, copies);
            ExpectFitsTheTable(pieces, TableLayout::Arrange(pieces),
                               "level " + level.mLevelNo + " at upgrade " + std::to_string(copies));
        }
    }
    // The level list is global, so it is emptied to keep it from reaching other tests in the same
    // run.
    Modules::mLevelData.clear();
}

TEST(TableArrangement, NoPiecesNoPlaces) {
    // With nothing to place, the scale stays at 1 and does not grow to the maximum, although the
    // table has room to spare.
    const TableArrangementResult r = TableLayout::Arrange({});
    EXPECT_TRUE(r.mAt.empty());
    EXPECT_EQ(r.mScale, 1.0f);
}
