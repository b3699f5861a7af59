// The login screen (registered for every run) and the friends page with made-up friends, for
// looking at them headless:
//
//   sizzle --headless --login-scene --at 1 --screenshot shot.png
//
//   sizzle --headless --page friends --friends-demo send --at 2 --screenshot shot.png
//
// TAB is requests, send or gifts (each filled), empty (logged in, nobody there), logged-out, or
// login-code (the code a login shows while it waits). The
// network is a scripted one: nothing is sent, and the player's token is neither read nor written.
#include <cstdio>
#include <memory>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "platform/social/ScriptedSocialNetwork.h"
#include "social/DeviceLoginPanel.h"
#include "social/FacebookHandler_Torvane.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "social/LoginHandler.h"
#include "social/LoginSceneCalls.h"
#include "social/PageFriendsController.h"

namespace {

std::unique_ptr<SocialNetwork> DemoNetwork(const std::string& tab) {
    auto net = std::make_unique<ScriptedSocialNetwork>();
    net->mLoggedIn = tab != "logged-out" && tab != "login-code";
    const bool empty = tab == "empty";
    net->mAnswers["/me/friends/"] = GraphAnswer{
        true, empty ? R"({"data":[]})"
                    : R"({"data":[{"name":"Amara Okafor","id":"1"},{"name":"Bruno Silva","id":"2"},{"name":"Chen Wei","id":"3"},{"name":"Dana Levi","id":"4"},{"name":"Emil Novak","id":"5"}]})",
        ""};
    net->mAnswers["/me/apprequests/"] = GraphAnswer{
        true, empty ? R"({"data":[]})"
                    : R"({"data":[{"id":"r1","data":"ask","from":{"name":"Bruno Silva","id":"2"}},)"
                      R"({"id":"r2","data":"ask","from":{"name":"Dana Levi","id":"4"}},)"
                      R"({"id":"r3","data":"give","from":{"name":"Chen Wei","id":"3"}},)"
                      R"({"id":"r4","data":"request","from":{"name":"Emil Novak","id":"5"}}]})",
        ""};
    return net;
}

const bool kRegistered = [] {
    App::AddOptions([](CommandLine& cl) {
        cl.AddFlag("login-scene", "start at the login screen (guest, social login, the agreements, the language)");
        cl.AddOption("friends-demo", "TAB",
                     "with --page friends: made-up friends on the tab requests, send or gifts (or empty, logged-out, login-code)");
    });
    App::AddSceneRegistrar([](App& app) {
        const std::string content = app.ContentDir();
        SceneManager::Register(LoginSceneCalls::kSceneName, [content](Scene&) {
            GameScene::EnsureSaveHandler();
            EnsureRunServices(content);
            LoginSceneCalls::Build();
        });
        if (app.Options().Has("login-scene")) app.SetFirstScene(LoginSceneCalls::kSceneName);
    });
    App::AddSceneRegistrar([](App& app) {
        if (!app.Options().Has("friends-demo")) return;
        const std::string tab = app.Options().Get("friends-demo");
        if (tab != "requests" && tab != "send" && tab != "gifts" && tab != "empty" && tab != "logged-out" &&
            tab != "login-code") {
            std::fprintf(stderr, "sizzle: --friends-demo takes requests, send, gifts, empty, logged-out or login-code\n");
            app.RequestQuit(2);
            return;
        }
        FacebookHandler_Torvane::sMakeNetwork = [tab] { return DemoNetwork(tab); };
        auto done = std::make_shared<int>(0);
        Engine::FrameEnded().Subscribe([tab, done] {
            if (*done == 0 && !FacebookHandler_Torvane::Instance()) {
                SceneObject* o = SceneObject::Create("FacebookHandler");
                o->AddComponent<FacebookHandler_Torvane>();
                o->AddComponent<LoginHandler>();
            }
            if (*done == 0) *done = 1;
            if (*done != 1 || Time::RealTime() < 0.6f) return;
            *done = 2;
            PageFriendsController* page = PageFriendsController::Instance();
            if (!page) return;
            page->FCallStart();
            if (tab == "login-code") {
                const DeviceLoginCode code{"KX7-QPL2", "https://login.example.org/device", 420};
                DeviceLoginPanel::View(&code);
            }
            if (tab == "send") page->FButtonSend();
            else if (tab == "gifts") page->FButtonGift();
        });
    });
    return true;
}();

}  // namespace
