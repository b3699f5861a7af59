/*
 * Fills the board's slots in rotation from the task table and carries each slot from started to
 * collected. FCallStart comes first when the page opens and rebuilds the slots when the date has
 * moved on; FSlot then derives a card's status from the saved lists, and both buttons act on that
 * status. FCount adds game events to the started slots. Which types are started is kept twice, in
 * Modules and in the save, and Activate and Deactivate change both together.
 */
#include "game/data/meta/DailyTaskBoard.h"

#include <algorithm>

#include "game/data/Modules.h"
#include "game/data/meta/StoredTime.h"

namespace {

// The smaller of the configured count and the loaded table, so an index below it is valid in
// mDailyTasksData. It can be 0, and the public methods that index the table return early then.
int TaskCount() {
    return std::min<int>(Modules::mTotalDailyTasks, static_cast<int>(Modules::mDailyTasksData.size()));
}

// The save's per-slot lists are not sized by the loader; a short one grows here instead of being overrun.
int32_t& SlotEntry(std::vector<int32_t>& list, int slot) {
    if (list.size() < static_cast<size_t>(Modules::mTasksToShow)) list.resize(Modules::mTasksToShow, 0);
    return list[static_cast<size_t>(std::clamp(slot, 0, Modules::mTasksToShow - 1))];
}

// Grows the per-type list to reach the type. The reference holds only until the list is next
// resized or assigned.
int32_t& Progress(DailyTasksType type) {
    auto& list = Modules::Save().mDailyTasks;
    const size_t i = static_cast<size_t>(ToInt(type));
    if (list.size() <= i) list.resize(i + 1, 0);
    return list[i];
}

// The per-slot lists, taken over from the per-type ones for a save from before them: each slot starts
// with its type's count and started state (two slots of one type both take that type's).
void EnsureSlots() {
    SaveData& save = Modules::Save();
    const size_t n = static_cast<size_t>(Modules::mTasksToShow);
    // Read before the resizes below, which would make both lists non-empty and hide that the save
    // comes from before them.
    const bool fromTypes = save.mDailyTasksProgress.empty() && save.mDailyTasksStarted.empty();
    if (save.mDailyTasksProgress.size() >= n && save.mDailyTasksStarted.size() >= n) return;
    save.mDailyTasksProgress.resize(std::max(save.mDailyTasksProgress.size(), n), 0);
    save.mDailyTasksStarted.resize(std::max(save.mDailyTasksStarted.size(), n), 0);
    if (!fromTypes || TaskCount() == 0) return;
    for (size_t s = 0; s < n; ++s) {
        const int task = std::clamp<int>(SlotEntry(save.mDailyTasksOnBoard, int(s)), 0, TaskCount() - 1);
        const DailyTasksType type = Modules::mDailyTasksData[static_cast<size_t>(task)].mDailyTasksType;
        save.mDailyTasksProgress[s] = Progress(type);
        save.mDailyTasksStarted[s] = DailyTaskBoard::IsActivated(type) ? 1 : 0;
    }
}

int32_t& SlotProgress(int slot) {
    EnsureSlots();
    return Modules::Save().mDailyTasksProgress[static_cast<size_t>(std::clamp(slot, 0, Modules::mTasksToShow - 1))];
}

int32_t& SlotStarted(int slot) {
    EnsureSlots();
    return Modules::Save().mDailyTasksStarted[static_cast<size_t>(std::clamp(slot, 0, Modules::mTasksToShow - 1))];
}

// Needs TaskCount() above 0, because the clamp's upper bound would otherwise be -1, below its
// lower one. The callers check that first.
DailyTasksType SlotType(int slot) {
    const int task = std::clamp<int>(SlotEntry(Modules::Save().mDailyTasksOnBoard, slot), 0, TaskCount() - 1);
    return Modules::mDailyTasksData[static_cast<size_t>(task)].mDailyTasksType;
}

// Compares the calendar date alone, so 00:01 is later than 23:59 of the day before although only
// two minutes passed. The month decides before the day: 2 March is later than 28 February.
bool DateLater(const LocalDateTime& a, const LocalDateTime& b) {
    if (a.year != b.year) return a.year > b.year;
    if (a.month != b.month) return a.month > b.month;
    return a.day > b.day;
}

// Steps through the table and wraps: with 12 tasks, 11 is followed by 0.
int NextTask(int t) { return t + 1 >= TaskCount() ? 0 : t + 1; }

}  // namespace

