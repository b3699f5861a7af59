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
//
//   sizzle --headless --games-demo achievements --at 1 --screenshot shot.png
//
// shows the games service's achievements (or leaderboards, or empty) page with made-up entries.
// Most made-up friends have a drawn portrait; one has no picture and one a broken file, so the
// placeholder shows beside the pictures.
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/render/PngWriter.h"
#include "engine/render/ShapeRaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/widgets/PageBuilder.h"
#include "platform/games/GamesService.h"
#include "social/GamesServicePage.h"

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/social/ScriptedSocialNetwork.h"
#include "social/DeviceLoginPanel.h"
#include "social/FacebookHandler_Torvane.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "social/LoginHandler.h"
#include "social/LoginSceneCalls.h"
#include "social/PageFriendsController.h"

namespace {

// A made-up friend's picture: a head and shoulders over a two-colour backdrop, as PNG bytes.
std::string DemoPortrait(Rgba8 top, Rgba8 bottom, Rgba8 skin, Rgba8 shirt) {
    constexpr int kSide = 128;
    std::vector<Rgba8> px(kSide * kSide);
    auto mix = [](Rgba8 a, Rgba8 b, float t) {
        return Rgba8{uint8_t(a.r + (b.r - a.r) * t), uint8_t(a.g + (b.g - a.g) * t), uint8_t(a.b + (b.b - a.b) * t), 255};
    };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            Rgba8 c = mix(top, bottom, float(y) / kSide);
            const float hx = x - 64.0f, hy = y - 52.0f;
            const float sx = (x - 64.0f) / 50.0f, sy = (y - 128.0f) / 42.0f;
            if (sx * sx + sy * sy < 1) c = shirt;
            if (hx * hx + hy * hy < 24.0f * 24.0f) c = skin;
            px[size_t(y) * kSide + size_t(x)] = c;
        }
    std::vector<uint32_t> argb(px.size());
    for (size_t i = 0; i < px.size(); ++i)
        argb[i] = uint32_t(px[i].a) << 24 | uint32_t(px[i].r) << 16 | uint32_t(px[i].g) << 8 | uint32_t(px[i].b);
    const std::vector<uint8_t> png = PngWriter::Encode(argb.data(), kSide, kSide, kSide);
    return std::string(png.begin(), png.end());
}

