// Test double of the mediation service: availability is set by the test, calls are counted, and the
// Fire* methods send events as the service would.
#pragma once

#include <string>

#include "platform/ads/AdMediation.h"

// Leaves a test in control of both directions: calls from the game only raise counters or set
// members, and no event follows by itself. The test sets an availability flag or calls a Fire
// method, which runs the stored listener at once on the calling thread.
class ScriptedAdMediation : public AdMediation {
public:
    Listener mListener;
    bool mInterstitialReady = false;
    bool mRewardedAvailable = false;
    int mInits = 0, mLoads = 0, mInterstitialShows = 0, mRewardedShows = 0;
    std::string mAppKey;

    void SetListener(Listener l) override { mListener = std::move(l); }
    // The ad units are ignored, and a repeated call replaces the key while mInits counts on.
    void Init(const std::string& appKey, const std::vector<std::string>&) override {
        ++mInits;
        mAppKey = appKey;
    }
    bool IsInterstitialReady() override { return mInterstitialReady; }
    void LoadInterstitial() override { ++mLoads; }
    void ShowInterstitial() override {
        ++mInterstitialShows;
        // Showing uses up the ready ad; the closed event does not follow until
        // FireInterstitialClosed is called.
        mInterstitialReady = false;
    }
    bool IsRewardedVideoAvailable() override { return mRewardedAvailable; }
    void ShowRewardedVideo() override { ++mRewardedShows; }

    void FireInterstitialReady() {
        // Set before the listener runs, so a handler that asks IsInterstitialReady already gets
        // true.
        mInterstitialReady = true;
        if (mListener.mInterstitialReady) mListener.mInterstitialReady();
    }
    void FireInterstitialFailed(const std::string& why) {
        if (mListener.mInterstitialLoadFailed) mListener.mInterstitialLoadFailed(why);
    }
    void FireInterstitialClosed() {
        if (mListener.mInterstitialClosed) mListener.mInterstitialClosed();
    }
    void FireRewarded() {
        if (mListener.mRewardedVideoRewarded) mListener.mRewardedVideoRewarded();
    }
    void FireRewardedClosed() {
        if (mListener.mRewardedVideoClosed) mListener.mRewardedVideoClosed();
    }
};
