// The daily task board: four slots drawn in rotation from the twelve authored tasks, refreshed on the
// first opening of a new calendar day. A task counts only once started (Modules::FDailyTask counts the
// started types); a task whose target is reached pays 1 diamond when collected, and three collected
// tasks in a day turn the gift box on (3 diamonds).
//
//   DailyTaskBoard::FCallStart();                       // page opens: refresh when the date moved on
//   DailyTaskBoard::Slot s = DailyTaskBoard::FSlot(0);  // what card 0 shows
//   if (DailyTaskBoard::FButtonStart(0) == DailyTaskBoard::Press::Collected) { ...reward page, 1... }
//
// Progress belongs to the task on the board (two shipped tasks share a type, and each counts for
// itself); the per-type count the save also keeps follows the game's events for the started types.
// The gift box pays once a day: the daily refresh clears its flag.
#pragma once

#include <string>

#include "game/data/Enums.h"

class DailyTaskBoard {
public:
    static constexpr int kTargetTasksToComplete = 3;
    static constexpr int kTaskReward = 1;  // diamonds for one collected task
    static constexpr int kGiftReward = 3;  // diamonds of the gift box

    enum class Status { Start, Active, Collect, Achieved };
    struct Slot {
        int mTask = 0;  // task number (index into Modules::mDailyTasksData)
        DailyTasksType mType = DailyTasksType::CompleteLevels;
        std::string mTitle, mDescription;  // localization keys
        int mCollected = 0;
        int mTarget = 1;
        Status mStatus = Status::Start;
        bool mStartOn = true;   // the start / collect button takes taps
        bool mSwitchOn = true;  // the switch button takes taps
    };
    enum class Press { Nothing, Started, Collected };

    // The page opening: refreshes the board when today's date is later than the last refresh (or a
    // new save asked for it). True when it refreshed.
    static bool FCallStart();
    static Slot FSlot(int slot);
    // Collected slots today, 0..3.
    static int FCollectedCount();
    // Three tasks collected today and the gift not yet taken today.
    static bool FGiftReady();
    // Takes today's gift (once a day): true, with the reward page's amount set, when it was ready.
    static bool FTakeGift();
    // What the game counts (through Modules::FDailyTask): every started, uncollected task of the type.
    static void FCount(DailyTasksType type, int amount);

    // The card's start / collect button: starts a task in START, collects one in COLLECT.
    static Press FButtonStart(int slot);
    // Puts the next task of the rotation not already on the board into the slot, with its progress
    // cleared. Does nothing for a task that is ready to collect or collected.
    static void FButtonSwitch(int slot);

    static bool IsActivated(DailyTasksType type);

private:
    static void Activate(DailyTasksType type);
    static void Deactivate(DailyTasksType type);
    // Takes the type off the started list unless another started task on the board has it.
    static void FReleaseType(DailyTasksType type);
};
