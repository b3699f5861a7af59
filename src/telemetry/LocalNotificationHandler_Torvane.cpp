/*
 * Schedules reminders when the game loses focus and cancels them when it regains it. The two
 * halves share the stored id list: scheduling appends to it, and cancelling walks through it and
 * empties it. Without the native bridge a focus change does nothing.
 */
#include "telemetry/LocalNotificationHandler_Torvane.h"

#include <charconv>

#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "platform/Settings.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"
#include "services/config/GameConstants_Torvane.h"

namespace {
bool BridgeReady() {
    const TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    return lib && lib->nativeFunctionalities;
}
}  // namespace

void LocalNotificationHandler_Torvane::OnCreate() {
    Singleton<LocalNotificationHandler_Torvane>::OnCreate();
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
    // Texts set beforehand are kept; these are only the fallback.
    if (notificationTexts.empty())
        notificationTexts = {"Your customers are lining up! Come back and fire up the grill.",
                             "Fresh energy is waiting. Time to cook something tasty!",
                             "The kitchen misses you. Serve a few orders today!"};
}

void LocalNotificationHandler_Torvane::OnFocus(bool hasFocus) {
    if (!BridgeReady()) return;
    if (hasFocus) CancelNotifications();
    else ScheduleNotifications();
}

void LocalNotificationHandler_Torvane::ScheduleNotifications() {
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    if (!lib || !lib->nativeFunctionalities || notificationTexts.empty()) return;
    // Ids are only worth keeping for reminders that were really handed to the platform.
    if (!lib->nativeFunctionalities->notificationsAvailable()) return;
    // Starts from the stored list, so ids that were not cancelled yet stay in it.
    notificationString = Settings::GetString(GameConstants_Torvane::NOTIFICATION_IDS);
    for (int i = 1; i <= static_cast<int>(notificationTexts.size()); ++i) {
        // i gives both the id and the day: i = 2 means id 1002 after 172800000 ms, two days.
        notificationId = 1000 + i;
        notificationString += std::to_string(notificationId) + "#";
        // Saved before the reminder is handed over, so a game ended in mid-loop still knows the
        // id.
        Settings::SetString(GameConstants_Torvane::NOTIFICATION_IDS, notificationString);
        const auto& text = notificationTexts[static_cast<size_t>(Random::Range(0, static_cast<int>(notificationTexts.size())))];
        // Multiplied in 64 bits: 25 days in milliseconds no longer fit an int.
        lib->SetLocalNotification(notificationId, static_cast<int64_t>(i) * 86400000LL, text);
    }
}

void LocalNotificationHandler_Torvane::CancelNotifications() {
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    notificationString = Settings::GetString(GameConstants_Torvane::NOTIFICATION_IDS);
    size_t start = 0;
    while (start < notificationString.size()) {
        // For "1001#1002#" the pieces are 0 to 4 and 5 to 9; start then reaches 10, the size, and
        // the loop ends.
        size_t end = notificationString.find('#', start);
        if (end == std::string::npos) end = notificationString.size();
        int id = 0;
        const char* b = notificationString.data() + start;
        const char* e = notificationString.data() + end;
        auto [ptr, ec] = std::from_chars(b, e, id);
        // The whole piece must be a positive number that fits an int. An empty or damaged piece is
        // skipped and the rest still handled.
        if (ec == std::errc() && ptr == e && id > 0 && lib) lib->CancelNotification(id);
        start = end + 1;
    }
    // Emptied so that the next schedule does not append to ids already dealt with.
    Settings::SetString(GameConstants_Torvane::NOTIFICATION_IDS, "");
    notificationString.clear();
}
