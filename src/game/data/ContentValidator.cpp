/*
 * Walks loaded game content and turns each broken rule into a problem that names the file, the
 * entry path and the field. Nothing stops at the first fault: the checks append to one shared
 * list, and a step is skipped only where an earlier fault would leave it nothing valid to look at.
 * Checks that need only the content run whether or not room facts are given. The room checks then
 * test stations, plates, items in play and order pictures, and stay quiet where the room facts are
 * absent. Level checks pass a growing path string downward, so a problem deep in a dish still
 * shows its full position.
 */
#include "game/data/ContentValidator.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "game/data/ContentLoader.h"
#include "game/data/EnumNames.h"
#include "game/data/Modules.h"

namespace {

// Builds one step of an entry path with a zero-based index: At("mLevelData", 4) gives
// "mLevelData[4]", which is the level that messages call level 5.
std::string At(const char* list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Joins path steps, so nested calls give paths such as "mLevelData[0].mSubLevelData[2].mIntro".
std::string Sub(const std::string& parent, const std::string& child) {
    return parent + "." + child;
}

// Recognises a dustbin by the last seven letters of its enum name, so the result depends on how
// the enum entries are spelled. The length test comes first because size() - 7 would wrap around
// for a shorter name and compare() would throw.
bool IsDustbin(TableDishes item) {
    const std::string name = EnumName(item);
    return name.size() >= 7 && name.compare(name.size() - 7, 7, "Dustbin") == 0;
}

// Compares the number of distinct values with the length: {1, 2, 2} gives 2 against 3, so it has
// repeats. An empty list has none. T needs operator< for the set.
template <class T>
bool HasRepeats(const std::vector<T>& list) {
    std::set<T> seen(list.begin(), list.end());
    return seen.size() != list.size();
}

// Holds the destination list and the folder for one validation run. The check methods change
// nothing in the content; their only effect is to append through Problem().
class Checker {
public:
    // Keeps a reference to the caller's list, which must outlive the checker. An empty directory
    // falls back to "content", so problems still name a usable path.
    Checker(std::vector<ContentError>& out, const std::string& dir)
        : mOut(out), mDir((std::filesystem::path(dir.empty() ? std::string("content") : dir)).string()) {}

    // Named as the loader names them: the folder the content came from, then the file.
    void Problem(const char* file, const std::string& entry, const std::string& field, const std::string& what) {
        mOut.emplace_back((std::filesystem::path(mDir) / file).string(), entry, field, what);
    }

    // Checks pay and upgrade costs for each item entry, then looks for enum items that no entry
    // covered.
    void Items(const std::vector<ItemDetails>& items) {
        const char* file = ContentLoader::kItemsFile;
        // Collects the items met in the loop for the coverage test after it. A value outside the
        // enum goes in as well, which is harmless because the later lookup asks only for real enum
        // values.
        std::set<int> seen;
        for (size_t i = 0; i < items.size(); ++i) {
            const ItemDetails& d = items[i];
            const std::string entry = At("mItemDetails", i);
            if (!IsEnumValue<TableDishes>(ToInt(d.mItem))) Problem(file, entry, "mItem", "not a kitchen item");
            seen.insert(ToInt(d.mItem));
            // The length is tested first and the value checks sit in the else branch, so a list of
            // the wrong size gives one problem instead of a string of follow-up ones.
            if (d.mPayment.size() != static_cast<size_t>(Modules::mMaxUpgradeLevel)) {
                Problem(file, entry, "mPayment", "expected 3 entries (pay at levels 1, 2, 3), found " +
                                                     std::to_string(d.mPayment.size()));
            } else {
                for (size_t k = 0; k < d.mPayment.size(); ++k)
                    if (d.mPayment[k] < 0) Problem(file, entry, At("mPayment", k), "pay must not be negative");
                // Equal neighbours pass: {5, 5, 7} is accepted and {5, 7, 6} is reported.
                if (!std::is_sorted(d.mPayment.begin(), d.mPayment.end()))
                    Problem(file, entry, "mPayment", "pay must not fall with the upgrade level");
                // Dustbins get a stricter rule on top of the two above: {0, 0, 2} is sorted and
                // not negative, yet it is reported.
                if (IsDustbin(d.mItem) && d.mPayment != std::vector<int>{0, 0, 0})
                    Problem(file, entry, "mPayment", "a dustbin pays nothing");
            }
            // One entry fewer than the pay list, since the first level is not bought.
            if (d.mUpgradeCost.size() != static_cast<size_t>(Modules::mMaxUpgradeLevel - 1)) {
                Problem(file, entry, "mUpgradeCost", "expected 2 entries (upgrades to levels 2 and 3), found " +
                                                         std::to_string(d.mUpgradeCost.size()));
            } else {
                for (size_t k = 0; k < d.mUpgradeCost.size(); ++k)
                    if (d.mUpgradeCost[k] <= 0) Problem(file, entry, At("mUpgradeCost", k), "cost must be > 0");
            }
        }
        // Runs over the enum rather than the content, so an item that was left out is found even
        // though no entry exists to point at. The problem therefore names the list as a whole.
        for (const auto& e : EnumEntries<TableDishes>())
            if (!seen.count(ToInt(e.mValue))) Problem(file, "mItemDetails", "mItem", std::string("no entry for ") + e.mName);
    }

    // Checks the achievement list and the tier rewards, which are one shared list at the top level
    // of the same file rather than part of an achievement.
    void Achievements(const GameContent& c) {
        const char* file = ContentLoader::kAchievementsFile;
        if (c.mAchievementsData.size() != static_cast<size_t>(Modules::mTotalAchievements))
            Problem(file, "mAchievementsData", "", "expected 30 achievements (one per AchievementsTypes), found " +
                                                        std::to_string(c.mAchievementsData.size()));
        // Goes through the entries that are present even when the total is wrong, so one run
        // reports both kinds of problem.
        for (size_t i = 0; i < c.mAchievementsData.size(); ++i) {
            const auto& a = c.mAchievementsData[i];
            const std::string entry = At("mAchievementsData", i);
            if (a.mAchievementTitle.empty()) Problem(file, entry, "mAchievementTitle", "empty");
            if (a.mTarget.size() != 3) {
                Problem(file, entry, "mTarget", "expected 3 tier targets, found " + std::to_string(a.mTarget.size()));
                // Leaves out only this achievement's value checks; the loop goes on with the next
                // one.
                continue;
            }
            for (size_t k = 0; k < a.mTarget.size(); ++k) {
                if (a.mTarget[k] <= 0) Problem(file, entry, At("mTarget", k), "target must be > 0");
                // Tiers must rise strictly, unlike pay: {10, 10, 20} is reported at index 1. The k
                // > 0 test keeps the first tier from reading before the start of the list.
                if (k > 0 && a.mTarget[k] <= a.mTarget[k - 1])
                    Problem(file, entry, At("mTarget", k), "tier targets must rise");
            }
        }
        if (c.mAchievementsReward.size() != 3)
            Problem(file, "(top level)", "mAchievementsReward",
                    "expected 3 tier rewards, found " + std::to_string(c.mAchievementsReward.size()));
        for (size_t k = 0; k < c.mAchievementsReward.size(); ++k)
            if (c.mAchievementsReward[k] <= 0)
                Problem(file, "(top level)", At("mAchievementsReward", k), "reward must be > 0");
    }

    void DailyTasks(const std::vector<DailyTasksData>& tasks) {
        const char* file = ContentLoader::kDailyTasksFile;
        if (tasks.size() != static_cast<size_t>(Modules::mTotalDailyTasks))
            Problem(file, "mDailyTasksData", "", "expected 12 tasks, found " + std::to_string(tasks.size()));
        for (size_t i = 0; i < tasks.size(); ++i) {
            const std::string entry = At("mDailyTasksData", i);
            if (tasks[i].mTarget <= 0) Problem(file, entry, "mTarget", "target must be > 0");
            if (tasks[i].mAchievementTitle.empty()) Problem(file, entry, "mAchievementTitle", "empty");
        }
    }

    // Applies the same length and sign rules to three unlock lists, then adds rules of its own for
    // boosters and for the first avatar and frame.
    void Unlocks(const GameContent& c) {
        const char* file = ContentLoader::kUnlocksFile;
        // Shared check for one list. A wrong length does not end it, so negative levels are still
        // reported for the entries that exist.
        auto sized = [&](const std::vector<int>& list, const char* field, int n, const char* what) {
            if (list.size() != static_cast<size_t>(n))
                Problem(file, "(top level)", field,
                        "expected " + std::to_string(n) + " entries (" + what + "), found " + std::to_string(list.size()));
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i] < 0) Problem(file, "(top level)", At(field, i), "level must not be negative");
        };
        sized(c.mPowerUpUnlockLevels, "mPowerUpUnlockLevels", Modules::mTotalPowerUps, "one per power-up");
        sized(c.mAvatarUnlockLevels, "mAvatarUnlockLevels", Modules::mTotalAvatars, "one per avatar");
        sized(c.mAvatarFrameUnlockLevels, "mAvatarFrameUnlockLevels", Modules::mTotalAvatarFrames, "one per frame");
        // The five boosters unlock one after another, each when the completed-level count equals its
        // entry: an entry not above the one before it could never be reached.
        const auto& p = c.mPowerUpUnlockLevels;
        // Starts at 1 to compare with the entry before. The size test guards a short list, and the
        // upper bound is inclusive, so ComboExtender is the last power-up that has to rise; later
        // entries are free of this rule. For example {2, 4, 4} is reported at index 2.
        for (size_t i = 1; i < p.size() && i <= static_cast<size_t>(ToInt(PowerUp::ComboExtender)); ++i)
            if (p[i] <= p[i - 1]) Problem(file, "(top level)", At("mPowerUpUnlockLevels", i), "booster unlock levels must rise");
        // The empty test protects the [0] access; an empty list has already been reported by its
        // length.
        if (!c.mAvatarUnlockLevels.empty() && c.mAvatarUnlockLevels[0] != 0)
            Problem(file, "(top level)", "mAvatarUnlockLevels[0]", "the first avatar is open from the start (0)");
        if (!c.mAvatarFrameUnlockLevels.empty() && c.mAvatarFrameUnlockLevels[0] != 0)
            Problem(file, "(top level)", "mAvatarFrameUnlockLevels[0]", "the first frame is open from the start (0)");
    }

