// The desktop's ad network: the maker's own house ads. They show the promotion's downloaded creatives
// (its clip, the menu ad's picture, the more-games banners) when any are on disk, and the packaged
// creatives of content/house_ads.json otherwise. An interstitial is a card promoting another of the maker's games that can be
// closed after kInterstitialLockSeconds; a rewarded "video" is an animated promotion with a countdown of
// kVideoSeconds that earns its reward only when watched to the end. Closing it early reports the close
// without the reward. Both count real time, so a paused game still plays them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/ads/AdMediation.h"

struct PixelBuffer;

struct HouseAdCreative {
    std::string mName;
    std::string mPackage;               // store package id the card's button opens
    std::string mTagline;
    std::string mIcon;                  // one emoji
    std::vector<std::string> mPictures; // emoji that play in the promotion
    Color mColor{255, 160, 50, 255};
    // A promotion creative brings its own media instead of the emoji: a clip, or a checked picture.
    std::string mVideo;
    std::shared_ptr<const PixelBuffer> mPicture, mIconPicture;
};

// The creatives of a house_ads.json text, read as strictly as the other content files: a syntax error,
// a field of the wrong kind, an unknown field or a colour channel outside 0..255 throws ContentError
// naming `file`, the entry and the field. A creative without a name or an icon is left out.
std::vector<HouseAdCreative> ParseHouseAdCreatives(const std::string& text, const std::string& file);
// Reads the creatives; an unreadable or bad file gives none (and one log line). The start-up checks the
// packaged file first (ParseHouseAdCreatives), so a bad one stops the game there instead.
std::vector<HouseAdCreative> LoadHouseAdCreatives(const std::string& path);
inline constexpr const char* kHouseAdsFile = "house_ads.json";
// The start-up's check of <contentDir>/house_ads.json: false with the one line to show when the file
// cannot be read or is bad.
bool CheckHouseAdsFile(const std::string& contentDir, std::string& error);

class HouseAdPlayer;

class HouseAds : public AdMediation {
public:
    static constexpr float kInterstitialLockSeconds = 5.0f;
    static constexpr float kVideoSeconds = 15.0f;

    // Creatives from the packaged file unless given.
    explicit HouseAds(std::vector<HouseAdCreative> creatives = {});
    ~HouseAds() override;

    void SetListener(Listener listener) override { mListener = std::move(listener); }
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    bool IsInterstitialReady() override { return mInterstitialReady; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;

    HouseAdPlayer* Player() const;
    const Listener& Events() const { return mListener; }
    void SetInterstitialReady(bool ready) { mInterstitialReady = ready; }
    const std::vector<HouseAdCreative>& Creatives() const { return mCreatives; }
    // What an ad shows now: the promotion's creatives when it has any, else the packaged ones.
    const std::vector<HouseAdCreative>& Offered();
    // The promotion's creatives; the files on disk when unset (a preview sets samples).
    std::function<std::vector<HouseAdCreative>()> mPromotion;

private:
    HouseAdPlayer* EnsurePlayer();
    Listener mListener;
    std::vector<HouseAdCreative> mCreatives;
    std::vector<HouseAdCreative> mOffered;
    bool mInterstitialReady = false;
    Ref<SceneObject> mPlayerObject;
};
