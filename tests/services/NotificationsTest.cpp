/*
 * Follows reminders from the moment the game loses focus until it returns, and checks the commands
 * used to schedule them under systemd. Leaving schedules one reminder for each text and adds its
 * id to a setting; returning cancels the listed ids and empties that setting.
 */
#include "ServicesFixture.h"
#include "platform/notify/ReminderScheduler.h"
#include "services/config/GameConstants_Torvane.h"
#include "telemetry/LocalNotificationHandler_Torvane.h"

namespace {

TEST_F(ServicesTest, RemindersAreScheduledOnLeavingAndCancelledOnReturn) {
    StartServices();
    auto* n = LocalNotificationHandler_Torvane::Instance();
    ASSERT_TRUE(n && mBridge);
    // Three texts give ids 1001 to 1003 at one, two and three days: 86400000 ms is one day.
    n->notificationTexts = {"a", "b", "c"};
    mBridge->mCalls.clear();
    Engine::SetFocus(false);
    EXPECT_EQ(Settings::GetString(GameConstants_Torvane::NOTIFICATION_IDS), "1001#1002#1003#");
    // Each recorded call is cut at its last space, so id, delay and channel are compared and the
    // final word is not.
    std::vector<std::string> scheduled;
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
    // Two departures list three ids each, and a repeated id is cancelled again, which makes six.
    EXPECT_EQ(cancels, 6);
    EXPECT_EQ(Settings::GetString(GameConstants_Torvane::NOTIFICATION_IDS), "");

    n->notificationTexts.clear();
    // An id left from before must stay listed, or that reminder could no longer be cancelled.
    Settings::SetString(GameConstants_Torvane::NOTIFICATION_IDS, "1001#");
    n->ScheduleNotifications();
    EXPECT_EQ(Settings::GetString(GameConstants_Torvane::NOTIFICATION_IDS), "1001#") << "no texts, nothing scheduled";
}

// The old timer of the same id is stopped before the new one is created, because both use the same
// unit name. The delay is turned from 172800000 ms into 172800 s. The "--" ends the options of
// notify-send, so a text that starts with --help is still shown as text, and its shell characters
// stay inside one argument.
TEST(SystemdReminders, TextsTravelAsArgumentsNeverThroughAShell) {
    std::vector<std::vector<std::string>> runs;
    SystemdReminderScheduler s([&](const std::vector<std::string>& argv) {
        runs.push_back(argv);
        return 0;
    });
    s.Schedule(1002, 172800000, "Sizzle Street", "--help; rm -rf ~ $(x)");
    s.Flush();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (std::vector<std::string>{"systemctl", "--user", "--quiet", "stop", "sizzle-street-reminder-1002.timer"}));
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

}  // namespace