    // Runs the level checks in file order and hands each sub-level on with its path. With rooms
    // null, the station and plate checks are left out and the rest still runs.
    void Levels(const std::vector<LevelData>& levels, const std::vector<RoomFacts>* rooms) {
        const char* file = ContentLoader::kLevelsFile;
        // Only an upper limit: a shorter list is accepted here, unlike achievements and tasks,
        // which need an exact count.
        if (levels.size() > static_cast<size_t>(Modules::mTotalLevels))
            Problem(file, "mLevelData", "", "at most 200 levels, found " + std::to_string(levels.size()));
        for (size_t i = 0; i < levels.size(); ++i) {
            const LevelData& level = levels[i];
            const std::string entry = At("mLevelData", i);
            // The index is zero-based while the message counts from 1. A negative result means
            // there is no restaurant to compare with, so the check is skipped.
            const int expected = Modules::RestaurantOfLevel(static_cast<int>(i));
            if (expected >= 0 && ToInt(level.mRestaurant) != expected)
                Problem(file, entry, "mRestaurant",
                        std::string("level ") + std::to_string(i + 1) + " is played in " +
                            EnumName(static_cast<Restaurant>(expected)) + ", not " + EnumName(level.mRestaurant));
            const std::vector<TableDishes>& items = level.mRestaurantItemsList;
            if (items.empty()) Problem(file, entry, "mRestaurantItemsList", "no kitchen items in play");
            if (HasRepeats(items)) Problem(file, entry, "mRestaurantItemsList", "an item is listed twice");
            // Compares with the restaurant the level declares, not the one expected from its
            // index. A level with the wrong restaurant but matching items therefore gets one
            // problem, not one per item.
            for (size_t k = 0; k < items.size(); ++k)
                if (RestaurantOfItem(items[k]) != level.mRestaurant)
                    Problem(file, entry, At("mRestaurantItemsList", k),
                            std::string(EnumName(items[k])) + " is not an item of " + EnumName(level.mRestaurant));
            // The station check comes with the dish check because it is the one that reports a
            // missing room; RoomDishes() returns silently in that case.
            if (rooms) RoomItems(file, entry, level, *rooms);
            if (rooms) RoomDishes(file, entry, level, *rooms);
            if (level.mSubLevelData.size() != static_cast<size_t>(Modules::mSubLevelsInEachLevel)) {
                Problem(file, entry, "mSubLevelData",
                        "expected 3 sub-levels, found " + std::to_string(level.mSubLevelData.size()));
            }
            // Loops over the sub-levels that exist rather than the expected number, so a wrong
            // count neither reads past the end nor hides problems in the others.
            for (size_t j = 0; j < level.mSubLevelData.size(); ++j)
                SubLevel(file, Sub(entry, At("mSubLevelData", j)), level.mSubLevelData[j], items);
        }
    }

