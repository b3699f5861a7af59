// The ad rules of PluginManager: one load state per ad kind, the walk through the configured lists by
// selection mode, the fallback on failure and the level-end delays.
#include "engine/Log.h"
#include "game/presentation/LanguageHandler.h"
#include "services/ads/IronSourceHandler.h"
#include "services/bridge/MainThread.h"
#include "services/bridge/PluginManager.h"
#include "services/promo/MenuAdHandler_Torvane.h"
#include "services/config/ServerDataHandler.h"
#include "services/rewards/BridgeManager_Torvane.h"

namespace {

// A slot takes a new request only in these two states. LOADING or the name of a loaded network
// refuses it, which keeps a second request from replacing the first.
bool Free(ADS slot) { return slot == ADS::NONE || slot == ADS::NEWREQUEST; }

// One step of rotation: the next list position, kept inside the backup range under BACKUP_ROTATIONAL.
int Rotate(int& preference, int& backupInGame, int backupCount, size_t length, ADSHOWINGTYPE mode) {
    // The preference starts at -1, so the first step gives position 0. With 3 entries plain
    // rotation gives 0, 1, 2, 0; with a backup count of 2 it gives 0, 1, 0. Setting backupInGame
    // to 1 starts the count that FallBack continues. An empty list gives 0, which the request
    // methods refuse by their range check.
    preference += 1;
    if (mode == ADSHOWINGTYPE::BACKUP_ROTATIONAL) {
        backupInGame = 1;
        if (preference >= backupCount) preference = 0;
    }
    if (preference >= static_cast<int>(length)) preference = 0;
    return preference;
}

// The fallback walk after a failure: on along the list, back into the backup range when it is used up.
int FallBack(int index, int& backupInGame, int backupCount, size_t length, ADSHOWINGTYPE mode) {
    // The counter holds how many entries were tried since Rotate, so the whole backup range is
    // used before the rest of the list. With a backup count of 2 and 4 entries, a start at 1 goes
    // to 0 (2 is reached while the counter is 1), then to 2 (the counter equals 2), then 3, then 0
    // again.
    index += 1;
    if (mode == ADSHOWINGTYPE::BACKUP_ROTATIONAL) {
        const int n = backupCount;
        int& c = backupInGame;
        if (index == n && c < n) index = 0;
        else if (c == n) index = n;
        // Once the counter equals the list length, a full walk is over and counting begins again
        // at 1.
        c = c == static_cast<int>(length) ? 1 : c + 1;
    }
    if (index >= static_cast<int>(length)) index = 0;
    return index;
}

// For these entries RequestInterstitial stops without walking back to the head of the list.
bool HasLoaderlessNetwork(ADS a) {
    return a == ADS::ENGINEADS || a == ADS::ADMOB || a == ADS::VUNGLE || a == ADS::FACEBOOK || a == ADS::APPLOVIN ||
           a == ADS::MOPUB;
}

}  // namespace

// The value -1 makes the next Rotate land on position 0. Only static state is reset; the slots and
// indexes of a living manager stay as they are.
void PluginManager::ResetRunCounters() {
    RotationInterstitialAdsPreference = -1;
    RotationRewardedAdsPreference = -1;
    LevelFailCount = 0;
    MenuAdHandler_Torvane::isAdLoaded = false;
}

void PluginManager::RequestInterstitial() {
    ServerDataHandler* s = ServerDataHandler::Instance();
    if (!s) return;
    const BaseData& b = s->BaseData;
    if (b.InterstitialAdsShowingType == ADSHOWINGTYPE::NORMAL) {
        RequestInterstitial(0);
        return;
    }
    RequestInterstitial(Rotate(RotationInterstitialAdsPreference, BackupRotationalInterstitialAdsCountInGame,
                               b.BackupRotationalInterstitialAdsCount, b.InterstitialAds.size(),
                               b.InterstitialAdsShowingType));
}

