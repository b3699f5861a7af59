// Where the whole-game run's time goes: the autoplayer from a fresh save through the real menu loop
// (loading page, title, map, target page, level, result page, map), headless with fixed 1/60 s frames,
// as `sizzle --headless --autoplay --levels 1-N` plays it. Every frame is timed and put down to the
// scene it ran in (a level, the menu, the loading page); a frame that switches scenes counts as a
// scene load. Then it times drawing one offscreen frame of a level and of the menu, which a headless
// run skips, and writing the save record, which the run does after every result.
//
//   build/bench_autoplay              # levels 1-10 (30 sub-levels)
//   build/bench_autoplay --last 200   # the whole game
//
// Prints figures; never fails on them.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/render/Browser.h"
#include "engine/render/FrontEnd.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveDataHandler.h"
#include "platform/AppInfo.h"
#include "scenes/AutoplayMenu.h"
#include "scenes/Autoplayer.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "services/bridge/ServiceLayer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Part {
    long long frames = 0;
    double seconds = 0;
};

std::string ActiveSceneName() { return Engine::Scenes()[0]->Name(); }

// Median of a few timed calls, in milliseconds.
template <class F>
double MedianMs(int n, F&& f) {
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) {
        auto a = Clock::now();
        f();
        ms.push_back(Seconds(Clock::now() - a) * 1e3);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int last = 10;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--last") == 0) last = std::max(1, std::min(200, std::atoi(argv[i + 1])));
    const std::string data = (std::filesystem::temp_directory_path() / "sizzle-bench-autoplay").string();
    std::filesystem::remove_all(data);
    AppInfo::SetDataPath(data);

    const std::string content = SIZZLE_CONTENT_DIR;
    std::string error;
    if (!LoadDataHandler::LoadAll(content, error) || !RegisterGameScene(content, error) ||
        !RegisterMenuScene(content, error)) {
        std::fprintf(stderr, "bench_autoplay: %s\n", error.c_str());
        return 1;
    }
    RegisterLoadingScene(content);
    Browser::SetEnabled(false);
    ServiceLayer::ConnectGameHooks();
    FrontEnd front;
    FrontEndOptions fo;
    fo.mHeadless = true;
    if (!front.Open(fo)) {
        std::fprintf(stderr, "bench_autoplay: %s\n", front.Error().c_str());
        return 1;
    }

    bool done = false;
    int exitCode = -1;
    Autoplayer* player = nullptr;
    SceneManager::Register("BenchAutoplay", [&](Scene&) {
        player = Autoplayer::Start({1, last}, [&](int code) {
            done = true;
            exitCode = code;
        });
        AutoplayMenu::Attach(player);
        EnsureRunServices(content);
        SceneManager::Load(kLoadingSceneName);
    });
    SceneManager::Load("BenchAutoplay");
    Engine::Step(0);

    // The autoplayer's line per sub-level is the run's own output, not a figure: out of the way.
    std::fflush(stdout);
    const int keptStdout = dup(1);
    if (FILE* null = std::fopen("/dev/null", "w")) {
        dup2(fileno(null), 1);
        std::fclose(null);
    }
    std::map<std::string, Part> parts;
    Part loads;
    double slowestLoad = 0;
    const auto start = Clock::now();
    for (long long frame = 0; !done && frame < 60LL * 60 * 60 * 24; ++frame) {
        const std::string before = ActiveSceneName();
        const auto a = Clock::now();
        Engine::Step(1.0f / 60.0f);
        const double s = Seconds(Clock::now() - a);
        if (ActiveSceneName() != before) {
            ++loads.frames;
            loads.seconds += s;
            slowestLoad = std::max(slowestLoad, s);
        } else {
            Part& p = parts[before];
            ++p.frames;
            p.seconds += s;
        }
    }
    const double wall = Seconds(Clock::now() - start);
    std::fflush(stdout);
    dup2(keptStdout, 1);
    close(keptStdout);

    double played = 0;
    size_t won = 0;
    for (const auto& r : player->Results()) {
        played += r.mSeconds;
        won += r.mWon ? 1 : 0;
    }
    std::printf("autoplay through the menu, levels 1-%d: %zu sub-levels, %zu won, %s; wall %.2f s for %.0f s of play (%.0fx)\n",
                last, player->Results().size(), won, exitCode == 0 ? "finished" : "NOT finished", wall, played,
                wall > 0 ? played / wall : 0.0);
    const char* names[][2] = {{"GameMain", "level"}, {"GameMenu", "menu"}, {kLoadingSceneName, "loading page"}};
    for (auto& [scene, label] : names) {
        const Part& p = parts[scene];
        if (p.frames == 0) continue;
        std::printf("  %-13s %8lld frames (%6.0f s of game time), %6.2f s wall: %7.0f frames/s, %6.1f us a frame\n",
                    label, p.frames, double(p.frames) / 60.0, p.seconds, p.seconds > 0 ? double(p.frames) / p.seconds : 0.0,
                    p.frames ? 1e6 * p.seconds / double(p.frames) : 0.0);
    }
    for (auto& [scene, p] : parts) {
        bool named = false;
        for (auto& n : names) named = named || scene == n[0];
        if (!named && p.frames > 0)
            std::printf("  %-13s %8lld frames, %6.2f s wall\n", scene.c_str(), p.frames, p.seconds);
    }
    std::printf("  scene loads   %8lld, %6.2f s wall: %.2f ms each, slowest %.2f ms\n", loads.frames, loads.seconds,
                loads.frames ? 1e3 * loads.seconds / double(loads.frames) : 0.0, 1e3 * slowestLoad);

    // What a headless run leaves out, and what it must keep.
    const double menuDraw = MedianMs(9, [&] { front.Render(); });
    std::printf("  drawing one offscreen frame of the map (skipped headless unless a screenshot is due): %.2f ms\n", menuDraw);
    if (SaveDataHandler* h = SaveDataHandler::Instance()) {
        const double save = MedianMs(9, [&] { h->SavingData(); });
        std::printf("  writing the save record (after every result): %.2f ms, %.2f s over the run's %zu results\n", save,
                    save * double(player->Results().size()) / 1e3, player->Results().size());
    }
    Engine::Reset();
    front.Close();
    std::filesystem::remove_all(data);
    return 0;
}
