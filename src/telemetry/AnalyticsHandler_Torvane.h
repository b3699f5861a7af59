// The one fan-out of reached-page reports: each report goes to the social network's app events (when
// that SDK is started) and to the attribution service. Reports are fire-and-forget; nothing here waits.
//
//   if (auto* a = AnalyticsHandler_Torvane::Instance()) a->SetReachedPage(AnalyticsHandler_Torvane::Page::LF_page);
//   a->SetReachedPage("level_failed_3_2");
#pragma once

#include <functional>
#include <string>

#include "engine/Singleton.h"
#include "telemetry/AppEvent.h"

class AnalyticsHandler_Torvane : public Singleton<AnalyticsHandler_Torvane> {
public:
    // Values are reported by name; the numbers are fixed.
    enum class Page {
        Menu_Page = 0,
        Game_Page = 1,
        LC_page = 2,
        LF_page = 3,
        Pause_To_Home = 4,
        Revive_Clicked = 5,
        Revive_Success = 6,
        TorvaneAd_Clicked = 7,
        Level_Completed = 8,
        Level_Failed = 9,
        None = 10,
    };
    static std::string PageName(Page page);

    // The social network's half, set by the social layer: whether its SDK is started, and how an app
    // event reaches it. Unset: that half is skipped.
    static inline std::function<bool()> sSocialSdkStarted;
    static inline std::function<void(const AppEvent&)> sLogAppEvent;

    void SetReachedPage(Page page);
    void SetReachedPage(const std::string& page);
    void SetReachedPage(Page page, int levelNo);
    void SetReachedPage(const std::string& page, int levelNo);

private:
    void ToSocial(const AppEvent& event);
    void ToAttribution(const std::string& name, const std::string& value);
};
