// What the level and its result pages tell the service layer: the reached-page names for analytics,
// the interstitial preload at level start, the level-end and pause-to-home interstitials and the first
// completion of a level. No-ops until the service
// layer installs its handlers.
#pragma once

#include <functional>
#include <string>

struct ResultReports {
    static inline std::function<void(const std::string&)> mSetReachedPage;
    static inline std::function<void()> mShowLevelCompletedInterstitialAd;
    static inline std::function<void()> mShowLevelFailedInterstitialAd;
    static inline std::function<void()> mRequestInterstitial;
    static inline std::function<void()> mShowPauseToHomeInterstitialAd;
    // A level counted as completed for the first time (1-based): the offers made at set levels, such as
    // rating and sharing the game.
    static inline std::function<void(int)> mLevelCompletedFirstTime;

    static void RequestInterstitial() {
        if (mRequestInterstitial) mRequestInterstitial();
    }

    static void SetReachedPage(const std::string& name) {
        if (mSetReachedPage) mSetReachedPage(name);
    }
    static void ShowLevelCompletedInterstitialAd() {
        if (mShowLevelCompletedInterstitialAd) mShowLevelCompletedInterstitialAd();
    }
    static void ShowPauseToHomeInterstitialAd() {
        if (mShowPauseToHomeInterstitialAd) mShowPauseToHomeInterstitialAd();
    }
    static void LevelCompletedFirstTime(int levelNumber) {
        if (mLevelCompletedFirstTime) mLevelCompletedFirstTime(levelNumber);
    }
    static void ShowLevelFailedInterstitialAd() {
        if (mShowLevelFailedInterstitialAd) mShowLevelFailedInterstitialAd();
    }
    // "level_completed_4_2" for the second sub-level of the fourth level (both 0-based here).
    static std::string PageName(const char* prefix, int levelNo, int subLevelNo) {
        return prefix + std::to_string(levelNo + 1) + "_" + std::to_string(subLevelNo + 1);
    }
};
