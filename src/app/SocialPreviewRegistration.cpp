// The friends page with made-up friends, for looking at it headless:
//
//   sizzle --headless --page friends --friends-demo send --at 2 --screenshot shot.png
//
// TAB is requests, send or gifts (each filled), empty (logged in, nobody there) or logged-out. The
// network is a scripted one: nothing is sent, and the player's token is neither read nor written.
#include <cstdio>
#include <memory>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "platform/social/ScriptedSocialNetwork.h"
#include "social/FacebookHandler_Torvane.h"
#include "social/LoginHandler.h"
#include "social/PageFriendsController.h"

namespace {

std::unique_ptr<SocialNetwork> DemoNetwork(const std::string& tab) {
    auto net = std::make_unique<ScriptedSocialNetwork>();
    net->mLoggedIn = tab != "logged-out";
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
        cl.AddOption("friends-demo", "TAB",
                     "with --page friends: made-up friends on the tab requests, send or gifts (or empty, logged-out)");
    });
    App::AddSceneRegistrar([](App& app) {
        if (!app.Options().Has("friends-demo")) return;
        const std::string tab = app.Options().Get("friends-demo");
        if (tab != "requests" && tab != "send" && tab != "gifts" && tab != "empty" && tab != "logged-out") {
            std::fprintf(stderr, "sizzle: --friends-demo takes requests, send, gifts, empty or logged-out\n");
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
            if (tab == "send") page->FButtonSend();
            else if (tab == "gifts") page->FButtonGift();
        });
    });
    return true;
}();

}  // namespace
