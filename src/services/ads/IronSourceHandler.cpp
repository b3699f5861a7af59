/*
 * Connects PluginManager to an AdMediation. The mediation is made on the first frame, given its
 * listener and then initialised; until then requests and shows find it null and do nothing, or go
 * to the fallback for a rewarded request. Results travel back by two routes: a request that finds
 * an ad ready records it on PluginManager directly, while an interstitial load answers later
 * through the listener. What an interstitial event does depends on whether the first scene is
 * still active.
 */
#include "services/ads/IronSourceHandler.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "platform/Settings.h"
#include "platform/net/MainThreadQueue.h"
#include "services/ads/HouseAds.h"
#include "services/bridge/MainThread.h"
#include "services/bridge/PluginManager.h"

namespace {
bool Online() {
    const PluginManager* p = PluginManager::Instance();
    return p && p->isInternetAvailable;
}

// Events may come from the service's own threads; state changes only on the game thread.
std::function<void()> OnGameThread(Ref<IronSourceHandler> self, void (IronSourceHandler::*event)()) {
    // The Ref is resolved only when the queued call runs, so an event that arrives after the
    // handler is gone is dropped.
    return [self, event] {
        MainThreadQueue::Call([self, event] {
            if (IronSourceHandler* h = self.Get()) (h->*event)();
        });
    };
}
}  // namespace

void IronSourceHandler::OnCreate() {
    Singleton<IronSourceHandler>::OnCreate();
    // The base call can leave this component destroyed, and such a component must not mark its
    // object as persistent.
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
    App_ID = Settings::GetString(kAppKeySetting);
}

void IronSourceHandler::OnFirstFrame() {
    // A replacement factory has to be set before this frame, because it is consulted only here.
    mMediation = sMakeMediation ? sMakeMediation() : std::make_unique<HouseAds>();
    Ref<IronSourceHandler> self(this);
    AdMediation::Listener l;
    l.mRewardedVideoRewarded = OnGameThread(self, &IronSourceHandler::OnRewardedVideoRewarded);
    l.mRewardedVideoClosed = OnGameThread(self, &IronSourceHandler::OnRewardedVideoClosed);
    l.mInterstitialReady = OnGameThread(self, &IronSourceHandler::OnInterstitialReady);
    l.mInterstitialClosed = OnGameThread(self, &IronSourceHandler::OnInterstitialClosed);
    l.mInterstitialLoadFailed = [self](const std::string& why) {
        MainThreadQueue::Call([self, why] {
            if (IronSourceHandler* h = self.Get()) h->OnInterstitialLoadFailed(why);
        });
    };
    // The listener goes in before Initialize, so an event raised during Init already has somewhere
    // to go.
    mMediation->SetListener(std::move(l));
    Initialize();
}

void IronSourceHandler::OnFocus(bool hasFocus) {
    // Focus can change before the first frame, when there is no mediation yet. Losing focus is
    // passed on as a pause, gaining it as a resume.
    if (mMediation) mMediation->OnApplicationPause(!hasFocus);
}

void IronSourceHandler::Initialize() {
    if (!mMediation) return;
    mMediation->Init(App_ID, {"rewardedvideo", "interstitial", "banner"});
    mMediation->ValidateIntegration();
    isInitialized = true;
}

bool IronSourceHandler::InFirstScene() const {
    const PluginManager* p = PluginManager::Instance();
    return p && !p->mFirstSceneName.empty() && SceneManager::ActiveSceneName() == p->mFirstSceneName;
}

void IronSourceHandler::RequestInterstitial() { StartSequence(FRequestInterstitial()); }

Sequence IronSourceHandler::FRequestInterstitial() {
    // The conditions are read after the frame's wait, so they reflect the state at that moment and
    // not at the time of the request.
    co_await NextFrame();
    if (!Online() || !mMediation) co_return;
    if (mMediation->IsInterstitialReady()) {
        Log::Info("Ironsource interstial loaded");
        if (auto* p = PluginManager::Instance()) p->LoadedAd = ADS::IRONSOURCE;
    } else {
        mMediation->LoadInterstitial();
    }
}

bool IronSourceHandler::IsInterstitialLoaded() { return mMediation && mMediation->IsInterstitialReady(); }

void IronSourceHandler::ShowInterstitial() {
    if (mMediation) mMediation->ShowInterstitial();
}

void IronSourceHandler::RequestRewardedVideo() { StartSequence(FRequestRewardedVideo()); }

Sequence IronSourceHandler::FRequestRewardedVideo() {
    co_await NextFrame();
    PluginManager* p = PluginManager::Instance();
    if (!p) co_return;
    if (mMediation && mMediation->IsRewardedVideoAvailable()) {
        Log::Info("Ironsource Rewarded Ad Loaded");
        p->LoadedRewardedAd = ADS::IRONSOURCE;
    } else {
        // Unlike the interstitial, a missing rewarded video starts no load here; the fallback is
        // told at once.
        p->OnRewardedLoadFailedFallback();
    }
}

bool IronSourceHandler::IsRewardedVideoAvailable() { return mMediation && mMediation->IsRewardedVideoAvailable(); }

void IronSourceHandler::ShowRewardedVideo() {
    if (mMediation) mMediation->ShowRewardedVideo();
}

void IronSourceHandler::ShowBanner(bool isShow, int position) {
    if (!mMediation) return;
    if (isShow) {
        // The first show loads the banner and later ones only display it, so position counts on
        // the first call alone. Hiding before any show does nothing.
        if (isRequested) mMediation->DisplayBanner();
        else {
            mMediation->LoadBanner(position);
            isRequested = true;
        }
    } else if (isRequested) {
        mMediation->HideBanner();
    }
}

void IronSourceHandler::OnRewardedVideoRewarded() { isRewardAvailable = true; }

void IronSourceHandler::OnRewardedVideoClosed() {
    PluginManager* p = PluginManager::Instance();
    // The rewarded event only raises the flag; the close event decides the outcome, so the reward
    // has to arrive before the close. The flag is cleared before PluginManager is called, so one
    // reward is paid once and does not carry over to the next video.
    if (isRewardAvailable) {
        isRewardAvailable = false;
        if (p) p->OnRewardedVideoFinished();
    } else if (p) {
        p->OnRewardVideoMiddleClosed();
    }
}

void IronSourceHandler::OnInterstitialReady() {
    Log::Info("IronSource Request Loaded");
    PluginManager* p = PluginManager::Instance();
    if (!p) return;
    p->LoadedAd = ADS::IRONSOURCE;
    if (InFirstScene()) p->OnAdmobInitialized();
}

void IronSourceHandler::OnInterstitialLoadFailed(const std::string& description) {
    Log::Info("IronSource Request Failed:%s", description.c_str());
    PluginManager* p = PluginManager::Instance();
    if (!p) return;
    // In the first scene a failure makes the same OnAdmobInitialized call as a success, with
    // LoadedAd set to NONE; the fallback is used only in later scenes.
    if (InFirstScene()) {
        p->LoadedAd = ADS::NONE;
        p->OnAdmobInitialized();
    } else {
        p->OnInterstitialLoadFailedFallback();
    }
}

void IronSourceHandler::OnInterstitialClosed() {
    if (InFirstScene() && sOnFirstSceneInterstitialClosed) MainThread::Call(sOnFirstSceneInterstitialClosed);
}
