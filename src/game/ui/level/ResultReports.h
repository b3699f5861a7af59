// What the level and its result pages tell the service layer: the reached-page names for analytics,
// the interstitial preload at level start and the level-end interstitials. No-ops until the service
// layer installs its handlers.
#pragma once

#include <functional>
#include <string>

struct ResultReports {
    static inline std::function<void(const std::string&)> mSetReachedPage;
    static inline std::function<void()> mShowLevelCompletedInterstitialAd;
    static inline std::function<void()> mShowLevelFailedInterstitialAd;
    static inline std::function<void()> mRequestInterstitial;

    static void RequestInterstitial() {
        if (mRequestInterstitial) mRequestInterstitial();
    }

    static void SetReachedPage(const std::string& name) {
        if (mSetReachedPage) mSetReachedPage(name);
    }
    static void ShowLevelCompletedInterstitialAd() {
        if (mShowLevelCompletedInterstitialAd) mShowLevelCompletedInterstitialAd();
    }
    static void ShowLevelFailedInterstitialAd() {
        if (mShowLevelFailedInterstitialAd) mShowLevelFailedInterstitialAd();
    }
    // "level_completed_4_2" for the second sub-level of the fourth level (both 0-based here).
    static std::string PageName(const char* prefix, int levelNo, int subLevelNo) {
        return prefix + std::to_string(levelNo + 1) + "_" + std::to_string(subLevelNo + 1);
    }
};
