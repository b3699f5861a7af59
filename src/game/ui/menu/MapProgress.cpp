/*
 * Works out what the level map shows, in two stages. SaveView::From copies the save record into a
 * view with in-range numbers and full-length lists, and MapProgress::From turns that view and the
 * authored levels into node, locker and button states. The second stage indexes and compares
 * without checking the save again, so it has to be given a view made by the first. Neither stage
 * writes to its inputs.
 */
#include "game/ui/menu/MapProgress.h"

#include <algorithm>

#include "game/data/EnumNames.h"
#include "game/data/Modules.h"

namespace {

// Forces v into lo..hi and reports a change when a problem list is given: 250 with an upper bound
// of 200 returns 200 and adds "levels completed 250 read as 200".
int Clamp(int v, int lo, int hi, const char* what, std::vector<std::string>* problems) {
    const int c = std::clamp(v, lo, hi);
    if (c != v && problems)
        problems->push_back(std::string(what) + " " + std::to_string(v) + " read as " + std::to_string(c));
    return c;
}

}  // namespace

SaveView SaveView::From(const SaveData& save, std::vector<std::string>* problems) {
    SaveView v;
    v.mLevelsCompleted = Clamp(save.mLevelsCompleted, 0, Modules::mTotalLevels, "levels completed", problems);
    // The first restaurant has no locker, so there is one locker fewer than restaurants.
    v.mLockersOpened = Clamp(save.mLockersOpened, 0, Modules::mTotalRestaurants - 1, "lockers opened", problems);
    v.mTickets = Clamp(save.mTotalTickets, 0, 1 << 30, "tickets", problems);
    // Sized to the full level count first: a shorter save leaves the remaining levels at 0 stars,
    // and surplus entries are ignored.
    v.mSubLevelCompleted.assign(Modules::mTotalLevels, 0);
    int badStars = 0;
    for (int i = 0; i < Modules::mTotalLevels && i < int(save.mSubLevelCompleted.size()); ++i) {
        const int s = save.mSubLevelCompleted[size_t(i)];
        v.mSubLevelCompleted[size_t(i)] = std::clamp(s, 0, Modules::mSubLevelsInEachLevel);
        // The comparison adds 1 for each changed entry, so many bad values end up as one message
        // with a count.
        badStars += s != v.mSubLevelCompleted[size_t(i)];
    }
    if (badStars && problems) problems->push_back(std::to_string(badStars) + " levels with stars outside 0-3 read clamped");
    // Items missing from the save count as level 1, the lowest upgrade level.
    v.mTableItemsLevel.assign(Modules::mTotalRestaurantItems, 1);
    int badItems = 0;
    for (int i = 0; i < Modules::mTotalRestaurantItems && i < int(save.mTableItemsLevel.size()); ++i) {
        const int l = save.mTableItemsLevel[size_t(i)];
        v.mTableItemsLevel[size_t(i)] = std::clamp(l, 1, Modules::mMaxUpgradeLevel);
        badItems += l != v.mTableItemsLevel[size_t(i)];
    }
    if (badItems && problems)
        problems->push_back(std::to_string(badItems) + " kitchen items with upgrade levels outside 1-3 read clamped");
    return v;
}

// A level number outside the list has 0 stars.
int SaveView::Stars(int levelNo) const {
    return levelNo >= 0 && levelNo < int(mSubLevelCompleted.size()) ? mSubLevelCompleted[size_t(levelNo)] : 0;
}

int SaveView::ItemLevel(TableDishes item) const {
    const int i = static_cast<int>(item);
    return i >= 0 && i < int(mTableItemsLevel.size()) ? mTableItemsLevel[size_t(i)] : 1;
}

// Adds up the level counts of the restaurants before this one. With 20 and 30 levels in the first
// two, restaurant 2 starts at level 50, counted from 0. An index past the end gives the total.
int MapProgress::FirstLevelOf(int restaurant) {
    int first = 0;
    for (int r = 0; r < restaurant && r < Modules::mTotalRestaurants; ++r) first += Modules::mLevelsInRestaurants[size_t(r)];
    return first;
}

