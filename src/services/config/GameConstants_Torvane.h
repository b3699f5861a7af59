// Keys and fixed names of the service layer.
#pragma once

#include <string>

struct GameConstants_Torvane {
    // The service flags file: the data folder followed by "/GameData.dat".
    static std::string LocalGameDataPath();
    static constexpr const char* MENUAD_DOWNLOADED = "last_download_time";
    static constexpr const char* GifAD_DOWNLOADED = "gif_last_download_time";
    static constexpr const char* INSTALLCOUNT_INCREASE = "CountIncreasedOnInstall";
    static constexpr const char* TorvaneAd = "torvane_ad";
    static constexpr const char* TorvaneGifAd = "torvane_gif_ad";
    static constexpr const char* PreviousAdPkg = "previous_pkg";
    static constexpr const char* PreviousGifAdPkg = "previous_gif_pkg";
    static constexpr const char* NOTIFICATION_IDS = "NotificationIds";
    // The time service on the web host; "" when no web host is configured.
    static std::string DATE_TIME_URL();
    static constexpr const char* LANGUAGE_INDEX = "LanguageIndex";
    static constexpr const char* RATED = "RATED";
};