bool DailyTaskBoard::IsActivated(DailyTasksType type) {
    const auto& list = Modules::mDailyTasksActivated;
    return std::find(list.begin(), list.end(), type) != list.end();
}

void DailyTaskBoard::Activate(DailyTasksType type) {
    // Each list is searched before the push, so a type stands in it once even when two slots of
    // that type are started.
    if (!IsActivated(type)) Modules::mDailyTasksActivated.push_back(type);
    auto& saved = Modules::Save().mDailyTasksActivated;
    if (std::find(saved.begin(), saved.end(), ToInt(type)) == saved.end()) saved.push_back(ToInt(type));
}

void DailyTaskBoard::Deactivate(DailyTasksType type) {
    auto& list = Modules::mDailyTasksActivated;
    list.erase(std::remove(list.begin(), list.end(), type), list.end());
    auto& saved = Modules::Save().mDailyTasksActivated;
    saved.erase(std::remove(saved.begin(), saved.end(), ToInt(type)), saved.end());
}

bool DailyTaskBoard::FCallStart() {
    SaveData& save = Modules::Save();
    if (TaskCount() == 0) return false;
    const LocalDateTime now = Clock::LocalNow();
    auto last = StoredTime::Read(save.mDailyTaskTime, "mDailyTaskTime");
    // An unreadable refresh time refreshes: the board then starts clean rather than stuck. A clock wound
    // back (today earlier than the last refresh) refreshes nothing until that date has passed.
    if (!last || DateLater(now, *last)) {
        Modules::mRefreshDailyTasks = true;
        Modules::mDailyTasksActivated.clear();
        save.mDailyTasksActivated.clear();
        save.mDailyTaskTime = StoredTime::FromNow(0);
    }
    const bool refresh = Modules::mRefreshDailyTasks;
    if (refresh) {
        // Hands out consecutive tasks from where the rotation stopped. With 12 tasks, 4 slots and
        // mTasksReached 10, the board gets 10, 11, 0 and 1, and the next draw begins at 2.
        int t = std::clamp<int>(save.mTasksReached, 0, TaskCount() - 1);
        for (int s = 0; s < Modules::mTasksToShow; ++s) {
            SlotEntry(save.mDailyTasksOnBoard, s) = t;
            SlotEntry(save.mDailyTasksCollected, s) = 0;
            t = NextTask(t);
        }
        save.mDailyTasks.assign(Modules::mTotalDailyTasks, 0);
        save.mDailyTasksProgress.assign(static_cast<size_t>(Modules::mTasksToShow), 0);
        save.mDailyTasksStarted.assign(static_cast<size_t>(Modules::mTasksToShow), 0);
        save.mDailyTaskGiftTaken = false;
        save.mTasksReached = t;
    }
    Modules::mRefreshDailyTasks = false;
    return refresh;
}

DailyTaskBoard::Slot DailyTaskBoard::FSlot(int slot) {
    SaveData& save = Modules::Save();
    Slot s;
    if (TaskCount() == 0) return s;
    s.mTask = std::clamp<int>(SlotEntry(save.mDailyTasksOnBoard, slot), 0, TaskCount() - 1);
    const DailyTasksData& data = Modules::mDailyTasksData[static_cast<size_t>(s.mTask)];
    s.mType = data.mDailyTasksType;
    s.mTitle = data.mAchievementTitle;
    s.mDescription = data.mAchievementDescription;
    // At least 1, since a target of 0 would make a task collectable before it was started.
    s.mTarget = std::max(data.mTarget, 1);
    // Progress belongs to the slot's task: two tasks of one type on the board count apart.
    s.mCollected = SlotProgress(slot);
    // The collected flag is tested first because collecting leaves the progress at its target;
    // tested later, a paid task would show as ready to collect again.
    if (SlotEntry(save.mDailyTasksCollected, slot) == 1) {
        s.mStatus = Status::Achieved;
        s.mStartOn = s.mSwitchOn = false;
    } else if (s.mCollected >= s.mTarget) {
        s.mStatus = Status::Collect;
        s.mSwitchOn = false;
    } else if (SlotStarted(slot) == 1) {
        s.mStatus = Status::Active;
        s.mStartOn = false;
    }
    return s;
}

