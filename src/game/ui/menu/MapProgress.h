// What the level map shows, derived in one place from the save record and the authored levels: every
// node's look, stars and ticket mark, every locker's count, which restaurants show their upgrade button.
// The map's nodes and lockers only draw what this says; none of them keeps a rule of its own.
//
//   SaveView view = SaveView::From(Modules::Save(), &problems);   // clamped, the record untouched
//   MapProgress map = MapProgress::From(view, Modules::mLevelData, upgradeDishes);
//
// A save that claims more than exists (levels, lockers, stars above 3, upgrade levels outside 1-3) is
// read with clamped values and each problem named once; the stored values stay as they are until the
// player changes them.
#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"
#include "game/data/LevelData.h"
#include "game/data/SaveData.h"

struct SaveView {
    int mLevelsCompleted = 0;
    int mLockersOpened = 0;
    int mTickets = 0;
    std::vector<int> mSubLevelCompleted;  // 200 entries, 0..3
    std::vector<int> mTableItemsLevel;    // 112 entries, 1..3

    static SaveView From(const SaveData& save, std::vector<std::string>* problems = nullptr);
    int Stars(int levelNo) const;
    int ItemLevel(TableDishes item) const;
};

enum class NodeLook { Hidden, Locked, Frontier, Completed };

struct NodeState {
    NodeLook mLook = NodeLook::Hidden;
    int mStars = 0;
    bool mTicket = false;    // the sub-level to play next gives a ticket
    bool mAuthored = false;  // the level exists in the content
    bool mPlayable = false;  // open, authored and not yet finished
};

struct LockerState {
    int mId = 0;             // the restaurant it opens, 1..5
    bool mShown = false;     // the frontier locker: the next one to open
    int mTickets = 0, mTarget = 0;
    bool mOpensNow = false;  // enough tickets and the restaurant's levels exist
};

struct RestaurantButtons {
    bool mShowUpgrade = false;
    bool mShowAllMax = false;
};

struct MapProgress {
    int mLevelsCompleted = 0;
    int mLockersOpened = 0;
    int mVisibleCount = 0;  // nodes of the open restaurants
    std::vector<NodeState> mNodes;            // 200
    std::vector<LockerState> mLockers;        // index r: the locker at the end of restaurant r (0..4)
    std::vector<RestaurantButtons> mButtons;  // 6

    static MapProgress From(const SaveView& save, const std::vector<LevelData>& levels,
                            const std::vector<std::vector<TableDishes>>& upgradeDishes);
    // The node the map scrolls to and opens: the frontier level, or the last node once all are done.
    int KeyLevel() const;

    static int FirstLevelOf(int restaurant);
    // Number of nodes of restaurants 0..lockersOpened.
    static int VisibleCount(int lockersOpened);
    static bool AllUpgraded(const SaveView& save, const std::vector<TableDishes>& dishes);
};