// Takes the slot by setting LOADING before the handler is called, and gives it back as NONE when
// the index is out of range. The loop has at most two rounds: an entry that cannot be requested
// sends it back to index 0, and from index 0 every path returns.
void PluginManager::RequestInterstitial(int index) {
    ServerDataHandler* s = ServerDataHandler::Instance();
    if (!s) return;
    const std::vector<ADS>& list = s->BaseData.InterstitialAds;
    for (;;) {
        if (!Free(LoadedAd)) return;
        LoadedAd = ADS::LOADING;
        if (index < 0 || index >= static_cast<int>(list.size())) {
            LoadedAd = ADS::NONE;
            return;
        }
        RequestInterstitialIndex = index;
        const ADS entry = list[static_cast<size_t>(index)];
        if (entry == ADS::IRONSOURCE) {
            if (IronSourceHandler* iron = IronSourceHandler::Instance()) iron->RequestInterstitial();
            return;
        }
        if (HasLoaderlessNetwork(entry)) return;
        LoadedAd = ADS::NEWREQUEST;
        RequestInterstitialIndex = 0;
        // A list that starts with a source that cannot be requested would send this round for ever.
        if (index == 0) {
            Log::Error("interstitial list starts with a source that cannot be requested; no interstitials this run");
            // LOADING is not a free state, so later requests return at once instead of repeating
            // the error.
            LoadedAd = ADS::LOADING;
            return;
        }
        index = 0;
    }
}

// The slot has to be freed first, or RequestInterstitial would still see LOADING and return.
void PluginManager::OnInterstitialLoadFailedFallback() {
    ServerDataHandler* s = ServerDataHandler::Instance();
    if (!s) return;
    const BaseData& b = s->BaseData;
    LoadedAd = ADS::NEWREQUEST;
    const int index = FallBack(RequestInterstitialIndex, BackupRotationalInterstitialAdsCountInGame,
                               b.BackupRotationalInterstitialAdsCount, b.InterstitialAds.size(),
                               b.InterstitialAdsShowingType);
    // Storing the position lets the next rotation go on from the entry that was fallen back to.
    RotationInterstitialAdsPreference = index;
    RequestInterstitial(index);
}

void PluginManager::ShowInterstialAd() {
    if (!isInternetAvailable) return;
    IronSourceHandler* iron = IronSourceHandler::Instance();
    if (LoadedAd == ADS::IRONSOURCE && iron && iron->IsInterstitialLoaded()) iron->ShowInterstitial();
    // The slot is emptied even if no ad could be shown, so that a new one can be requested. A load
    // in progress keeps its state, or a second request could start beside it.
    if (LoadedAd != ADS::LOADING) LoadedAd = ADS::NONE;
}

// Connectivity is checked before the wait and again in ShowInterstialAd, since it may change in
// between.
Sequence PluginManager::LevelEndInterstitial(float delay) {
    if (!isInternetAvailable) co_return;
    co_await Wait(delay);
    ShowInterstialAd();
}

void PluginManager::ShowLevelCompletedInterstitialAd() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    const float delay = s && s->BaseData.AdsDelay ? s->BaseData.AdsDelay->LevelCompletedDelay : 0.0f;
    StartSequence(LevelEndInterstitial(delay));
    SetReachedPage(AnalyticsPage::LC_page);
}

// Uses LevelCompletedDelay as well, so changing that setting moves this ad too.
void PluginManager::ShowPauseToHomeInterstitalAd() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    const float delay = s && s->BaseData.AdsDelay ? s->BaseData.AdsDelay->LevelCompletedDelay : 0.0f;
    StartSequence(LevelEndInterstitial(delay));
    SetReachedPage(AnalyticsPage::Pause_To_Home);
}

void PluginManager::ShowLevelFailedInterstitialAd() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    const float delay = s && s->BaseData.AdsDelay ? s->BaseData.AdsDelay->LevelFailedDelay : 0.0f;
    const bool alternate = s && s->BaseData.isalterAds;
    // With alternation on, failures at counts 0, 2 and 4 start the ad and report the page, while 1
    // and 3 do neither. The count also grows while alternation is off, so switching it on at an
    // odd count skips the next failure.
    if (!alternate || LevelFailCount % 2 == 0) {
        if (alternate) Log::Info("Level Failed Ad Called");
        StartSequence(LevelEndInterstitial(delay));
        SetReachedPage(AnalyticsPage::LF_page);
    }
    LevelFailCount += 1;
}