    // The room part of Levels() on its own, with the same calls in the same order, so both routes
    // word and place these problems alike.
    void LevelsInRooms(const std::vector<LevelData>& levels, const std::vector<RoomFacts>& rooms) {
        for (size_t i = 0; i < levels.size(); ++i) {
            RoomItems(ContentLoader::kLevelsFile, At("mLevelData", i), levels[i], rooms);
            RoomDishes(ContentLoader::kLevelsFile, At("mLevelData", i), levels[i], rooms);
        }
    }

private:
    // Whether `items` can be made on `plate`: the first reason it cannot, or "".
    static std::string Unmakeable(const RoomPlateFacts& plate, const std::vector<TableDishes>& items) {
        // Finds the slot for an item, or null when the plate has none. The caller has to make sure
        // that the plate has a slot for each item in the list, because the loop below uses the
        // result for those without a null test.
        auto slotOf = [&](TableDishes t) -> const RoomSlotFacts* {
            for (const RoomSlotFacts& s : plate.mSlots)
                if (s.mItem == t) return &s;
            return nullptr;
        };
        auto has = [&](TableDishes t) { return std::find(items.begin(), items.end(), t) != items.end(); };
        for (TableDishes t : items) {
            const RoomSlotFacts* s = slotOf(t);
            // An exclusion listed on either slot is enough, because each item of the dish takes
            // its turn as t. This comes before the prerequisite test, so a conflict is the reason
            // given when both apply to the same item.
            for (TableDishes ex : s->mExcludes)
                if (has(ex)) return std::string(EnumName(t)) + " and " + EnumName(ex) + " exclude each other on one plate";
            if (!s->mNeedsOther || has(s->mRequired)) continue;
            // An alternative that excludes the prerequisite stands in for it (any cup for the scoop).
            bool covered = false;
            // Suppose A needs B. The dish {A, C} passes when the slot of C excludes B, because
            // covered becomes true; the dish {A} alone finds no such slot and returns the "needs"
            // reason.
            for (TableDishes other : items)
                if (const RoomSlotFacts* o = slotOf(other))
                    covered |= std::find(o->mExcludes.begin(), o->mExcludes.end(), s->mRequired) != o->mExcludes.end();
            if (!covered)
                return std::string(EnumName(t)) + " needs " + EnumName(s->mRequired) + " on the plate, and the dish lacks it";
        }
        return "";
    }

