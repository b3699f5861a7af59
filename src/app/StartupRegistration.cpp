// The ordinary start of the game: a first scene that brings up what lives for the whole run (the save
// record, text, audio, toasts, the service layer), whose start-up sequence then opens the loading page,
// which opens the menu.
//
// The showcase, the autoplayer and the page gallery choose their own first scene; this one only steps in when neither does.
#include "app/App.h"
#include "engine/SceneManager.h"
#include "engine/render/Browser.h"
#include "platform/notify/ReminderScheduler.h"
#include "services/ads/HouseAds.h"
#include "services/bridge/PluginManager.h"
#include "services/bridge/ServiceLayer.h"
#include "services/bridge/ServicePreview.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"

#include <cstdio>

namespace {

constexpr const char* kStartSceneName = "Start";

const bool kRegistered = [] {
    App::AddOptions([](CommandLine& cl) {
        cl.AddOption("service-preview", "PAGE", "after start-up show a service page: dialog, promo, loading, interstitial, rewarded, toast, rate, rate-stars, update, share, menu-ad, exit, more-games, video-ad, promo-interstitial, promo-rewarded");
    });
    App::AddSceneRegistrar([](App& app) {
        const std::string content = app.ContentDir();
        RegisterLoadingScene(content);
        std::string error;
        if (!RegisterMenuScene(content, error) || !CheckHouseAdsFile(content, error)) {
            std::fprintf(stderr, "sizzle: %s\n", error.c_str());
            app.RequestQuit(1);
            return;
        }
        SceneManager::Register(kStartSceneName, [content](Scene&) {
            GameScene::EnsureSaveHandler();
            EnsureRunServices(content);
            ServiceLayer::Create(content, kLoadingSceneName, kStartSceneName);
        });
        // Share pages, store pages and the exit page open in the browser, except in runs nobody watches.
        Browser::SetEnabled(!app.Headless());
        // Reminders are for a player who left the game, never for a run nobody watches.
        ReminderScheduler::SetDesktopEnabled(!app.Headless());
        PluginManager::mQuitApp = [] {
            if (App* a = App::Current()) a->RequestQuit(0);
        };
        // Levels and result pages report to the layer even when a level is opened without the first scene.
        ServiceLayer::ConnectGameHooks();
        if (app.Options().Has("service-preview")) ServicePreview::Arm(app.Options().Get("service-preview"));
        if (!app.Options().Has("autoplay") && !app.Options().Has("showcase") && !app.Options().Has("page") &&
            !app.Options().Has("login-scene") && !app.Options().Has("games-demo"))
            app.SetFirstScene(kStartSceneName, true);  // the login or loading page: no level shows yet
    });
    return true;
}();

}  // namespace
