// The ad mediation service as the game's ad wrapper needs it: start, load and show interstitials,
// show rewarded videos, and the events that come back. Events may arrive on any thread; the wrapper
// hands the ones that change the game to the game thread.
//
// The desktop implementation serves the maker's own house ads; ScriptedAdMediation drives every event
// sequence for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

class AdMediation {
public:
    struct Listener {
        std::function<void()> mRewardedVideoRewarded;  // the video earned its reward
        std::function<void()> mRewardedVideoClosed;
        std::function<void()> mInterstitialReady;
        std::function<void(const std::string&)> mInterstitialLoadFailed;
        std::function<void()> mInterstitialClosed;
    };
    virtual ~AdMediation() = default;

    virtual void SetListener(Listener listener) = 0;
    // The app key is a secret of the account: implementations never log it.
    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void ValidateIntegration() {}
    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void LoadBanner(int /*position*/) {}
    virtual void DisplayBanner() {}
    virtual void HideBanner() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
};
