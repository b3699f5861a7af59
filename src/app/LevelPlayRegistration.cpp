// Hooks the level scene and the autoplayer into the program.
//
//   sizzle --headless --autoplay --levels 1-15 --data-dir /tmp/fresh
//   sizzle --headless --autoplay --lose burn --data-dir /tmp/fresh      # loses on purpose
//   sizzle --headless --autoplay --levels 1-200 --pace 0.6 --retry-lost --report run.csv   # at a human pace
//
// The autoplayer starts from a fresh save and refuses a data folder that already holds one, so it can
// never overwrite a player's progress.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/App.h"
#include "engine/SceneManager.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "platform/AppInfo.h"
#include "scenes/AutoplayLogin.h"
#include "scenes/AutoplayMenu.h"
#include "scenes/Autoplayer.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/LosingPlayer.h"
#include "social/LoginHandler.h"
#include "social/LoginSceneCalls.h"

namespace {

constexpr const char* kAutoplaySceneName = "Autoplay";

const bool kRegistered = [] {
    App::AddOptions([](CommandLine& cl) {
        cl.AddFlag("autoplay", "play the levels by itself through the pointer, from a fresh save");
        cl.AddOption("levels", "A-B", "levels the autoplayer plays, 1-based (default 1-15)");
        cl.AddOption("lose", "KIND", "with --autoplay: lose one sub-level on purpose (short-customers, short-time, "
                                     "burn, throw, angry, quit) and go home through the fail page");
        cl.AddOption("report", "FILE", "the autoplayer also writes a CSV line per sub-level to FILE");
        cl.AddOption("pace", "SECONDS", "with --autoplay: react this long before each tap or drag, as a person "
                                        "would (default 0: full speed; 0.6 is a human pace)");
        cl.AddFlag("retry-lost", "with --autoplay: play a lost sub-level again until won instead of stopping "
                                 "(the report numbers each try)");
    });
    App::AddSceneRegistrar([](App& app) {
        const std::string& content = app.ContentDir();
        std::string error;
        // The autoplayer's first scene plays levels: it reads them now. Any other start reads them on a
        // worker while its first screen is built and drawn, and stops with the same line if they are bad.
        const bool readLater = !Modules::mDataLoaded && !app.Options().Has("autoplay");
        if (readLater) {
            LoadDataHandler::StartLoading(content);
            app.AddLateWork([](App& a) {
                std::string why;
                if (!LoadDataHandler::SettleLoading(why) || !CheckLevelsInRooms(why)) {
                    std::fprintf(stderr, "sizzle: %s\n", why.c_str());
                    a.RequestQuit(1);
                }
            });
        } else if (!Modules::mDataLoaded && !LoadDataHandler::LoadAll(content, error)) {
            std::fprintf(stderr, "sizzle: %s\n", error.c_str());
            app.RequestQuit(1);
            return;
        }
        if (!RegisterGameScene(content, error, !readLater)) {
            std::fprintf(stderr, "sizzle: %s\n", error.c_str());
            app.RequestQuit(1);
            return;
        }
        // The ordinary start (loading page, menu) is StartupRegistration's; only the autoplayer is set up here.
        if (app.Options().Has("lose") && !app.Options().Has("autoplay")) {
            std::fprintf(stderr, "sizzle: --lose plays by itself: give it with --autoplay\n");
            app.RequestQuit(2);
            return;
        }
        for (const char* opt : {"pace", "retry-lost"})
            if (app.Options().Has(opt) && !app.Options().Has("autoplay")) {
                std::fprintf(stderr, "sizzle: --%s sets how the autoplayer plays: give it with --autoplay\n", opt);
                app.RequestQuit(2);
                return;
            }
        if (!app.Options().Has("autoplay")) return;
        float pace = 0.0f;
        if (app.Options().Has("pace") && !Autoplayer::ParsePace(app.Options().Get("pace"), pace)) {
            std::fprintf(stderr, "sizzle: --pace needs seconds from 0 to %g\n", double(Autoplayer::kMaxPace));
            app.RequestQuit(2);
            return;
        }
        const bool retryLost = app.Options().Has("retry-lost");
        Autoplayer::Range range;
        if (!Autoplayer::ParseRange(app.Options().Get("levels", "1-15"), range)) {
            std::fprintf(stderr, "sizzle: --levels needs A-B with 1 <= A <= B\n");
            app.RequestQuit(2);
            return;
        }
        std::error_code ec;
        if (std::filesystem::exists(AppInfo::SaveDataPath(), ec)) {
            std::fprintf(stderr, "sizzle: --autoplay starts from a fresh save; %s already holds one (use --data-dir)\n",
                         AppInfo::DataPath().c_str());
            app.RequestQuit(2);
            return;
        }
        auto report = std::make_shared<AutoplayReport>();
        if (app.Options().Has("report") && !report->Open(app.Options().Get("report", ""), error)) {
            std::fprintf(stderr, "sizzle: %s\n", error.c_str());
            app.RequestQuit(2);
            return;
        }
        LosingPlayer::Kind kind = LosingPlayer::Kind::ShortCustomers;
        if (app.Options().Has("lose") && !LosingPlayer::ParseKind(app.Options().Get("lose"), kind)) {
            std::fprintf(stderr, "sizzle: --lose needs one of %s\n", LosingPlayer::KindNames());
            app.RequestQuit(2);
            return;
        }
        // The first scene is whatever opens the level; the autoplayer opens each sub-level itself.
        app.SetFirstScene(kAutoplaySceneName);
        if (app.Options().Has("lose")) {
            // The menu is where a lost level lands.
            SceneManager::Register(kAutoplaySceneName, [range, kind](Scene&) {
                LosingPlayer::Start(kind, range.mFirst - 1, range.mLast - 1, [](int code) {
                    if (App* a = App::Current()) a->RequestQuit(code);
                });
            });
            return;
        }
        const std::string contentDir = content;
        SceneManager::Register(kAutoplaySceneName, [range, contentDir, report, pace, retryLost](Scene&) {
            Autoplayer* player = Autoplayer::Start(range, [](int code) {
                if (App* a = App::Current()) a->RequestQuit(code);
            });
            player->mReport = report;
            player->mPace = pace;
            player->mRetryLost = retryLost;
            // From the first level the player goes the whole way, title and map included; a range
            // that starts further on opens its levels directly (the map would not have them open yet).
            if (range.mFirst == 1) {
                AutoplayMenu::Attach(player);
                EnsureRunServices(contentDir);
                // A fresh start meets the login screen first, as a player's does; it goes in as a guest.
                if (!LoginHandler::isAuthenticated() && SceneManager::IsRegistered(LoginSceneCalls::kSceneName)) {
                    AutoplayLogin::Attach();
                    SceneManager::Load(LoginSceneCalls::kSceneName);
                } else {
                    SceneManager::Load(kLoadingSceneName);
                }
            }
        });
    });
    return true;
}();

}  // namespace