int DailyTaskBoard::FCollectedCount() {
    auto& flags = Modules::Save().mDailyTasksCollected;
    int n = 0;
    for (int s = 0; s < Modules::mTasksToShow; ++s)
        if (SlotEntry(flags, s) == 1) ++n;
    // A fourth collected task still reads 3, the number the gift asks for.
    return std::clamp(n, 0, kTargetTasksToComplete);
}

DailyTaskBoard::Press DailyTaskBoard::FButtonStart(int slot) {
    const Slot s = FSlot(slot);
    // FSlot returns a default slot with its buttons on when there are no tasks, so the count is
    // tested here as well.
    if (!s.mStartOn || TaskCount() == 0) return Press::Nothing;
    if (s.mStatus == Status::Collect) {
        // Cleared before FReleaseType, which would otherwise find this slot still started and keep
        // the type active.
        SlotStarted(slot) = 0;
        FReleaseType(s.mType);
        SlotEntry(Modules::Save().mDailyTasksCollected, slot) = 1;
        // Only the amount for the reward page is set here; no diamonds are added in this method.
        Modules::mRewardPageReward = kTaskReward;
        return Press::Collected;
    }
    SlotStarted(slot) = 1;
    Activate(s.mType);
    return Press::Started;
}

void DailyTaskBoard::FButtonSwitch(int slot) {
    const Slot s = FSlot(slot);
    if (!s.mSwitchOn || TaskCount() == 0) return;
    SaveData& save = Modules::Save();
    SlotStarted(slot) = 0;
    SlotProgress(slot) = 0;
    FReleaseType(s.mType);
    // The per-type count is cleared only when no other started task of that type still counts on it.
    if (!IsActivated(s.mType)) Progress(s.mType) = 0;
    // The slot still holds its old task during the search, so that task is passed over too. With
    // tasks 0 to 3 on the board and mTasksReached 4, the slot gets 4 and the rotation moves to 5.
    auto onBoard = [&save](int task) {
        for (int i = 0; i < Modules::mTasksToShow; ++i)
            if (SlotEntry(save.mDailyTasksOnBoard, i) == task) return true;
        return false;
    };
    int t = std::clamp<int>(save.mTasksReached, 0, TaskCount() - 1);
    // The guard ends the search after one full round, so it cannot loop forever when every task is
    // already on the board.
    for (int guard = 0; guard < TaskCount() && onBoard(t); ++guard) t = NextTask(t);
    SlotEntry(save.mDailyTasksOnBoard, slot) = t;
    save.mTasksReached = NextTask(t);
}

// The first other started, uncollected slot of the type ends the search and keeps the type active.
// A caller must clear its own slot's started flag beforehand.
void DailyTaskBoard::FReleaseType(DailyTasksType type) {
    for (int s = 0; s < Modules::mTasksToShow; ++s)
        if (SlotStarted(s) == 1 && SlotEntry(Modules::Save().mDailyTasksCollected, s) != 1 && SlotType(s) == type) return;
    Deactivate(type);
}

// A slot keeps counting after its target is reached, until it is collected, so the progress can
// read 7 of 5. SaturatingAdd is there for counts near the integer limit.
void DailyTaskBoard::FCount(DailyTasksType type, int amount) {
    if (TaskCount() == 0) return;
    for (int s = 0; s < Modules::mTasksToShow; ++s)
        if (SlotStarted(s) == 1 && SlotEntry(Modules::Save().mDailyTasksCollected, s) != 1 && SlotType(s) == type)
            SlotProgress(s) = Modules::SaturatingAdd(SlotProgress(s), amount);
}

bool DailyTaskBoard::FGiftReady() {
    return FCollectedCount() >= kTargetTasksToComplete && !Modules::Save().mDailyTaskGiftTaken;
}

bool DailyTaskBoard::FTakeGift() {
    if (!FGiftReady()) return false;
    // Setting the flag makes FGiftReady false, so a second tap gets nothing until FCallStart
    // clears it on the next refresh.
    Modules::Save().mDailyTaskGiftTaken = true;
    Modules::mRewardPageReward = kGiftReward;
    return true;
}
