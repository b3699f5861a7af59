// This app's service settings: ad networks and how they rotate, level-end delays, promo code, share
// texts, rate and share popups, the latest version and what the back key does on the top screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/config/ServiceEnums.h"

// A non-empty promo code setting replaces PromoCode in ServerDataHandler::MapAdSources. If the
// file had no Promo, that step creates one whose isEnabled and PromoCoins stay false and 0.
struct Promo {
    bool isEnabled = false;
    int PromoCoins = 0;
    std::string PromoCode;
};

struct Share {
    std::string FacebookShare;
    std::string WhatsAppShare;
    std::string TwitterShare;
};

struct RatePopUp {
    bool isEnabled = false;
    std::vector<int> levelNumbers;
    std::string message;
    int Coins = 0;
    bool isNotNowButton = false;
};

struct SharePopUp {
    std::vector<int> levelNumbers;
    std::string message;
    int Coins = 0;
};

struct AdsDelay {
    float AdToAdDelay = 0;
    float LevelCompletedDelay = 0;
    float LevelFailedDelay = 0;
};

struct Version {
    std::string armv7;
    std::string x86;
};

// ExitGamePage builds its store link from gamePackage alone; gameLink plays no part there.
struct ExitGame {
    std::string gameLink;
    std::string gamePackage;
};

// An optional member stays empty when the JSON lacks it or holds null, so test it before reading.
struct BaseData {
    ADSHOWINGTYPE InterstitialAdsShowingType = ADSHOWINGTYPE::ROTATIONAL;
    ADSHOWINGTYPE RewardedAdsShowingType = ADSHOWINGTYPE::ROTATIONAL;
    int BackupRotationalInterstitialAdsCount = 0;
    int BackupRotationalRewardedAdsCount = 0;
    std::vector<ADS> MenuAds;
    std::vector<ADS> VideoAds;
    // MapAdSources turns each entry of this list and of InterstitialAds into IRONSOURCE; MenuAds
    // and VideoAds keep their values.
    std::vector<ADS> RewardVideoAds;
    std::vector<ADS> InterstitialAds;
    // The leading :: is needed because the member shares its type's name and would hide it here.
    std::optional<::Promo> Promo;
    std::optional<::Share> Share;
    std::optional<::RatePopUp> RatePopUp;
    std::optional<::SharePopUp> SharePopUp;
    std::optional<::AdsDelay> AdsDelay;
    bool isBannerAdAvailable = false;
    bool isMiniBannerAdAvailable = false;
    bool isAdaptiveBannerAdAvailable = false;
    std::optional<Version> version;
    bool isalterAds = false;
    std::optional<::ExitGame> ExitGame;
    int exitPageAdType = 0;
};