void PluginManager::RequestRewardedVideoAd() {
    ServerDataHandler* s = ServerDataHandler::Instance();
    if (!s) return;
    const BaseData& b = s->BaseData;
    if (b.RewardedAdsShowingType == ADSHOWINGTYPE::NORMAL) {
        RequestRewardedVideoAd(0);
        return;
    }
    RequestRewardedVideoAd(Rotate(RotationRewardedAdsPreference, BackupRotationalRewardedAdsCountInGame,
                                  b.BackupRotationalRewardedAdsCount, b.RewardVideoAds.size(), b.RewardedAdsShowingType));
}

// Unlike the interstitial request, this one is refused while offline. An index outside the list
// gives the slot back as NONE.
void PluginManager::RequestRewardedVideoAd(int index) {
    ServerDataHandler* s = ServerDataHandler::Instance();
    if (!s || !isInternetAvailable || !Free(LoadedRewardedAd)) return;
    const std::vector<ADS>& list = s->BaseData.RewardVideoAds;
    LoadedRewardedAd = ADS::LOADING;
    if (index >= 0 && index < static_cast<int>(list.size())) {
        RewardedVideoAdIndex = index;
        if (list[static_cast<size_t>(index)] == ADS::IRONSOURCE)
            if (IronSourceHandler* iron = IronSourceHandler::Instance()) iron->RequestRewardedVideo();
        return;
    }
    LoadedRewardedAd = ADS::NONE;
}

// Same order as for interstitials: free the slot, choose the next entry, store it for the
// rotation, then request.
void PluginManager::OnRewardedLoadFailedFallback() {
    ServerDataHandler* s = ServerDataHandler::Instance();
    if (!s) return;
    const BaseData& b = s->BaseData;
    LoadedRewardedAd = ADS::NEWREQUEST;
    const int index = FallBack(RewardedVideoAdIndex, BackupRotationalRewardedAdsCountInGame,
                               b.BackupRotationalRewardedAdsCount, b.RewardVideoAds.size(), b.RewardedAdsShowingType);
    RotationRewardedAdsPreference = index;
    RequestRewardedVideoAd(index);
}

// Offline the player gets only a toast; while no video is loaded the bridge is told as well.
// RewardPlacement is set before the video starts, so it is in place when the end is reported.
void PluginManager::ShowRewardedVideoAd(RewardType_Torvane placement) {
    if (!isInternetAvailable) {
        ShowToast(LanguageHandler::GetCurrentLanguageText("Network Not Available"));
        return;
    }
    if (LoadedRewardedAd == ADS::NONE || LoadedRewardedAd == ADS::LOADING || LoadedRewardedAd == ADS::NEWREQUEST) {
        ShowToast(LanguageHandler::GetCurrentLanguageText("Please Wait Ad Loading"));
        if (auto* bridge = BridgeManager_Torvane::Instance()) bridge->OnNoRewardedVideoAdsFound();
        return;
    }
    RewardPlacement = placement;
    ServerDataHandler* s = ServerDataHandler::Instance();
    // The index dates from the last request, so it is checked against the list as it is now.
    if (!s || RewardedVideoAdIndex >= static_cast<int>(s->BaseData.RewardVideoAds.size())) return;
    if (s->BaseData.RewardVideoAds[static_cast<size_t>(RewardedVideoAdIndex)] == ADS::IRONSOURCE)
        if (IronSourceHandler* iron = IronSourceHandler::Instance()) iron->ShowRewardedVideo();
    if (LoadedRewardedAd != ADS::LOADING) LoadedRewardedAd = ADS::NONE;
}

// The reward is queued for the game thread and runs in a later pass of MainThread. The lambda
// captures nothing and looks the bridge up when it runs, so it does not depend on this manager
// still existing.
void PluginManager::OnRewardedVideoFinished() {
    MainThread::Call([] {
        if (auto* bridge = BridgeManager_Torvane::Instance()) bridge->MainThreadOnRewardedFinished();
    });
}

void PluginManager::OnRewardVideoMiddleClosed() {
    if (auto* bridge = BridgeManager_Torvane::Instance()) bridge->OnRewardVideoMiddleClosed();
}