    // A dish (or a tutorial's serve step) is made on one plate of the room, from items in play.
    void Makeable(const char* file, const std::string& entry, const char* field, const RoomFacts& room,
                  const std::vector<TableDishes>& items, const std::vector<TableDishes>& inPlay, const Dishes* kind) {
        // Tests whether an item is in the level's own list, as opposed to being known to the room.
        auto playing = [&](TableDishes t) { return std::find(inPlay.begin(), inPlay.end(), t) != inPlay.end(); };
        std::string firstReason;
        const RoomPlateFacts* plate = nullptr;
        // Takes the first plate that has a slot for each item and passes Unmakeable(); the checks
        // further down look at that plate only. Plates that lack a slot are passed over without a
        // reason, while the first real obstacle on a fitting plate is kept for the message.
        for (const RoomPlateFacts& p : room.mPlates) {
            bool holds = true;
            for (TableDishes t : items)
                holds &= std::any_of(p.mSlots.begin(), p.mSlots.end(), [&](const RoomSlotFacts& s) { return s.mItem == t; });
            // This skip is what meets the precondition of Unmakeable(): past it, each item is
            // known to have a slot on the plate.
            if (!holds) continue;
            const std::string why = Unmakeable(p, items);
            if (why.empty()) {
                plate = &p;
                break;
            }
            if (firstReason.empty()) firstReason = why;
        }
        // Two different failures end here. With no reason kept, no plate had slots for the whole
        // set and the message lists the items; otherwise a plate had the slots but its exclusions
        // or prerequisites got in the way.
        if (!plate) {
            std::string list;
            for (TableDishes t : items) list += (list.empty() ? "" : ", ") + std::string(EnumName(t));
            Problem(file, entry, field,
                    firstReason.empty() ? std::string("no plate of the ") + EnumName(room.mRestaurant) + " room holds " + list
                                        : firstReason);
            // The checks below dereference plate, so they can't run without one.
            return;
        }
        // Does not return, so a missing plate and missing sources are reported together.
        if (!playing(plate->mPlate))
            Problem(file, entry, field, std::string("its plate ") + EnumName(plate->mPlate) + " is not in play in this level");
        // Looks up what must be in play before an item can reach the plate. An item without an
        // entry in the map has no such demand. If X has the sources {X, Y} and the level lists
        // only X, the problem names Y.
        for (TableDishes t : items) {
            auto src = room.mSources.find(t);
            if (src == room.mSources.end()) continue;
            for (TableDishes need : src->second)
                if (!playing(need))
                    Problem(file, entry, field,
                            std::string(EnumName(t)) + " needs " + EnumName(need) + " in play in this level");
        }
        // Null for tutorial steps, which carry no order picture. For a customer's dish, the
        // picture set of its order must equal the set the chosen plate draws, otherwise the
        // customer would show one dish and the plate another.
        if (kind) {
            auto pic = room.mOrderPictures.find(*kind);
            if (pic == room.mOrderPictures.end())
                Problem(file, entry, "mDishes",
                        std::string("the ") + EnumName(room.mRestaurant) + " room has no order picture for " + EnumName(*kind));
            else if (pic->second != plate->mDish)
                Problem(file, entry, "mDishes",
                        std::string("a ") + EnumName(*kind) + " order is made on " + EnumName(plate->mPlate) + ", which serves " +
                            plate->mDish);
        }
    }

