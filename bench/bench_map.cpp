// The level map: how soon the menu answers after start, and the cost of a frame while the map coasts
// across the six environments (200 nodes, lockers, HUD): one update plus a software render at
// 1920 x 1080. Prints the median and the 95th percentile (targets: menu interactive <= 0.3 s after
// start; coasting median <= 3 ms, <= 8 ms on 2 cores: run it under `taskset -c 0,1` for that) and
// writes the frame to bench_map.png.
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
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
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
    UIManagerMenu* ui = UIManagerMenu::Instance();
    ui->FButtonsMenu(0);
    for (int i = 0; i < 180; ++i) Engine::Step(1.0f / 60.0f);
    auto* map = LevelSelectionController::Instance();
    auto* body = map ? map->mParent->GetComponent<Body1D>() : nullptr;
    if (!body) {
        std::fprintf(stderr, "bench_map: no map\n");
        return 1;
    }
    std::vector<double> all, updates, renders, cpu;
    const int n = quick ? 120 : 600;
    float dir = -1;
    for (int i = 0; i < n; ++i) {
        // Keep it moving: a fresh fling whenever it slows down or reaches an end.
        if (std::fabs(body->Velocity()) < 5 * LevelSelectionController::kUnit) {
            if (map->MapX() <= map->mFinalPos + 1) dir = 1;
            if (map->MapX() >= -1) dir = -1;
            body->SetVelocity(dir * 30 * LevelSelectionController::kUnit);
            map->mIsScrolling = true;
        }
        const double cpu0 = CpuMs();
        auto a = Steady::now();
        Engine::Step(1.0f / 60.0f);
        auto b = Steady::now();
        front.Render();
        auto c = Steady::now();
        cpu.push_back(CpuMs() - cpu0);
        all.push_back(Ms(c - a));
        updates.push_back(Ms(b - a));
        renders.push_back(Ms(c - b));
    }
    front.SaveScreenshot("bench_map.png");
    // Where the frame goes: the same coast with one kind of part hidden at a time.
    auto without = [&](const char* what, auto hide) {
        hide(false);
        std::vector<double> bare;
        for (int i = 0; i < n / 4; ++i) {
            if (std::fabs(body->Velocity()) < 5 * LevelSelectionController::kUnit) {
                dir = map->MapX() <= map->mFinalPos + 1 ? 1.0f : map->MapX() >= -1 ? -1.0f : dir;
                body->SetVelocity(dir * 30 * LevelSelectionController::kUnit);
            }
            auto a = Steady::now();
            Engine::Step(1.0f / 60.0f);
            front.Render();
            bare.push_back(Ms(Steady::now() - a));
        }
        hide(true);
        std::sort(bare.begin(), bare.end());
        std::printf("  without %s: median %.2f ms\n", what, bare[bare.size() / 2]);
    };
    auto eachEnv = [&](const char* child) {
        return [&map, child](bool on) {
            for (SceneObject* e : map->mEnvironments)
                for (size_t i = 0; i < e->ChildCount(); ++i)
                    if (e->Child(i)->Name() == child) e->Child(i)->SetActive(on);
        };
    };
    without("the skies", eachEnv("Sky"));
    without("the hills", eachEnv("Hills"));
    without("the ground", eachEnv("Ground"));
    without("the landmarks", eachEnv("Landmark"));
    without("the props", eachEnv("Prop"));
    without("nodes, path and lockers", eachEnv("Front"));
    without("the HUD", [ui](bool on) { ui->mHud->SetActive(on); });
    std::sort(all.begin(), all.end());
    std::sort(updates.begin(), updates.end());
    std::sort(renders.begin(), renders.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("map coasting (update + software render 1920x1080, %d frames): median %.2f ms, p95 %.2f ms, "
                "max %.2f ms (target median <= 3 ms; <= 8 ms on 2 cores)\n",
                n, all[all.size() / 2], all[all.size() * 95 / 100], all.back());
    std::printf("  of which update median %.2f ms, render median %.2f ms\n", updates[updates.size() / 2],
                renders[renders.size() / 2]);
    std::printf("  processor time of a frame over all threads: median %.2f ms\n", cpu[cpu.size() / 2]);
    Engine::Reset();
    front.Close();
    std::filesystem::remove_all(data);
    return 0;
}
