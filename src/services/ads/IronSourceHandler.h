// Wraps the ad mediation service: starts it, asks it to load and show ads and turns its events into
// calls on PluginManager. Events are handed to the game thread before they touch any state.
//
//   IronSourceHandler::sMakeMediation = [] { return std::make_unique<ScriptedAdMediation>(); };  // tests
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Singleton.h"
#include "platform/ads/AdMediation.h"

class IronSourceHandler : public Singleton<IronSourceHandler> {
public:
    static inline std::function<std::unique_ptr<AdMediation>()> sMakeMediation;
    // The start-up menu ad's "load the game scene" step, run when its interstitial closes.
    static inline std::function<void()> sOnFirstSceneInterstitialClosed;
    static constexpr const char* kAppKeySetting = "ads_app_key";

    std::string App_ID;
    bool isInitialized = false;
    bool isRequested = false;
    bool isRewardAvailable = false;
    std::unique_ptr<AdMediation> mMediation;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;

    void Initialize();
    void RequestInterstitial();
    bool IsInterstitialLoaded();
    void ShowInterstitial();
    void RequestRewardedVideo();
    bool IsRewardedVideoAvailable();
    void ShowRewardedVideo();
    void ShowBanner(bool isShow, int position);

    // The events, on the game thread.
    void OnRewardedVideoRewarded();
    void OnRewardedVideoClosed();
    void OnInterstitialReady();
    void OnInterstitialLoadFailed(const std::string& description);
    void OnInterstitialClosed();

private:
    bool InFirstScene() const;
    Sequence FRequestInterstitial();
    Sequence FRequestRewardedVideo();
};
