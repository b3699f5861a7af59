/*
 * Tests the reminders from the handler that reacts to focus down to the commands handed to
 * systemd. Losing focus schedules one reminder per text and stores the ids in the settings;
 * regaining it cancels the stored ids and empties the list. The scheduler tests replace the real
 * programs, first with a callback that records the arguments and then with small scripts found
 * through PATH. Programs are queued, so a test must flush or destroy the scheduler before it looks
 * at the results.
 */
#include <fstream>

#include "ServicesFixture.h"
#include "platform/notify/ReminderScheduler.h"
#include "services/config/GameConstants_Torvane.h"
#include "telemetry/LocalNotificationHandler_Torvane.h"

namespace {

// Reminder n gets id 1000 + n and a delay of n days in milliseconds, so the third one is 1003 at 3
// x 86400000 = 259200000.
TEST_F(ServicesTest, RemindersAreScheduledOnLeavingAndCancelledOnReturn) {
    StartServices();
    auto* n = LocalNotificationHandler_Torvane::Instance();
    ASSERT_TRUE(n && mBridge);
    n->notificationTexts = {"a", "b", "c"};
    mBridge->mCalls.clear();
    Engine::SetFocus(false);
    // Each id is followed by '#', the last one too, so a further round can simply be appended.
    EXPECT_EQ(Settings::GetString(GameConstants_Torvane::NOTIFICATION_IDS), "1001#1002#1003#");
    std::vector<std::string> scheduled;
    // Cutting at the last space drops the final field of the recorded call, so the comparison
    // covers only id, delay and channel.
    for (const auto& c : mBridge->mCalls)
        if (c.rfind("SetNotification", 0) == 0) scheduled.push_back(c.substr(0, c.rfind(' ')));
    EXPECT_EQ(scheduled, (std::vector<std::string>{"SetNotification 1001 86400000 channel_id",
                                                   "SetNotification 1002 172800000 channel_id",
                                                   "SetNotification 1003 259200000 channel_id"}));
    Engine::SetFocus(false);  // twice without a return: listed twice, each cancelled
    mBridge->mCalls.clear();
    Engine::SetFocus(true);
    int cancels = 0;
    for (const auto& c : mBridge->mCalls) cancels += c.rfind("CancelNotification", 0) == 0;
    // Two departures of three reminders each leave six entries in the list, and repeated ids are
    // not merged.
    EXPECT_EQ(cancels, 6);
    EXPECT_EQ(Settings::GetString(GameConstants_Torvane::NOTIFICATION_IDS), "");

    n->notificationTexts.clear();
    // Seeds the list with an id to show that the early exit leaves existing entries untouched
    // instead of clearing them.
    Settings::SetString(GameConstants_Torvane::NOTIFICATION_IDS, "1001#");
    n->ScheduleNotifications();
    EXPECT_EQ(Settings::GetString(GameConstants_Torvane::NOTIFICATION_IDS), "1001#") << "no texts, nothing scheduled";
}

TEST(SystemdReminders, TextsTravelAsArgumentsNeverThroughAShell) {
    std::vector<std::vector<std::string>> runs;
    // The callback stands in for starting a program and returns 0 for success. It holds a
    // reference to runs, which is therefore declared first and outlives the scheduler.
    SystemdReminderScheduler s([&](const std::vector<std::string>& argv) {
        runs.push_back(argv);
        return 0;
    });
    s.Schedule(1002, 172800000, "Sizzle Street", "--help; rm -rf ~ $(x)");
    s.Flush();
    // Stopping the old timer comes first, because the new one reuses the same unit name. The delay
    // is passed in seconds: 172800000 ms becomes 172800s.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (std::vector<std::string>{"systemctl", "--user", "--quiet", "stop", "sizzle-street-reminder-1002.timer"}));
    // The title and text follow "--", so a text starting with dashes is not read as an option, and
    // each stays one argument with its spaces and symbols intact.
    const std::vector<std::string> want = {"systemd-run", "--user", "--quiet", "--collect",
                                           "--unit=sizzle-street-reminder-1002", "--on-active=172800s",
                                           "--timer-property=AccuracySec=60s", "notify-send", "--app-name=Sizzle Street",
                                           "--", "Sizzle Street", "--help; rm -rf ~ $(x)"};
    EXPECT_EQ(runs[1], want);
    SystemdReminderScheduler off([&](const std::vector<std::string>&) { return 0; }, false);
    runs.clear();
    off.Schedule(1, 1000, "t", "x");
    off.Flush();
    EXPECT_TRUE(runs.empty());
}

// A test or a run nobody watches must never leave timers in the user's session: the desktop's scheduler
// is off until the game turns it on, even where the reminder programs and a session bus are there
// (here: stand-ins that note each call).
TEST(SystemdReminders, TheDesktopSchedulerIsOffUntilTheGameTurnsItOn) {
    namespace fs = std::filesystem;
    // The process id keeps parallel runs apart, and the folder is emptied first so that an old log
    // cannot count as a call.
    const fs::path dir = fs::temp_directory_path() / ("sizzle-reminder-path-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path log = dir / "calls.log";
    for (const char* name : {"systemd-run", "systemctl", "notify-send"}) {
        // Each script appends its own name to the log. The temporary stream closes at the end of
        // the statement, so the script is complete before it can be run.
        std::ofstream(dir / name) << "#!/bin/sh\necho \"$(basename \"$0\")\" >> '" << log.string() << "'\n";
        fs::permissions(dir / name, fs::perms::owner_all);
    }
    // The values are copied because setenv may invalidate what getenv returned. Below, oldBus
    // serves only to tell an unset variable from an empty one.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    const char* oldBus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string savedBus = oldBus ? oldBus : "";
    // The scripts' folder goes first so they are found before real programs, and the old path
    // stays because they call basename.
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);

    ASSERT_FALSE(ReminderScheduler::DesktopEnabled());
    {
        // The block ends the scheduler's life, and its destructor waits for queued programs, so a
        // stray call would already be in the log when it is checked.
        auto off = ReminderScheduler::Desktop();
        EXPECT_FALSE(off->Available());
        off->Schedule(1001, 86400000, "Sizzle Street", "x");
    }
    EXPECT_FALSE(fs::exists(log)) << "a test scheduled a real reminder";
    ReminderScheduler::SetDesktopEnabled(true);
    {
        auto on = ReminderScheduler::Desktop();
        EXPECT_TRUE(on->Available());
        on->Schedule(1001, 86400000, "Sizzle Street", "x");
    }  // the destructor waits for the queued programs
    // The switch is shared by the whole process, so it is turned off again for the tests that
    // follow.
    ReminderScheduler::SetDesktopEnabled(false);
    std::ifstream in(log);
    std::string calls((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(calls.find("systemd-run"), std::string::npos) << calls;

    setenv("PATH", oldPath.c_str(), 1);
    // A variable that was unset before is removed again rather than left empty.
    if (oldBus) setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1); else unsetenv("DBUS_SESSION_BUS_ADDRESS");
    fs::remove_all(dir);
}

}  // namespace
