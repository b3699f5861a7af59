// The one façade through which game code reaches the maker's service layer. It lives in the first
// scene, survives every load and runs the start-up sequence there: connectivity probe, network time,
// service flags, then the scene named by NextScene. It also offers toasts, sharing, the loading
// indicator and the ad operations the screens call.
//
//   if (auto* p = PluginManager::Instance()) p->ShowRewardedVideoAd(RewardType_Torvane::Energy);
//   PluginManager::ShowToast("Not Enough Coins");
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "services/bridge/BridgeEnums.h"
#include "services/config/ServiceEnums.h"
#include "services/rewards/BridgeManager_Torvane.h"
#include "services/rewards/RewardType_Torvane.h"
#include "telemetry/AnalyticsHandler_Torvane.h"

using AnalyticsPage = AnalyticsHandler_Torvane::Page;

struct PixelBuffer;

class PluginManager : public Singleton<PluginManager> {
public:
    // Authored.
    bool isPotraitGame = false;
    std::string NextScene;
    // The first scene of the build: interstitial events there belong to the start-up menu ad.
    std::string mFirstSceneName;
    Ref<SceneObject> toastPopUp;

    bool isInternetAvailable = false;
    // The exit page's picture; null until loadExitGameTexture fetched one.
    std::shared_ptr<const PixelBuffer> gameExitTexture;
    LocalDateTime currentDateTime;
    // Network time taken at start-up plus the real seconds since the app started.
    LocalDateTime CurrentDateTime() const;
    // The start-up sequence reached LoadNextScene at least once.
    bool mStartupDone = false;

    // Hooks the program and later layers install; each may be empty.
    static inline std::function<void()> mQuitApp;                              // ends the program
    static inline std::function<void(const std::string&)> mReachedPageSink;   // a copy of each report's name
    static inline std::function<void()> mExitPageHook;                         // the exit page popup
    static inline std::function<void(const std::string&)> mPromoCodeHook;     // promo dialog answers
    static inline std::function<void()> mOnDataLoadedHook;                     // social SDK, install counter

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // --- start-up ---
    void OnInternetChecked(bool isConnected);
    void OnServerDataLoaded();
    void LoadNextScene();
    // Where the start-up goes: the login screen while the player has not come in (neither as a guest
    // nor through a login), and NextScene once they have; the login screen goes on to NextScene itself.
    std::string SceneAfterStartup() const;
    void OnDataLoaded();
    void StartupInitializeTasks() { LoadNextScene(); }
    void ContinueToGame() { LoadNextScene(); }
    void OnTorvaneAdLoaded() { LoadNextScene(); }
    void OnAdmobInitialized() { LoadNextScene(); }
    void OnUpdateVersionCancel() { LoadNextScene(); }
    // The video clip is on disk (or will not come this run): the panel may play what there is.
    void OnGifAdLoaded();
    // "day-month-year#hour:minute:second", leading zeros optional; nullopt unless six whole numbers
    // forming a real date and time.
    static std::optional<LocalDateTime> StringToDateTime(const std::string& text);

    // --- toasts, loading, sharing, quitting ---
    static void ShowToast(const std::string& msg);
    void ShowDelayToast(float Delaytime, std::string msg);
    void NativeShare(::NativeShare nativeShare);
    void ShowLoading();
    void DismissLoading();
    void RateUS();
    // The maker's other games in the store: a package id (with a ".") or the publisher's search.
    void MoreGames();
    void ExitPage();
    // Fetches ExitGame.gameLink (size-capped, stored under its fixed name) and keeps it as the exit picture.
    void loadExitGameTexture();

    // --- popups ---
    void ShowRatePopUp();
    // Offered at the configured levels until the player rated.
    void ShowRatePopUp(int levelNumber);
    void ShowSharePopUp();
    void ShowSharePopUp(int levelNumber);
    void ShowPromoPage(const std::string& msg, const std::string& yesButtonName, const std::string& noButtonName);
    // The text typed into the promo dialog: checked against the configured code (any case), paid once.
    void OnPromoCodeEntered(const std::string& typed);
    void OnPromoCodeSuccess(int coins);
    // Asks to update when the configured latest version is not ours; otherwise goes on to the next scene.
    void CheckGameUpdatedVersion();
    // Saves the service flags and ends the program.
    void QuitApp();
    // Reached-page reports, forwarded to the analytics fan-out when it exists.
    void SetReachedPage(AnalyticsPage page);
    void SetReachedPage(const std::string& name);
    void SetReachedPage(AnalyticsPage page, int levelNo);
    void SetReachedPage(const std::string& name, int levelNo);
    // Developer aid: the default template of both records, as JSON, to the log (the promo code masked).
    void CreateDefaultServerJSON();

    // --- accounts (PluginManagerAccounts.cpp) ---
    void Login(LoginType loginType);
    bool isAuthenticated() const;
    std::string getUserName() const;
    void GoogleSignIn();
    void GoogleSignInOnStart();
    void ShowAcheivments();
    void ShowLeaderboard();
    void UnlockAchievment(const std::string& id);
    void PushScoreToLeaderboard(const std::string& id, long long score);
    void OnSignIn(bool isSignIn);
    void OnSignOut(bool isSignIn);

    // --- ads ---
    ADS LoadedAd = ADS::NONE;
    ADS LoadedRewardedAd = ADS::NONE;
    static inline int RotationInterstitialAdsPreference = -1;
    static inline int RotationRewardedAdsPreference = -1;
    int RequestInterstitialIndex = 0;
    int RewardedVideoAdIndex = 0;
    int BackupRotationalInterstitialAdsCountInGame = 0;
    int BackupRotationalRewardedAdsCountInGame = 0;
    RewardType_Torvane RewardPlacement = RewardType_Torvane::Revive;
    static inline int LevelFailCount = 0;

    void RequestInterstitial();
    void RequestInterstitial(int index);
    void OnInterstitialLoadFailedFallback();
    void ShowLevelCompletedInterstitialAd();
    void ShowLevelFailedInterstitialAd();
    void ShowPauseToHomeInterstitalAd();
    void ShowInterstialAd();
    void RequestRewardedVideoAd();
    void RequestRewardedVideoAd(int index);
    void OnRewardedLoadFailedFallback();
    void ShowRewardedVideoAd(RewardType_Torvane placement);
    void OnRewardedVideoFinished();
    void OnRewardVideoMiddleClosed();
    // Run-long counters back to their start values (tests start each run afresh).
    static void ResetRunCounters();

private:
    Sequence FetchNetworkTime();
    Sequence DelayToast(float delay, std::string msg);
    Sequence LevelEndInterstitial(float delay);
    double mStartRealTime = 0;
    bool mExitTextureRequested = false;
};
