// The level map: how soon the menu answers after start, and the cost of a frame while the map coasts
// across the six environments (200 nodes, lockers, HUD): one update plus a software render at
// 1920 x 1080. Prints the median and the 95th percentile (targets: menu interactive <= 0.3 s after
// start; coasting median <= 3 ms, <= 8 ms on 2 cores: run it under `taskset -c 0,1` for that) and
// writes the frame to bench_map.png; `--shots DIR` also writes the map standing at each environment and
// seam.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/Body1D.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/render/FrontEnd.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SceneName.h"
#include "game/data/meta/StoredTime.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/menu/LevelSelectionController.h"
#include "platform/AppInfo.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"

namespace {
using Steady = std::chrono::steady_clock;
const auto kStart = Steady::now();
double Ms(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
// Processor time of the whole process (every painting thread), in ms: on a shared machine the wall
// time of a frame also holds the time other programs had the cores; this does not.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
    bool quick = false;
    std::string shots;  // --shots DIR: a picture of the map standing at each place
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) quick = true;
        if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc) shots = argv[++i];
    }
    const std::string data = (std::filesystem::temp_directory_path() / "sizzle-bench-map").string();
    std::filesystem::remove_all(data);
    AppInfo::SetDataPath(data);

    // ---- 1. from start to a menu that takes a tap ----
    FrontEnd front;
    FrontEndOptions fo;
    fo.mHeadless = true;
    if (!front.Open(fo)) {
        std::fprintf(stderr, "bench_map: %s\n", front.Error().c_str());
        return 1;
    }
    std::string error;
    if (!LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error) || !RegisterGameScene(SIZZLE_CONTENT_DIR, error) ||
        !RegisterMenuScene(SIZZLE_CONTENT_DIR, error)) {
        std::fprintf(stderr, "bench_map: %s\n", error.c_str());
        return 1;
    }
    RegisterLoadingScene(SIZZLE_CONTENT_DIR);
    SceneManager::Register("BenchStart", [](Scene&) {
        GameScene::EnsureSaveHandler();
        EnsureRunServices();
        SceneManager::Load(kLoadingSceneName);
    });
    const double opened = Ms(Steady::now() - kStart);
    SceneManager::Load("BenchStart");
    Engine::Step(0);
    front.Render();
    int frames = 0;
    double buildMs = 0;
    while (SceneManager::ActiveSceneName() != SceneName::mGameMenu && frames < 600) {
        auto a = Steady::now();
        Engine::Step(1.0f / 60.0f);
        buildMs = std::max(buildMs, Ms(Steady::now() - a));
        ++frames;
    }
    Engine::Step(1.0f / 60.0f);
    const double running = Ms(Steady::now() - kStart);
    front.Render();
    const double interactive = Ms(Steady::now() - kStart);
    std::printf("menu scene built and drawn %.0f ms after start (%d loading frames; target <= 300 ms)\n",
                interactive, frames);
    std::printf("  display and content ready at %.0f ms, menu scene running at %.0f ms (longest loading frame %.0f ms); "
                "its first drawing takes the rest (pictures made on first use)\n",
                opened, running, buildMs);

    // ---- 2. the map coasting ----
    SaveData& save = Modules::Save();
    save.mLevelsCompleted = 12;
    save.mLockersOpened = 5;  // every environment's nodes on the strip
    for (int i = 0; i < 12; ++i) save.mSubLevelCompleted[size_t(i)] = 3;
    for (int i = 0; i < 5; ++i) save.mPowerUpsUnlocked[size_t(i)] = 1;
    // The day's bonus already taken: its page would open over the map and the frames would measure it.
    save.mDailyBonusDay = 1;
    save.mDailyBonusCollectedTime = StoredTime::FromNow(0);
    UIManagerMenu* ui = UIManagerMenu::Instance();
    ui->FButtonsMenu(0);
    for (int i = 0; i < 180; ++i) Engine::Step(1.0f / 60.0f);
    auto* map = LevelSelectionController::Instance();
    auto* body = map ? map->mParent->GetComponent<Body1D>() : nullptr;
    if (!body) {
        std::fprintf(stderr, "bench_map: no map\n");
        return 1;
    }
    if (ui->FShowingAnyPopup()) std::printf("  (a page is open over the map: the figures include it)\n");
    const int n = quick ? 120 : 600;
    float dir = -1;
    // Keeps it moving: a fresh fling whenever it slows down or reaches an end.
    auto fling = [&] {
        if (std::fabs(body->Velocity()) < 5 * LevelSelectionController::kUnit) {
            if (map->MapX() <= map->mFinalPos + 1) dir = 1;
            if (map->MapX() >= -1) dir = -1;
            body->SetVelocity(dir * 30 * LevelSelectionController::kUnit);
            map->mIsScrolling = true;
        }
    };
    struct Frame {
        double wall, update, render, cpu;
    };
    auto frame = [&] {
        const double cpu0 = CpuMs();
        auto a = Steady::now();
        Engine::Step(1.0f / 60.0f);
        auto b = Steady::now();
        front.Render();
        auto c = Steady::now();
        return Frame{Ms(c - a), Ms(b - a), Ms(c - b), CpuMs() - cpu0};
    };
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    std::vector<double> all, updates, renders, cpu;
    const int paintsBefore = front.Device().LayerPaints();
    for (int i = 0; i < n; ++i) {
        fling();
        const Frame f = frame();
        all.push_back(f.wall);
        updates.push_back(f.update);
        renders.push_back(f.render);
        cpu.push_back(f.cpu);
    }
    front.SaveScreenshot("bench_map.png");
    // Where the frame goes: the same coast with one kind of part hidden at a time.
    auto without = [&](const char* what, auto hide) {
        hide(false);
        std::vector<double> bare;
        for (int i = 0; i < n / 4; ++i) {
            fling();
            bare.push_back(frame().cpu);
        }
        hide(true);
        std::printf("  without %s: median %.2f ms processor time\n", what, median(bare));
    };
    // The parts of each environment, wherever the builder put them (the backdrop is grouped).
    auto eachEnv = [&](const char* child) {
        return [&map, child](bool on) {
            for (SceneObject* e : map->mEnvironments)
                for (SceneObject* g : {e, e->Find("Backdrop")})
                    if (g)
                        for (size_t i = 0; i < g->ChildCount(); ++i)
                            if (g->Child(i)->Name() == child) g->Child(i)->SetActive(on);
        };
    };
    without("the skies", eachEnv("Sky"));
    without("the hills", eachEnv("Hills"));
    without("the ground", eachEnv("Ground"));
    without("the landmarks", eachEnv("Landmark"));
    without("the props", eachEnv("Prop"));
    auto inFront = [&](const char* child) {
        return [&map, child](bool on) {
            for (SceneObject* e : map->mEnvironments)
                if (SceneObject* f = e->Find("Front"))
                    for (size_t i = 0; i < f->ChildCount(); ++i)
                        if (f->Child(i)->Name() == child) f->Child(i)->SetActive(on);
        };
    };
    without("the paths", inFront("Paths"));
    without("the level nodes", inFront("Level"));
    without("nodes, path and lockers", eachEnv("Front"));
    without("the HUD", [ui](bool on) { ui->mHud->SetActive(on); });
    std::printf("map coasting (update + software render 1920x1080, %d frames): median %.2f ms, p95 %.2f ms, "
                "max %.2f ms (target median <= 3 ms; <= 8 ms on 2 cores)\n",
                n, median(all), [&] { auto v = all; std::sort(v.begin(), v.end()); return v[v.size() * 95 / 100]; }(),
                *std::max_element(all.begin(), all.end()));
    std::printf("  of which update median %.2f ms, render median %.2f ms\n", median(updates), median(renders));
    std::printf("  processor time of a frame over all threads: median %.2f ms\n", median(cpu));
    std::printf("  layer pictures painted during the coast: %d (backdrops, paths and nodes as their environment comes near)\n",
                front.Device().LayerPaints() - paintsBefore);

    // ---- 3. the map standing at each environment and each seam between two ----
    body->Stop();
    map->mIsScrolling = false;
    double worst = 0, worstAt = 0;
    std::printf("map standing, processor time a frame (median of %d):", quick ? 10 : 40);
    for (int k = 0; 2 * k <= 2 * (int(map->mEnvironments.size()) - 1); ++k) {
        for (int half = 0; half < 2 && 2 * k + half <= 2 * (int(map->mEnvironments.size()) - 1); ++half) {
            const float at = (float(k) + 0.5f * float(half)) * map->mLength;
            map->SetMapX(-at);
            for (int i = 0; i < 3; ++i) frame();
            if (!shots.empty()) {
                char name[64];
                std::snprintf(name, sizeof name, "/map_%05.1f.png", at);
                front.SaveScreenshot(shots + name);
                // Between two pixels too: a strip that stops anywhere must look the same.
                map->SetMapX(-at - 0.00437f);
                frame();
                std::snprintf(name, sizeof name, "/map_%05.1f_between.png", at);
                front.SaveScreenshot(shots + name);
                map->SetMapX(-at);
                frame();
            }
            std::vector<double> still;
            for (int i = 0; i < (quick ? 10 : 40); ++i) still.push_back(frame().cpu);
            const double m = median(still);
            std::printf(" %.1f:%.2f", at, m);
            if (m > worst) worst = m, worstAt = at;
        }
    }
    std::printf("\n  busiest place: %.1f units along, %.2f ms\n", worstAt, worst);

    // ---- 4. the day's bonus page over the coasting map ----
    ui->FShowPage(PagesMenu::DailyBonus, 0.0f, false);
    for (int i = 0; i < 60; ++i) Engine::Step(1.0f / 60.0f);
    std::vector<double> paged;
    for (int i = 0; i < n / 4; ++i) {
        fling();
        paged.push_back(frame().cpu);
    }
    std::printf("map coasting under the day's bonus page: processor time median %.2f ms\n", median(paged));
    Engine::Reset();
    front.Close();
    std::filesystem::remove_all(data);
    return 0;
}
