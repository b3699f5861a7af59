/*
 * Builds a persistent tree of service components and fills the game's static callback slots with
 * small functions that forward to them. Create sets up the hosts and configuration first, adds the
 * components under one root, and connects the hooks last. From then on, game pages call their
 * slots, and each function looks up the singleton it needs at the moment of the call. Game code
 * can thus run without the layer, because a missing singleton turns the call into a no-op or a
 * false result.
 */
#include "services/bridge/ServiceLayer.h"

#include <map>
#include <string>
#include <variant>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "game/data/meta/GamesServiceReports.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/level/ResultReports.h"
#include "game/ui/menu/PageEnergy.h"
#include "game/ui/meta/PageDailyBonus.h"
#include "game/ui/meta/PageMoreDiamonds.h"
#include "game/ui/meta/PageSettings.h"
#include "services/rewards/RewardType_Torvane.h"
#include "services/ads/IronSourceHandler.h"
#include "services/bridge/MainThread.h"
#include "services/bridge/PluginManager.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"
#include "services/config/ServerDataHandler.h"
#include "services/config/ServiceHosts.h"
#include "services/promo/GifAdLoadingHandler.h"
#include "services/promo/MenuAdHandler_Torvane.h"
#include "services/promo/RatePopHandler.h"
#include "services/promo/TorvaneAdHandler_Torvane.h"
#include "services/rewards/BridgeManager_Torvane.h"
#include "services/rewards/GameDataHandler.h"
#include "telemetry/AnalyticsHandler_Torvane.h"
#include "telemetry/AppsFlyerHandler.h"
#include "social/FacebookHandler_Torvane.h"
#include "social/GooglePlayGamesHandler.h"
#include "social/LoginHandler.h"
#include "social/SocialHooks.h"
#include "telemetry/InternetHandler.h"
#include "telemetry/TrackInstallsHandler.h"
#include "telemetry/LocalNotificationHandler_Torvane.h"

