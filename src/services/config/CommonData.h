// The cross-promotion record: the start-up menu ad, the exit page, the more-games target, the mini
// more-games set and the video ad. Plain data; ServerDataHandler holds the one in force.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Torvane {
    std::string Landscape_Link;
    std::string Portrait_Link;
    std::string PackageName;
};

struct MenuAd {
    std::vector<std::string> excludeMenuAds;
    std::optional<Torvane> TorvaneAd;
};

struct ExitPage {
    std::string Landscape_Link;
    std::string Portrait_Link;
};

struct MiniMoreGames {
    bool isEnabled = false;
    std::string folderLocation;
    std::vector<std::string> miniGamesPkg;
    int version = 0;
};

struct GifAd {
    std::string gameGifLink;
    std::string gamePackage;
    std::string gameName;
};

struct CommonData {
    std::optional<::MenuAd> MenuAd;
    std::optional<::ExitPage> ExitPage;
    std::string MoreGames;
    std::optional<::MiniMoreGames> MiniMoreGames;
    std::optional<::GifAd> GifAd;
};