// Each portrait takes two scripted steps: the friend's picture path answers with a URL, and that
// URL yields the bytes. The ids must match those in DemoNetwork's friend list.
void DemoPictures(ScriptedSocialNetwork& net) {
    struct Look { const char* id; uint32_t top, bottom, skin, shirt; };
    const Look looks[] = {{"1", 0x7fd3f7, 0x3d8fd1, 0x8d5a3b, 0xf2a33a},
                          {"2", 0xf7c97f, 0xe0784a, 0xe8b48e, 0x3a7d44},
                          {"3", 0xb9f0b0, 0x4bb38a, 0xf1c9a0, 0xd0455b}};
    for (const Look& l : looks) {
        const std::string url = std::string("https://pictures.example/") + l.id + ".png";
        // The two raw strings supply the JSON before and after the URL, including its quotes, so
        // only the address varies between friends.
        net.mAnswers[std::string("/") + l.id + "/picture"] = GraphAnswer{true, R"({"data":{"url":")" + url + R"("}})", ""};
        net.mPictures[url] = DemoPortrait(Rgba8::Hex(l.top), Rgba8::Hex(l.bottom), Rgba8::Hex(l.skin), Rgba8::Hex(l.shirt));
    }
    // Dana Levi (4) has no picture; Emil Novak's (5) is not a picture at all.
    net.mAnswers["/5/picture"] = GraphAnswer{true, R"({"data":{"url":"https://pictures.example/5.png"}})", ""};
    net.mPictures["https://pictures.example/5.png"] = "<html>not a picture</html>";
}

std::unique_ptr<SocialNetwork> DemoNetwork(const std::string& tab) {
    auto net = std::make_unique<ScriptedSocialNetwork>();
    // Every tab is logged in except these two. The answers below are filled in for them as well.
    net->mLoggedIn = tab != "logged-out" && tab != "login-code";
    const bool empty = tab == "empty";
    net->mAnswers["/me/friends/"] = GraphAnswer{
        true, empty ? R"({"data":[]})"
                    : R"({"data":[{"name":"Amara Okafor","id":"1"},{"name":"Bruno Silva","id":"2"},{"name":"Chen Wei","id":"3"},{"name":"Dana Levi","id":"4"},{"name":"Emil Novak","id":"5"}]})",
        ""};
    // Every sender is also in the friend list above, so the pictures scripted by id serve requests
    // and friends alike.
    net->mAnswers["/me/apprequests/"] = GraphAnswer{
        true, empty ? R"({"data":[]})"
                    : R"({"data":[{"id":"r1","data":"ask","from":{"name":"Bruno Silva","id":"2"}},)"
                      R"({"id":"r2","data":"ask","from":{"name":"Dana Levi","id":"4"}},)"
                      R"({"id":"r3","data":"give","from":{"name":"Chen Wei","id":"3"}},)"
                      R"({"id":"r4","data":"request","from":{"name":"Emil Novak","id":"5"}}]})",
        ""};
    DemoPictures(*net);
    return net;
}

// A games service that holds a few made-up entries and writes nothing.
class DemoGamesService : public GamesService {
public:
    // Set each time the scene is built; it makes both lists below come back empty.
    bool mEmpty = false;
    bool Authenticate(std::string&) override { return true; }
    void SignOut() override {}
    bool IsSignedIn() const override { return true; }
    void ReportScore(const std::string&, long long) override {}
    void ReportProgress(const std::string&, double) override {}
    void IncrementAchievement(const std::string&, int) override {}
    // The comma expression stores the error text first and then yields false, so the caller gets a
    // reason along with the failure.
    bool OpenSavedGame(const std::string&, std::string& error) override { return (error = "demo"), false; }
    std::optional<std::string> ReadSavedGame(const std::string&, std::string& error) override {
        error = "demo";
        return std::nullopt;
    }
    bool CommitSavedGame(const std::string&, const std::string&, std::string& error) override { return (error = "demo"), false; }
    // A std::map is walked in key order, so these entries come out alphabetically, starting with
    // combo_master, and not in the order written here.
    std::map<std::string, double> Achievements() const override {
        if (mEmpty) return {};
        return {{"first_burger", 100}, {"serve_100_dishes", 100}, {"open_the_barbecue", 62},
                {"combo_master", 35}, {"three_stars_everywhere", 8}, {"seafood_chef", 0}};
    }
    std::map<std::string, long long> BestScores() const override {
        if (mEmpty) return {};
        return {{"total_stars", 187}, {"coins_in_one_level", 12840}, {"longest_combo", 23}};
    }
};

const bool kRegistered = [] {
    App::AddOptions([](CommandLine& cl) {
        cl.AddFlag("login-scene", "start at the login screen (guest, social login, the agreements, the language)");
        cl.AddOption("games-demo", "PAGE", "the games service's achievements or leaderboards page with made-up entries (or empty)");
        cl.AddOption("friends-demo", "TAB",
                     "with --page friends: made-up friends on the tab requests, send or gifts (or empty, logged-out, login-code)");
    });
    App::AddSceneRegistrar([](App& app) {
        const std::string content = app.ContentDir();
        SceneManager::Register(LoginSceneCalls::kSceneName, [content](Scene&) {
            GameScene::EnsureSaveHandler();
            EnsureRunServices(content);
            // The service layer brings its own; a run without it (the autoplayer) still stores the choice.
            if (!LoginHandler::Instance()) SceneObject::Create("LoginHandler")->AddComponent<LoginHandler>();
            LoginSceneCalls::Build();
        });
        if (app.Options().Has("login-scene")) app.SetFirstScene(LoginSceneCalls::kSceneName);
    });
    App::AddSceneRegistrar([](App& app) {
        if (!app.Options().Has("games-demo")) return;
        const std::string page = app.Options().Get("games-demo");
        if (page != "achievements" && page != "leaderboards" && page != "empty") {
            std::fprintf(stderr, "sizzle: --games-demo takes achievements, leaderboards or empty\n");
            app.RequestQuit(2);
            return;
        }
        const std::string content = app.ContentDir();
        SceneManager::Register("GamesDemo", [content, page](Scene&) {
            EnsureRunServices(content);
            SceneObject* canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<Image>(Sprite::Shape(Shapes::Panel({132, 208, 255, 255}, {82, 160, 236, 255}, 0)),
                                        Vec2{1920, 1080});
            static DemoGamesService service;
            service.mEmpty = page == "empty";
            GamesServicePage::Show(page == "leaderboards" ? GamesServicePage::Kind::Leaderboards
                                                          : GamesServicePage::Kind::Achievements,
                                   service);
        });
        app.SetFirstScene("GamesDemo");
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
            // No service layer runs here to hand the pictures decoded on the worker to the game thread.
            MainThreadQueue::RunPass();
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
