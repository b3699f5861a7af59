// Daily reminders: scheduled when the player leaves the game (one a day for as many days as there are
// texts), cancelled when the player comes back. The ids are kept under "NotificationIds" ("1001#1002#")
// so a restart still cancels what the last run scheduled.
#pragma once

#include <string>
#include <vector>

#include "engine/Singleton.h"

class LocalNotificationHandler_Torvane : public Singleton<LocalNotificationHandler_Torvane> {
public:
    std::vector<std::string> notificationTexts;
    std::string notificationString;
    int notificationId = 0;

    void OnCreate() override;
    void OnFocus(bool hasFocus) override;

    void ScheduleNotifications();
    void CancelNotifications();
};