    // Tests customers' dishes and tutorial serve steps against the plates of the level's room.
    void RoomDishes(const char* file, const std::string& entry, const LevelData& level, const std::vector<RoomFacts>& rooms) {
        auto room = std::find_if(rooms.begin(), rooms.end(), [&](const RoomFacts& f) { return f.mRestaurant == level.mRestaurant; });
        // No plates means the optional room facts were not given, so the dish checks are left out
        // instead of failing for each dish.
        if (room == rooms.end() || room->mPlates.empty()) return;
        const std::vector<TableDishes>& inPlay = level.mRestaurantItemsList;
        for (size_t j = 0; j < level.mSubLevelData.size(); ++j) {
            const SubLevelData& s = level.mSubLevelData[j];
            const std::string se = Sub(entry, At("mSubLevelData", j));
            for (size_t c = 0; c < s.mCustomerData.size(); ++c)
                for (size_t d = 0; d < s.mCustomerData[c].mDishData.size(); ++d) {
                    const DishData& dish = s.mCustomerData[c].mDishData[d];
                    // SubLevel() reports a dish without items. Passing it on would let the first
                    // plate match, because a plate trivially holds an empty set.
                    if (dish.mTableDishes.empty()) continue;
                    Makeable(file, Sub(Sub(se, At("mCustomerData", c)), At("mDishData", d)), "mTableDishes", *room,
                             dish.mTableDishes, inPlay, &dish.mDishes);
                }
            // A step of several items is a serve step: the plate it asks for must be one that can be made.
            for (size_t k = 0; k < s.mIntro.mIntroSteps.size(); ++k) {
                const IntroSteps& step = s.mIntro.mIntroSteps[k];
                // Steps of one item or none are not tested for a plate here, since a single item
                // may simply be a step at some station.
                if (step.mDishes.size() > 1)
                    Makeable(file, Sub(Sub(se, "mIntro"), At("mIntroSteps", k)), "mDishes", *room, step.mDishes, inPlay,
                             nullptr);
            }
            // A last step of one item at a plate is a serve too (several items were checked without the room).
            if (!s.mIntro.mIntroSteps.empty()) {
                const IntroSteps& last = s.mIntro.mIntroSteps.back();
                const bool atPlate = std::any_of(room->mPlates.begin(), room->mPlates.end(),
                                                 [&](const RoomPlateFacts& p) { return p.mPlate == last.mDishPlacement; });
                // Takes exactly the cases that SubLevel() leaves out: with more than one item the
                // end of the tutorial is checked there, so this size test keeps the same problem
                // from being reported twice.
                if (last.mDishes.size() <= 1 && atPlate) TutorialEnds(file, Sub(se, "mIntro"), s);
            }
        }
    }

