/*
 * Drives the board of four daily tasks through its whole life on the save record. FCallStart deals
 * a new board when the date has moved on, FButtonStart starts a task or collects a finished one,
 * and Modules::FDailyTask reports progress by task type. FSlot then gives the state a card would
 * show. The order of calls matters: a board must be dealt before its slots are used, and progress
 * reported before a task is started is not counted.
 */
#include "MetaFixture.h"
#include "game/data/meta/DailyTaskBoard.h"

namespace {
using DailyTaskBoardTest = MetaTest;
using Status = DailyTaskBoard::Status;

std::vector<int32_t> Board(const SaveData& s) { return s.mDailyTasksOnBoard; }

TEST_F(DailyTaskBoardTest, RefreshesOncePerCalendarDateAndNeverOnAClockWoundBack) {
    ASSERT_TRUE(DailyTaskBoard::FCallStart());  // a new save asks for the first board
    EXPECT_EQ(Board(mSave), (std::vector<int32_t>{0, 1, 2, 3}));
    // The rotation now points at task 4, the first one of the next board.
    EXPECT_EQ(mSave.mTasksReached, 4);

    struct Step {
        const char* name;
        LocalDateTime at;
        bool refresh;
        std::vector<int32_t> board;
    };
    // The steps share one save and run in order. Twelve tasks make three boards: 0 to 3, 4 to 7, 8
    // to 11, then 0 to 3 again. Returning to December 24 after the wound-back step must not
    // refresh, which would happen if that step had stored the earlier date.
    const Step steps[] = {
        {"later the same day", {2026, 12, 23, 23, 50, 0}, false, {0, 1, 2, 3}},
        {"just after midnight, 20 min later", {2026, 12, 24, 0, 10, 0}, true, {4, 5, 6, 7}},
        {"clock wound back a day", {2026, 12, 23, 12, 0, 0}, false, {4, 5, 6, 7}},
        {"the same date again", {2026, 12, 24, 18, 0, 0}, false, {4, 5, 6, 7}},
        {"a week later", {2026, 12, 31, 9, 0, 0}, true, {8, 9, 10, 11}},
        {"the rotation wraps", {2027, 1, 1, 9, 0, 0}, true, {0, 1, 2, 3}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        SetLocal(s.at);
        EXPECT_EQ(DailyTaskBoard::FCallStart(), s.refresh);
        EXPECT_EQ(Board(mSave), s.board);
    }
}

TEST_F(DailyTaskBoardTest, ATaskCountsOnlyOnceStartedAndPaysWhenCollected) {
    DailyTaskBoard::FCallStart();
    Modules::FDailyTask(DailyTasksType::CompleteLevels, 1);  // slot 0, not started
    EXPECT_EQ(DailyTaskBoard::FSlot(0).mCollected, 0);
    EXPECT_EQ(DailyTaskBoard::FSlot(0).mStatus, Status::Start);

    EXPECT_EQ(DailyTaskBoard::FButtonStart(0), DailyTaskBoard::Press::Started);
    // A slot is a snapshot, so it is fetched again after each change that matters.
    DailyTaskBoard::Slot s = DailyTaskBoard::FSlot(0);
    EXPECT_EQ(s.mStatus, Status::Active);
    EXPECT_FALSE(s.mStartOn);
    EXPECT_TRUE(s.mSwitchOn);
    EXPECT_EQ(DailyTaskBoard::FButtonStart(0), DailyTaskBoard::Press::Nothing);  // already running

    // Two leave the task running; one more reaches its target of three and makes it ready to
    // collect.
    Modules::FDailyTask(DailyTasksType::CompleteLevels, 2);
    EXPECT_EQ(DailyTaskBoard::FSlot(0).mStatus, Status::Active);
    Modules::FDailyTask(DailyTasksType::CompleteLevels, 1);
    s = DailyTaskBoard::FSlot(0);
    EXPECT_EQ(s.mStatus, Status::Collect);
    EXPECT_TRUE(s.mStartOn);
    EXPECT_FALSE(s.mSwitchOn);
    DailyTaskBoard::FButtonSwitch(0);  // a ready task cannot be switched away
    EXPECT_EQ(DailyTaskBoard::FSlot(0).mTask, 0);

    // Another task runs beside it; collecting the first stops its type counting, not the other's.
    DailyTaskBoard::FButtonStart(1);
    // Cleared first, so the 1 read below can only come from the collect press.
    Modules::mRewardPageReward = 0;
    EXPECT_EQ(DailyTaskBoard::FButtonStart(0), DailyTaskBoard::Press::Collected);
    EXPECT_EQ(Modules::mRewardPageReward, 1);
    EXPECT_EQ(DailyTaskBoard::FSlot(0).mStatus, Status::Achieved);
    EXPECT_FALSE(DailyTaskBoard::IsActivated(DailyTasksType::CompleteLevels));
    EXPECT_TRUE(DailyTaskBoard::IsActivated(DailyTasksType::Achieve3Star));
    // Collected is final: a second press pays nothing.
    EXPECT_EQ(DailyTaskBoard::FButtonStart(0), DailyTaskBoard::Press::Nothing);
    // The start survives a new run: the saved list is what the save component copies back at load.
    EXPECT_EQ(mSave.mDailyTasksActivated, (std::vector<int32_t>{int32_t(DailyTasksType::Achieve3Star)}));
}

TEST_F(DailyTaskBoardTest, SwitchingLosesProgressAndTakesTheNextTaskNotOnTheBoard) {
    DailyTaskBoard::FCallStart();
    DailyTaskBoard::FButtonStart(2);  // CompleteOrders
    Modules::FDailyTask(DailyTasksType::CompleteOrders, 2);
    mSave.mTasksReached = 2;  // the rotation points into the board: 2 and 3 are skipped
    DailyTaskBoard::FButtonSwitch(2);
    // From 2 the search passes tasks 2 and 3, which are on the board, and takes 4; the pointer
    // moves on to 5.
    EXPECT_EQ(Board(mSave), (std::vector<int32_t>{0, 1, 4, 3}));
    EXPECT_EQ(mSave.mTasksReached, 5);
    // The count by type is cleared with the switch, so the two orders already reported are lost.
    EXPECT_EQ(mSave.mDailyTasks[int(DailyTasksType::CompleteOrders)], 0);
    EXPECT_FALSE(DailyTaskBoard::IsActivated(DailyTasksType::CompleteOrders));
    const DailyTaskBoard::Slot s = DailyTaskBoard::FSlot(2);
    EXPECT_EQ(s.mStatus, Status::Start);
    EXPECT_EQ(s.mType, DailyTasksType::EarnTips);

    mSave.mTasksReached = 11;  // wraps from the last task to the first free one
    DailyTaskBoard::FButtonSwitch(2);
    // Task 11 is not on the board and is taken itself; the pointer then passes the end of the
    // twelve tasks and returns to 0.
    EXPECT_EQ(Board(mSave), (std::vector<int32_t>{0, 1, 11, 3}));
    EXPECT_EQ(mSave.mTasksReached, 0);
}

TEST_F(DailyTaskBoardTest, ThreeCollectedTasksTurnTheGiftOnAndARefreshClearsEverything) {
    DailyTaskBoard::FCallStart();
    // The types in the order of the first board's slots, so that progress goes to the card just
    // started.
    const DailyTasksType firstThree[] = {DailyTasksType::CompleteLevels, DailyTasksType::Achieve3Star,
                                         DailyTasksType::CompleteOrders};
    for (int slot = 0; slot < 3; ++slot) {
        // Checked with none, one and two tasks collected: the gift stays off until the third.
        EXPECT_FALSE(DailyTaskBoard::FGiftReady());
        DailyTaskBoard::FButtonStart(slot);
        Modules::FDailyTask(firstThree[slot], 3);
        EXPECT_EQ(DailyTaskBoard::FButtonStart(slot), DailyTaskBoard::Press::Collected);
    }
    EXPECT_EQ(DailyTaskBoard::FCollectedCount(), 3);
    EXPECT_TRUE(DailyTaskBoard::FGiftReady());
    // The fourth task is left running, so the refresh has a started task to drop as well as
    // collected ones.
    DailyTaskBoard::FButtonStart(3);

    SetLocal({2026, 12, 24, 8, 0, 0});
    ASSERT_TRUE(DailyTaskBoard::FCallStart());
    EXPECT_EQ(DailyTaskBoard::FCollectedCount(), 0);
    EXPECT_TRUE(Modules::mDailyTasksActivated.empty());
    EXPECT_TRUE(mSave.mDailyTasksActivated.empty());
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(DailyTaskBoard::FSlot(slot).mStatus, Status::Start);
}

// A save from before the per-task lists: each card takes its type's count and started state, and counts
// on by itself from there.
TEST_F(DailyTaskBoardTest, AnOlderSavesProgressByTypeIsTakenOverByItsCards) {
    DailyTaskBoard::FCallStart();
    // Empty lists per task make the save look like the older form, which knew only counts by type.
    mSave.mDailyTasksProgress.clear();
    mSave.mDailyTasksStarted.clear();
    mSave.mDailyTasks[int(DailyTasksType::CompleteOrders)] = 2;
    mSave.mDailyTasksActivated = {int32_t(DailyTasksType::CompleteOrders)};
    // Set beside the saved list, because no load runs here to copy one into the other.
    Modules::mDailyTasksActivated = {DailyTasksType::CompleteOrders};
    DailyTaskBoard::Slot s = DailyTaskBoard::FSlot(2);
    EXPECT_EQ(s.mCollected, 2);
    EXPECT_EQ(s.mStatus, Status::Active);
    EXPECT_EQ(DailyTaskBoard::FSlot(1).mStatus, Status::Start);
    Modules::FDailyTask(DailyTasksType::CompleteOrders, 1);
    EXPECT_EQ(DailyTaskBoard::FSlot(2).mStatus, Status::Collect);
    // The 2 taken over plus 1 gives 3, and the list now has an entry for each of the four cards.
    EXPECT_EQ(mSave.mDailyTasksProgress, (std::vector<int32_t>{0, 0, 3, 0}));
}

TEST_F(DailyTaskBoardTest, ShortOrDamagedBoardListsAreRepairedNotOverrun) {
    mSave.mDailyTasksOnBoard = {7};
    mSave.mDailyTasksCollected.clear();
    mSave.mDailyTaskTime = "garbage";
    // No refresh is asked for, so the one that follows has to come from the unreadable time.
    Modules::mRefreshDailyTasks = false;
    EXPECT_TRUE(DailyTaskBoard::FCallStart());  // an unreadable refresh time starts a clean board
    EXPECT_EQ(mSave.mDailyTasksOnBoard.size(), 4u);
    EXPECT_EQ(mSave.mDailyTasksCollected, (std::vector<int32_t>{0, 0, 0, 0}));
    mSave.mDailyTasksOnBoard[1] = 99;  // a task number the content does not have
    // A number past the end is held to the last task, 11; wrapping round would have given 99 % 12
    // = 3.
    EXPECT_EQ(DailyTaskBoard::FSlot(1).mTask, 11);
}

}  // namespace
