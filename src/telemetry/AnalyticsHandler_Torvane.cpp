/*
 * Sends a reached-page report down two independent paths, the social SDK and the attribution
 * service. The enum overloads turn the page into its name and join the text overloads, so both
 * forms produce the same events.
 */
#include "telemetry/AnalyticsHandler_Torvane.h"

#include "telemetry/AppsFlyerHandler.h"

// These texts become event names, so changing one changes what is reported. The return after the
// switch covers a value outside the enum.
std::string AnalyticsHandler_Torvane::PageName(Page page) {
    switch (page) {
        case Page::Menu_Page: return "Menu_Page";
        case Page::Game_Page: return "Game_Page";
        case Page::LC_page: return "LC_page";
        case Page::LF_page: return "LF_page";
        case Page::Pause_To_Home: return "Pause_To_Home";
        case Page::Revive_Clicked: return "Revive_Clicked";
        case Page::Revive_Success: return "Revive_Success";
        case Page::TorvaneAd_Clicked: return "TorvaneAd_Clicked";
        case Page::Level_Completed: return "Level_Completed";
        case Page::Level_Failed: return "Level_Failed";
        case Page::None: return "None";
    }
    return "None";
}

void AnalyticsHandler_Torvane::SetReachedPage(Page page) { SetReachedPage(PageName(page)); }

void AnalyticsHandler_Torvane::SetReachedPage(const std::string& page) {
    ToSocial(AppEvent{page, 1, {}});
    // A report without a level carries this fixed text as its value.
    ToAttribution(page, "Torvane");
}

void AnalyticsHandler_Torvane::SetReachedPage(Page page, int levelNo) { SetReachedPage(PageName(page), levelNo); }

void AnalyticsHandler_Torvane::SetReachedPage(const std::string& page, int levelNo) {
    // The parameter is named after the page: LF_page at level 7 sends {LF_page: 7}, and "7" as
    // text to attribution.
    ToSocial(AppEvent{page, 1, {{page, levelNo}}});
    ToAttribution(page, std::to_string(levelNo));
}

void AnalyticsHandler_Torvane::ToSocial(const AppEvent& event) {
    // Both hooks are tested first because calling an empty std::function throws.
    if (!sLogAppEvent || !sSocialSdkStarted || !sSocialSdkStarted()) return;
    sLogAppEvent(event);
}

void AnalyticsHandler_Torvane::ToAttribution(const std::string& name, const std::string& value) {
    if (AppsFlyerHandler* a = AppsFlyerHandler::Instance()) a->TrackEvent(name, {{name, value}});
}