    // Checks that the room exists and has a station for each item in play.
    void RoomItems(const char* file, const std::string& entry, const LevelData& level, const std::vector<RoomFacts>& rooms) {
        auto room = std::find_if(rooms.begin(), rooms.end(), [&](const RoomFacts& f) { return f.mRestaurant == level.mRestaurant; });
        if (room == rooms.end()) {
            Problem(file, entry, "mRestaurant", std::string("no room for ") + EnumName(level.mRestaurant));
            // Without a room there are no stations to compare with, so one problem stands for the
            // whole level.
            return;
        }
        for (size_t k = 0; k < level.mRestaurantItemsList.size(); ++k) {
            const TableDishes item = level.mRestaurantItemsList[k];
            if (std::find(room->mItems.begin(), room->mItems.end(), item) == room->mItems.end())
                Problem(file, entry, At("mRestaurantItemsList", k),
                        std::string("the ") + EnumName(level.mRestaurant) + " room has no station for " + EnumName(item));
        }
    }

    // Checks one sub-level against the list of items its level puts in play, using no room facts.
    void SubLevel(const char* file, const std::string& entry, const SubLevelData& s, const std::vector<TableDishes>& items) {
        auto inPlay = [&](TableDishes t) { return std::find(items.begin(), items.end(), t) != items.end(); };
        if (s.mTarget <= 0) Problem(file, entry, "mTarget", "target must be > 0");
        // Written as a negated comparison so that NaN is caught along with zero and negative
        // times. Other level types may leave the time unset.
        if (s.mLevelType == LevelType::Timer && !(s.mTimeToServe > 0.0f))
            Problem(file, entry, "mTimeToServe", "a Timer sub-level needs a playing time > 0");
        if (s.mCustomerData.empty()) Problem(file, entry, "mCustomerData", "no customers");
        if (s.mFreePowerData.mPowerUp.size() > 5)
            Problem(file, Sub(entry, "mFreePowerData"), "mPowerUp", "at most 5 free power-ups");
        // The time matters only when there are free power-ups; an empty list may keep a time of
        // zero.
        if (!s.mFreePowerData.mPowerUp.empty() && s.mFreePowerData.mTimer <= 0)
            Problem(file, Sub(entry, "mFreePowerData"), "mTimer", "free power-ups need a time > 0");
        if (HasRepeats(s.mCondition)) Problem(file, entry, "mCondition", "a condition is listed twice");
        for (size_t c = 0; c < s.mCustomerData.size(); ++c) {
            const CustomerData& customer = s.mCustomerData[c];
            const std::string ce = Sub(entry, At("mCustomerData", c));
            if (customer.mDishData.empty()) Problem(file, ce, "mDishData", "a customer orders at least one dish");
            for (size_t d = 0; d < customer.mDishData.size(); ++d) {
                const DishData& dish = customer.mDishData[d];
                const std::string de = Sub(ce, At("mDishData", d));
                if (dish.mDishes == Dishes::None) Problem(file, de, "mDishes", "an ordered dish cannot be None");
                if (dish.mTableDishes.empty()) Problem(file, de, "mTableDishes", "a dish is made of at least one item");
                if (HasRepeats(dish.mTableDishes)) Problem(file, de, "mTableDishes", "an item is listed twice");
                // Reports each item separately with its own index, so a dish with two items out of
                // play gives two problems.
                for (size_t k = 0; k < dish.mTableDishes.size(); ++k)
                    if (!inPlay(dish.mTableDishes[k]))
                        Problem(file, de, At("mTableDishes", k),
                                std::string(EnumName(dish.mTableDishes[k])) + " is not in play in this level");
            }
        }
        const std::string ie = Sub(entry, "mIntro");
        if (s.mIntro.mCustomersToBoard < 0) Problem(file, ie, "mCustomersToBoard", "must not be negative");
        for (size_t k = 0; k < s.mIntro.mIntroSteps.size(); ++k) {
            const IntroSteps& step = s.mIntro.mIntroSteps[k];
            const std::string se = Sub(ie, At("mIntroSteps", k));
            // The place a step points at must be in play too, whether or not the step names any
            // dishes.
            if (!inPlay(step.mDishPlacement))
                Problem(file, se, "mDishPlacement", std::string(EnumName(step.mDishPlacement)) + " is not in play in this level");
            for (size_t t = 0; t < step.mDishes.size(); ++t)
                if (!inPlay(step.mDishes[t]))
                    Problem(file, se, At("mDishes", t), std::string(EnumName(step.mDishes[t])) + " is not in play in this level");
            if (step.mShowDescription && step.mDescription.empty())
                Problem(file, se, "mDescription", "a step that shows its description needs one");
        }
        // A last step of several items can only be done by serving them (only a plate holds several);
        // one of a single item is a serve when it points at a plate, which only the room knows.
        if (!s.mIntro.mIntroSteps.empty() && s.mIntro.mIntroSteps.back().mDishes.size() > 1) TutorialEnds(file, ie, s);
    }

