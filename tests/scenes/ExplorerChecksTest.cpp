// The explorer's checks: each kind of fault a step can leave behind is reported, and a sound step is not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "platform/AppInfo.h"
#include "scenes/Explorer.h"

namespace {

// Feeds ExplorerChecks one deliberate change at a time and compares the text AfterStep returns
// with what that change should produce, an empty string meaning a sound step. The fixture owns the
// save the game modules are bound to, a scratch data folder and a fake clock, so a case can alter
// the game's state, the file on disk or the date. The table test rebuilds all of that for each
// row, takes one sound step as a baseline, applies the change and checks again. The last test
// repeats the check with nothing changing until the checks complain.
class ExplorerChecksTest : public ::testing::Test {
public:
    void SetUp() override {
        Engine::Reset();
        Modules::ResetState();
        mSave = SaveData{};
        // The starting values leave room to go down without going negative: a paid tier drops from
        // 1 to 0 and a count from 4 to 3, so those rows test a value going back, not one below
        // zero.
        mSave.mPowerUpsAvailable.assign(size_t(Modules::mTotalPowerUps), 3);
        mSave.mAchievements.assign(size_t(Modules::mTotalAchievements), 1);
        mSave.mAchievementsCollectedData.assign(size_t(Modules::mTotalAchievements), 4);
        mSave.mTotalCoins = 100;
        mSave.mLockersOpened = 1;
        Modules::BindSaveData(&mSave);
        // The process id keeps test processes running side by side out of each other's folder.
        mDir = std::filesystem::temp_directory_path() / ("sizzle-explorer-checks-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);
        // The folder must exist before WriteSave runs, because an ofstream creates a file but not
        // its directories.
        std::filesystem::create_directories(mDir);
        AppInfo::SetDataPath(mDir.string());
        // The date is fixed because an expected report below spells out 2026-12-23.
        Clock::SetFake(Clock::FromLocal({2026, 12, 23, 11, 0, 0}));
    }
    // Also called by hand between table rows, so a save file written by one row is gone before the
    // next.
    void TearDown() override {
        Clock::ClearFake();
        Modules::ResetState();
        AppInfo::SetDataPath("");
        std::filesystem::remove_all(mDir);
    }
    void WriteSave(const SaveData& s) {
        const auto bytes = SerializeSaveData(s);
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the next check reads a complete file.
        std::ofstream(AppInfo::SaveDataPath(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::filesystem::path mDir;
    SaveData mSave;
};

TEST_F(ExplorerChecksTest, EachFaultIsReportedAndASoundStepIsNot) {
    struct Case {
        const char* mName;
        // Runs between a first, sound step and the step that must (or must not) be reported.
        std::function<void(SaveData&, ExplorerChecks&, ExplorerChecksTest&)> mBreak;
        const char* mReport;  // nullptr: the step is sound
        // Handed to the final AfterStep; rows that leave it out are checked as ordinary steps.
        bool mAfterFocusLoss = false;
    };
    const Case cases[] = {
        {"nothing changed", [](SaveData&, ExplorerChecks&, ExplorerChecksTest&) {}, nullptr},
        {"coins below zero", [](SaveData& s, ExplorerChecks&, ExplorerChecksTest&) { s.mTotalCoins = -1; }, "coins below zero"},
        {"diamonds below zero", [](SaveData& s, ExplorerChecks&, ExplorerChecksTest&) { s.mTotalDiamonds = -5; }, "diamonds below zero"},
        {"energy below zero", [](SaveData& s, ExplorerChecks&, ExplorerChecksTest&) { s.mTotalEnergy = -1; }, "energy below zero"},
        {"power-up stock below zero", [](SaveData& s, ExplorerChecks&, ExplorerChecksTest&) { s.mPowerUpsAvailable[2] = -1; },
         "power-up 2 stock below zero"},
        {"an achievement paid again", [](SaveData& s, ExplorerChecks&, ExplorerChecksTest&) { s.mAchievements[4] -= 1; },
         "achievement 4's paid tier went back"},
        {"an achievement's count given back", [](SaveData& s, ExplorerChecks&, ExplorerChecksTest&) { s.mAchievementsCollectedData[4] -= 1; },
         nullptr},
        {"a locker closed again", [](SaveData& s, ExplorerChecks&, ExplorerChecksTest&) { s.mLockersOpened -= 1; }, "lockers went back"},
        {"more lockers than restaurants", [](SaveData& s, ExplorerChecks&, ExplorerChecksTest&) { s.mLockersOpened = 9; }, "more lockers"},
        {"a ticket collected twice", [](SaveData& s, ExplorerChecks&, ExplorerChecksTest&) { s.mTicketCollectedLevels = {"3", "4", "3"}; },
         "ticket of level 3 was collected twice"},
        {"the bonus paid twice on one date",
         [](SaveData& s, ExplorerChecks& c, ExplorerChecksTest&) {
             // The first payment is checked on its own and must pass, so the report can only come
             // from the second. The stamps are plain labels without a date; the day in the
             // expected report matches the fake clock.
             s.mDailyBonusDay += 1;
             s.mDailyBonusCollectedTime = "first";
             EXPECT_EQ(c.AfterStep(false), "");
             s.mDailyBonusDay += 1;
             s.mDailyBonusCollectedTime = "second";
         },
         "the day's bonus was paid twice on 2026-12-23"},
        {"the bonus on the next date",
         [](SaveData& s, ExplorerChecks& c, ExplorerChecksTest&) {
             s.mDailyBonusDay += 1;
             s.mDailyBonusCollectedTime = "first";
             EXPECT_EQ(c.AfterStep(false), "");
             // Moves 11:00 on the 23rd to 11:00 on the 24th, which makes the second payment the
             // first of its date.
             Clock::Advance(std::chrono::hours(24));
             s.mDailyBonusDay += 1;
             s.mDailyBonusCollectedTime = "second";
         },
         nullptr},
        {"the bonus given back and taken again on its date",
         [](SaveData& s, ExplorerChecks& c, ExplorerChecksTest&) {
             // The day counter runs d, d+1, d, d+1 with a check after each change, so the checks
             // see the grant being taken back. Only one payment stands on this date at the end.
             const int day = s.mDailyBonusDay;
             s.mDailyBonusCollectedTime = "yesterday";
             EXPECT_EQ(c.AfterStep(false), "");
             s.mDailyBonusDay += 1;
             s.mDailyBonusCollectedTime = "first";
             EXPECT_EQ(c.AfterStep(false), "");
             s.mDailyBonusDay = day;  // back to the grant before
             s.mDailyBonusCollectedTime = "yesterday";
             EXPECT_EQ(c.AfterStep(false), "");
             s.mDailyBonusDay += 1;
             s.mDailyBonusCollectedTime = "second";
         },
         nullptr},
        {"the bonus again after the clock went back",
         [](SaveData& s, ExplorerChecks& c, ExplorerChecksTest&) {
             s.mDailyBonusDay += 1;
             s.mDailyBonusCollectedTime = "first";
             EXPECT_EQ(c.AfterStep(false), "");
             // The fake clock itself stays put. This call is the only difference from the row
             // where the bonus is paid twice and reported.
             c.ClockMovedBack();
             s.mDailyBonusDay += 1;
             s.mDailyBonusCollectedTime = "second";
         },
         nullptr},
        {"a save that does not read back",
         [](SaveData&, ExplorerChecks&, ExplorerChecksTest&) { std::ofstream(AppInfo::SaveDataPath()) << "not a save"; },
         "the save on disk does not read back"},
        {"a save written on focus loss that lacks the coins",
         [](SaveData& s, ExplorerChecks&, ExplorerChecksTest& t) {
             // Copied before the coins are added, so the file holds 100 while the game holds 140.
             SaveData old = s;
             s.mTotalCoins += 40;
             t.WriteSave(old);
         },
         "the save written on focus loss holds", true},
        {"the same save, read before any focus loss",
         [](SaveData& s, ExplorerChecks&, ExplorerChecksTest& t) {
             // The same 100 against 140 as the row above, but without the focus-loss flag a file
             // that lags behind the game is acceptable.
             SaveData old = s;
             s.mTotalCoins += 40;
             t.WriteSave(old);
         },
         nullptr},
        {"a save written on focus loss that holds it all",
         [](SaveData& s, ExplorerChecks&, ExplorerChecksTest& t) { t.WriteSave(s); }, nullptr, true},
        // The frames between the focus loss and the step's check may change what the game holds (energy
        // refilled on the map) or write the file again: the file must hold what the game held when it wrote.
        {"energy refilled after the save was written on focus loss",
         [](SaveData& s, ExplorerChecks& c, ExplorerChecksTest& t) {
             // Order matters: the file matches the game when FocusLost is called, and only then
             // does the energy rise. The file ends up one energy short and is still sound.
             t.WriteSave(s);
             c.FocusLost();
             s.mTotalEnergy += 1;
         },
         nullptr, true},
        {"the save written again after the focus loss, by a level's result",
         [](SaveData& s, ExplorerChecks& c, ExplorerChecksTest& t) {
             t.WriteSave(s);
             c.FocusLost();
             // The file now holds 120 coins against the 100 held at the focus loss, so a newer
             // save must not be judged by the older moment.
             s.mTotalCoins += 20;
             t.WriteSave(s);
         },
         nullptr, true},
        {"a focus loss whose save missed what the game held then",
         [](SaveData& s, ExplorerChecks& c, ExplorerChecksTest& t) {
             // Here the file is already two tickets short when FocusLost is called, so noting the
             // moment does not excuse it.
             SaveData old = s;
             s.mTotalTickets += 2;
             t.WriteSave(old);
             c.FocusLost();
         },
         "the save written on focus loss holds", true},
        {"an error line in the log", [](SaveData&, ExplorerChecks&, ExplorerChecksTest&) { Log::Error("station: no plate %d", 3); },
         "error in the log: station: no plate 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        // GoogleTest runs SetUp once per test, not per row. Tearing down first undoes the previous
        // setup, and the last row's setup is left to GoogleTest's own TearDown.
        TearDown();
        SetUp();
        SaveData& s = Modules::Save();
        ExplorerChecks checks;
        checks.Begin();
        // Gives the checks a sound state to compare with, since faults such as a tier going back
        // show only against an earlier step.
        ASSERT_EQ(checks.AfterStep(false), "");
        c.mBreak(s, checks, *this);
        const std::string report = checks.AfterStep(c.mAfterFocusLoss);
        checks.End();
        if (c.mReport) {
            // Matches a part of the report, so rows need to quote only its telling words.
            EXPECT_NE(report.find(c.mReport), std::string::npos) << report;
        } else {
            // The whole report must be empty, so an unrelated complaint fails a sound row too.
            EXPECT_EQ(report, "");
        }
    }
}

// A screen that nothing changes is reported once it has stood for the whole allowance of steps.
TEST_F(ExplorerChecksTest, AScreenThatNeverChangesIsReported) {
    ExplorerChecks checks;
    std::string report;
    int steps = 0;
    // The cap ends the loop if no report ever comes; the report is then still empty and the search
    // below fails.
    while (report.empty() && steps < 10000) {
        report = checks.AfterStep(false);
        ++steps;
    }
    EXPECT_NE(report.find("nothing changes the screen"), std::string::npos) << report;
    // The count includes the call that reported, so the earliest accepted report is on call 101.
    EXPECT_GT(steps, 100);  // a few quiet steps are a player looking, not a dead end
}

}  // namespace