// The first level of the next restaurant equals the number of nodes before it; with no locker
// opened this is the size of restaurant 0.
int MapProgress::VisibleCount(int lockersOpened) { return FirstLevelOf(lockersOpened + 1); }

// An empty list is not fully upgraded, so a restaurant without listed dishes never gets the
// all-max mark.
bool MapProgress::AllUpgraded(const SaveView& save, const std::vector<TableDishes>& dishes) {
    if (dishes.empty()) return false;
    for (TableDishes d : dishes)
        if (save.ItemLevel(d) < Modules::mMaxUpgradeLevel) return false;
    return true;
}

MapProgress MapProgress::From(const SaveView& save, const std::vector<LevelData>& levels,
                              const std::vector<std::vector<TableDishes>>& upgradeDishes) {
    MapProgress m;
    m.mLevelsCompleted = save.mLevelsCompleted;
    m.mLockersOpened = save.mLockersOpened;
    m.mVisibleCount = VisibleCount(save.mLockersOpened);
    // New nodes start as Hidden, which the early continue below relies on.
    m.mNodes.resize(Modules::mTotalLevels);
    for (int n = 0; n < Modules::mTotalLevels; ++n) {
        NodeState& s = m.mNodes[size_t(n)];
        s.mAuthored = n < int(levels.size());
        s.mStars = save.Stars(n);
        if (n >= m.mVisibleCount) continue;
        // With 7 levels completed, nodes 0 to 6 are Completed, node 7 is the Frontier and later
        // visible ones are Locked.
        s.mLook = n < save.mLevelsCompleted ? NodeLook::Completed
                  : n == save.mLevelsCompleted ? NodeLook::Frontier
                                               : NodeLook::Locked;
        // A level the content does not hold yet cannot be opened, whatever the save says.
        if (!s.mAuthored && s.mLook == NodeLook::Frontier) s.mLook = NodeLook::Locked;
        // A completed level stays playable until it has all its stars.
        s.mPlayable = s.mAuthored && n <= save.mLevelsCompleted && s.mStars < Modules::mSubLevelsInEachLevel;
        if (s.mPlayable) {
            const auto& subs = levels[size_t(n)].mSubLevelData;
            // The star count is also the index of the next sub-level: 1 star looks at entry 1. The
            // size check covers levels with fewer entries.
            s.mTicket = size_t(s.mStars) < subs.size() && subs[size_t(s.mStars)].mRewardType == RewardType::Ticket;
        }
    }
    m.mLockers.resize(Modules::mTotalRestaurants - 1);
    for (int r = 0; r + 1 < Modules::mTotalRestaurants; ++r) {
        LockerState& l = m.mLockers[size_t(r)];
        l.mId = r + 1;
        // Targets are indexed by the restaurant being opened, not by the locker, hence r + 1.
        l.mTarget = Modules::mTargetLocker[size_t(r + 1)];
        l.mTickets = save.mTickets;
        // With 2 lockers opened only index 2 is shown; once all are opened no index matches.
        l.mShown = r == save.mLockersOpened;
        // Restaurants whose levels are not written yet stay behind their locker.
        const bool authored = FirstLevelOf(r + 1) < int(levels.size());
        l.mOpensNow = l.mShown && authored && save.mTickets >= l.mTarget;
    }
    m.mButtons.resize(Modules::mTotalRestaurants);
    for (int r = 0; r < Modules::mTotalRestaurants; ++r) {
        const std::vector<TableDishes> none;
        // The reference needs a named empty vector to bind to when the dish list is shorter than
        // the restaurant count.
        const auto& dishes = size_t(r) < upgradeDishes.size() ? upgradeDishes[size_t(r)] : none;
        RestaurantButtons& b = m.mButtons[size_t(r)];
        // The two marks exclude each other. The upgrade button needs more than five levels
        // completed past the restaurant's start: if that is level 40, it appears at 46 completed.
        if (AllUpgraded(save, dishes)) b.mShowAllMax = true;
        else b.mShowUpgrade = save.mLevelsCompleted > FirstLevelOf(r) + 5;
    }
    return m;
}

int MapProgress::KeyLevel() const { return std::min(mLevelsCompleted, Modules::mTotalLevels - 1); }