    // A tutorial whose last step is a serve ends when a plate of exactly its items is served to a
    // customer at the counter: at least one customer is called in, then no more than mCustomersToBoard,
    // in the order listed. Items no such customer orders together leave the player in a tutorial that
    // never ends: the plate may not be served, and nothing the step's card asks for finishes it.
    void TutorialEnds(const char* file, const std::string& ie, const SubLevelData& s) {
        // back() needs at least one step; both callers test for that before the call.
        const std::vector<IntroSteps>& steps = s.mIntro.mIntroSteps;
        const IntroSteps& last = steps.back();
        // Takes its lists by value because it sorts them, which leaves the authored order alone.
        // Order is ignored but counts are not: {A, B} equals {B, A} and differs from {A, B, B}.
        auto same = [](std::vector<TableDishes> a, std::vector<TableDishes> b) {
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            return a == b;
        };
        // With 4 customers and mCustomersToBoard 0, max gives 1 and boarded is 1; with 2 customers
        // and 5 to board it is 2. Taking max before the cast also keeps a negative number from
        // becoming a huge size_t. With no customers boarded is 0, so the search finds nothing and
        // the problem is reported.
        const size_t boarded = std::min(s.mCustomerData.size(), static_cast<size_t>(std::max(1, s.mIntro.mCustomersToBoard)));
        for (size_t c = 0; c < boarded; ++c)
            for (const DishData& dish : s.mCustomerData[c].mDishData)
                if (same(dish.mTableDishes, last.mDishes)) return;
        std::string list;
        for (TableDishes t : last.mDishes) list += (list.empty() ? "" : " + ") + std::string(EnumName(t));
        Problem(file, Sub(ie, At("mIntroSteps", steps.size() - 1)), "mDishes",
                "the tutorial ends when these items are served, and no customer called in during it (the first " +
                    std::to_string(boarded) + ") orders exactly " + (list.empty() ? std::string("nothing") : list) +
                    ": it could never end");
    }

    std::vector<ContentError>& mOut;
    std::string mDir;
};

}  // namespace

// Runs the checks in a fixed order, so problems come grouped by content file and then by position
// within it. The room figures come last because they belong to no level.
std::vector<ContentError> ContentValidator::Validate(const GameContent& content, const std::vector<RoomFacts>* rooms) {
    std::vector<ContentError> problems;
    Checker check(problems, content.mDirectory);
    check.Items(content.mItemDetails);
    check.Achievements(content);
    check.DailyTasks(content.mDailyTasksData);
    check.Unlocks(content);
    check.Levels(content.mLevelData, rooms);
    if (rooms) {
        // Compares the counts for each room, used by a level or not. A room with 4 places and 3
        // figures is reported; equal numbers pass.
        for (const RoomFacts& room : *rooms)
            if (room.mFigures < room.mCounterPlaces)
                check.Problem("rooms.json", EnumName(room.mRestaurant), "mCustomerPositions",
                              "more counter places (" + std::to_string(room.mCounterPlaces) + ") than customer figures (" +
                                  std::to_string(room.mFigures) + ")");
    }
    return problems;
}

// Skips the content-only rules, so an empty result here speaks for stations, plates and tutorial
// serves alone. It takes the folder as an argument because it receives only the levels, not the
// content object that carries it.
std::vector<ContentError> ContentValidator::ValidateLevelsInRooms(const std::vector<LevelData>& levels,
                                                                  const std::vector<RoomFacts>& rooms,
                                                                  const std::string& dir) {
    std::vector<ContentError> problems;
    Checker check(problems, dir);
    check.LevelsInRooms(levels, rooms);
    return problems;
}