namespace ServiceLayer {

// No hook stores a component pointer. Looking up Instance() inside the call lets the hooks be
// connected before the components exist, and keeps them from holding a pointer to one that has
// since been destroyed.
void ConnectGameHooks() {
    ResultReports::mShowLevelCompletedInterstitialAd = [] {
        if (auto* p = PluginManager::Instance()) p->ShowLevelCompletedInterstitialAd();
    };
    ResultReports::mShowLevelFailedInterstitialAd = [] {
        if (auto* p = PluginManager::Instance()) p->ShowLevelFailedInterstitialAd();
    };
    ResultReports::mSetReachedPage = [](const std::string& name) {
        if (auto* p = PluginManager::Instance()) p->SetReachedPage(name);
    };
    ResultReports::mRequestInterstitial = [] {
        if (auto* p = PluginManager::Instance()) p->RequestInterstitial();
    };
    // The menu pages' video and share buttons; without the layer they stay hidden or say they cannot.
    auto showVideo = [](RewardType_Torvane placement) {
        // The result says only whether a PluginManager was there to take the request. True does
        // not mean that a video was shown or a reward earned.
        PluginManager* p = PluginManager::Instance();
        if (!p) return false;
        p->ShowRewardedVideoAd(placement);
        return true;
    };
    UIManagerMenu::sRequestRewardedVideo = [] {
        if (auto* p = PluginManager::Instance()) p->RequestRewardedVideoAd();
    };
    // showVideo is captured by copy because the hook outlives this function. A reference to the
    // local lambda would dangle as soon as ConnectGameHooks returned.
    PageDailyBonus::sShowDoubleRewardVideo = [showVideo] { return showVideo(RewardType_Torvane::DailyBonusDoubleReward); };
    // The number passed in is ignored: the daily bonus page is told of the grant and gets no
    // amount from here.
    BridgeManager_Torvane::mAddRewardDB = [](int) { PageDailyBonus::FDoubleRewardGranted(); };
    PageMoreDiamonds::sShowDiamondsVideo = [showVideo] { return showVideo(RewardType_Torvane::Diamonds); };
    // Unlike the two hooks for daily bonus and diamonds, this one drops the result, so the energy
    // page is not told when no PluginManager exists.
    PageRefillEnergy::sShowEnergyVideo = [showVideo] { showVideo(RewardType_Torvane::Energy); };
    PluginManager::mPromoCodeHook = [](const std::string& typed) {
        if (auto* p = PluginManager::Instance()) p->OnPromoCodeEntered(typed);
    };
    // Reports fan out to the social network's app events once its layer is up.
    AnalyticsHandler_Torvane::sSocialSdkStarted = [] {
        FacebookHandler_Torvane* fb = FacebookHandler_Torvane::Instance();
        return fb && fb->mNetwork;
    };
    AnalyticsHandler_Torvane::sLogAppEvent = [](const AppEvent& e) {
        FacebookHandler_Torvane* fb = FacebookHandler_Torvane::Instance();
        // An event that arrives before the network is up is dropped here, not queued.
        if (!fb || !fb->mNetwork) return;
        std::map<std::string, std::string> parameters;
        // The network takes text only, so an int 12 becomes "12" and a string passes unchanged. A
        // value of any third kind would make std::get throw, so a new alternative in the event's
        // variant needs its own branch here.
        for (const auto& [key, value] : e.mParameters)
            parameters[key] = std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : std::get<std::string>(value);
        fb->mNetwork->LogAppEvent(e.mName, parameters);
    };
    PageSettingsController::sShare = [] {
        if (auto* lib = TorvaneLibHandler_Torvane::Instance()) lib->NativeSharing(NativeShare::COMMON);
    };
    ResultReports::mShowPauseToHomeInterstitialAd = [] {
        if (auto* p = PluginManager::Instance()) p->ShowPauseToHomeInterstitalAd();
    };
    // The configured levels offer the rating popup (until the player rated) and the share dialog.
    ResultReports::mLevelCompletedFirstTime = [](int levelNumber) {
        // The two offers are independent: a level listed for both asks for the rating first and
        // then for the share dialog, whatever the rating call did. ShowSharePopUp checks the level
        // against its own list.
        if (auto* r = RatePopHandler::Instance()) r->ShowRatePopUp(levelNumber);
        if (auto* p = PluginManager::Instance()) p->ShowSharePopUp(levelNumber);
    };
    GamesServiceReports::sReportProgress = [](const std::string& id, double progress) {
        if (auto* g = GooglePlayGamesHandler::Instance()) g->ReportProgress(id, progress);
    };
    // Scores go through PluginManager, whereas achievement progress above goes straight to
    // GooglePlayGamesHandler.
    GamesServiceReports::sReportScore = [](const std::string& id, long long score) {
        if (auto* p = PluginManager::Instance()) p->PushScoreToLeaderboard(id, score);
    };
    PageSettingsController::sServiceDoors.mRate = [] {
        if (auto* r = RatePopHandler::Instance()) r->Open();
    };
    // Only opens the entry dialog, directly on the native handler. The typed text is judged in
    // OnPromoCodeEntered, which mPromoCodeHook leads to.
    PageSettingsController::sServiceDoors.mPromoCode = [] {
        if (auto* lib = TorvaneLibHandler_Torvane::Instance())
            lib->ShowAlertPromoCode("Enter PromoCode", "Apply", "Cancel", NativeDialogType::PROMOPAGE);
    };
    PageSettingsController::sServiceDoors.mMoreGames = [] {
        if (auto* p = PluginManager::Instance()) p->MoreGames();
    };
    PageSettingsController::sServiceDoors.mGamesAchievements = [] {
        if (auto* p = PluginManager::Instance()) p->ShowAcheivments();
    };
    PageSettingsController::sServiceDoors.mGamesLeaderboards = [] {
        if (auto* p = PluginManager::Instance()) p->ShowLeaderboard();
    };
    SocialHooks::Connect();
}

// An existing PluginManager marks the layer as built. A second call returns at once and ignores
// its arguments, even if the scene names or the content folder differ.
void Create(const std::string& contentDir, const std::string& nextScene, const std::string& firstScene) {
    if (PluginManager::Instance()) return;
    // Runs before any component is created, so the permitted hosts are already in NetPolicy when a
    // component makes its first request.
    ServiceHosts::Apply();
    SceneObject* root = SceneObject::Create("Services");
    // The components below are created as children of this root, so keeping the root across scene
    // loads keeps them too.
    SceneManager::DontDestroyOnLoad(root);
    // The content folder must be known before the component reads its files on creation.
    ServerDataHandler::sContentDir = contentDir;
    // Comes first among the components because it reads the configuration on creation; those
    // created after it can then find the records through Instance().
    SceneObject::Create("ServerDataHandler", root)->AddComponent<ServerDataHandler>();
    SceneObject::Create("MainThread", root)->AddComponent<MainThread>();
    SceneObject::Create("InternetHandler", root)->AddComponent<InternetHandler>();
    SceneObject::Create("GameDataHandler", root)->AddComponent<GameDataHandler>();
    SceneObject::Create("BridgeManager", root)->AddComponent<BridgeManager_Torvane>();
    SceneObject::Create("LocalNotificationHandler", root)->AddComponent<LocalNotificationHandler_Torvane>();
    SceneObject::Create("TorvaneLibHandler", root)->AddComponent<TorvaneLibHandler_Torvane>();
    SceneObject::Create("FacebookHandler", root)->AddComponent<FacebookHandler_Torvane>();
    SceneObject::Create("LoginHandler", root)->AddComponent<LoginHandler>();
    SceneObject::Create("GooglePlayGamesHandler", root)->AddComponent<GooglePlayGamesHandler>();
    SceneObject::Create("IronSourceHandler", root)->AddComponent<IronSourceHandler>();
    SceneObject::Create("AppsFlyerHandler", root)->AddComponent<AppsFlyerHandler>();
    SceneObject::Create("AnalyticsHandler", root)->AddComponent<AnalyticsHandler_Torvane>();
    SceneObject::Create("TrackInstallsHandler", root)->AddComponent<TrackInstallsHandler>();
    SceneObject::Create("RatePopHandler", root)->AddComponent<RatePopHandler>();
    SceneObject::Create("TorvaneAdHandler", root)->AddComponent<TorvaneAdHandler_Torvane>();
    SceneObject::Create("MenuAdHandler", root)->AddComponent<MenuAdHandler_Torvane>();
    SceneObject::Create("GifAdLoadingHandler", root)->AddComponent<GifAdLoadingHandler>();
    auto* plugin = SceneObject::Create("PluginManager", root)->AddComponent<PluginManager>();
    // Both names are assigned after AddComponent, so the constructor of PluginManager cannot use
    // them. They have to be in place before its start-up sequence asks for the next scene.
    plugin->NextScene = nextScene;
    plugin->mFirstSceneName = firstScene;
    ConnectGameHooks();
}

}  // namespace ServiceLayer
