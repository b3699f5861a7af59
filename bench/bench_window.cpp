// Windowed play of a busy Burger level in real time: frames per second, processor time per frame and
// resident memory, the figures a player's machine feels. Needs a display (run it under xvfb-run on a
// machine without one); without a display it says so and stops.
//
//   xvfb-run -s "-screen 0 1920x1080x24" build/bench_window [--renderer auto|gpu|soft] [--seconds N] [--size WxH]
//
// Level 14 with every kitchen item at upgrade level 3, played by the autoplayer until the counter is
// full; then N seconds (default 10) of frames as the game runs them: events, update, draw, present,
// paced to the display's rate. Target: 60 fps at no more than one core and 150 MB.
//
//   ... bench_window --paused
//       the same level once the back key has paused it: the pause page over a still level (target: far
//       below the busy level's processor time)
//
//   ... bench_window --round-trips N [--headless]
//       instead: N times the map, then a level, then the map again, drawn as fast as they come (by the
//       headless compositor with --headless); resident memory every tenth trip (target: no growth
//       once the caches are warm)
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/render/FramePacer.h"
#include "engine/render/FrameStats.h"
#include "engine/render/FrontEnd.h"
#include "game/data/Enums.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/data/SceneName.h"
#include "game/level/GameManager.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/level/LevelHandOver.h"
#include "platform/AppInfo.h"
#include "platform/GraphicsDevice.h"
#include "platform/ProcessUsage.h"
#include "scenes/Autoplayer.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"

int main(int argc, char** argv) {
    RenderDevice::WindowDrawing drawing = GraphicsDevice::MayBePresent() ? RenderDevice::WindowDrawing::Auto : RenderDevice::WindowDrawing::Soft;
    double seconds = 10;
    int roundTrips = 0;
    bool headless = false;  // the round trips drawn by the headless compositor instead, to compare
    int windowW = 1280, windowH = 720;
    bool paused = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) headless = true;
        if (std::strcmp(argv[i], "--paused") == 0) paused = true;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--headless") == 0 || std::strcmp(argv[i], "--paused") == 0) {
            --i;  // a flag without a value
            continue;
        }
        if (std::strcmp(argv[i], "--renderer") == 0) {
            const std::string r = argv[i + 1];
            drawing = r == "gpu" ? RenderDevice::WindowDrawing::Gpu : r == "soft" ? RenderDevice::WindowDrawing::Soft : drawing;
        } else if (std::strcmp(argv[i], "--size") == 0) {
            if (std::sscanf(argv[i + 1], "%dx%d", &windowW, &windowH) != 2 || windowW < 16 || windowH < 16) windowW = 1280, windowH = 720;
        } else if (std::strcmp(argv[i], "--round-trips") == 0) {
            roundTrips = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::max(1.0, std::atof(argv[i + 1]));
        }
    }
    const std::string data = (std::filesystem::temp_directory_path() / "sizzle-bench-window").string();
    std::filesystem::remove_all(data);
    AppInfo::SetDataPath(data);
    std::string error;
    if (!LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error) || !RegisterGameScene(SIZZLE_CONTENT_DIR, error)) {
        std::fprintf(stderr, "bench_window: %s\n", error.c_str());
        return 1;
    }
    SceneManager::Register("BenchStart", [](Scene&) {});
    FrontEnd front;
    FrontEndOptions fo;
    fo.mWindowDrawing = drawing;
    fo.mHeadless = headless && roundTrips > 0;
    fo.mWindowW = windowW;
    fo.mWindowH = windowH;
    if (!front.Open(fo)) {
        std::printf("bench_window: no window (%s); run it under xvfb-run on a machine without a display\n", front.Error().c_str());
        return 0;
    }
    SceneManager::Load("BenchStart");
    Engine::Step(0);
    GameScene::EnsureSaveHandler();
    Engine::Step(0);

    if (roundTrips > 0) {
        if (!RegisterMenuScene(SIZZLE_CONTENT_DIR, error)) {
            std::fprintf(stderr, "bench_window: %s\n", error.c_str());
            return 1;
        }
        EnsureRunServices(SIZZLE_CONTENT_DIR);
        auto frames = [&](int n) {
            for (int i = 0; i < n && front.PumpEvents(); ++i) {
                Engine::Step(1.0f / 60.0f);
                front.Render();
            }
        };
        const double start = ProcessUsage::ResidentMegabytes();
        std::printf("map -> level -> map round trips in a window, resident memory (start %.0f MB):\n", start);
        double tenth = 0;
        for (int trip = 1; trip <= roundTrips; ++trip) {
            SceneManager::Load(SceneName::mGameMenu);
            frames(90);
            LevelHandOver::FPrepare(1 + (trip - 1) % 3, {});
            SceneManager::Load(SceneName::mGameMain);
            frames(180);
            if (trip % 10 == 0 || trip == roundTrips) {
                const double now = ProcessUsage::ResidentMegabytes();
                std::printf("  after %3d: %.0f MB%s\n", trip, now,
                            trip == 10 ? "" : ("  (" + std::to_string(int(std::lround(now - tenth))) + " MB since trip 10)").c_str());
                if (trip == 10) tenth = now;
                std::fflush(stdout);
            }
        }
        Engine::Reset();
        front.Close();
        return 0;
    }

    SaveData& save = Modules::Save();
    for (int item = 0; item <= static_cast<int>(TableDishes::BurgerShopDustbin); ++item)
        if (item < static_cast<int>(save.mTableItemsLevel.size())) save.mTableItemsLevel[item] = 3;
    const int busyLevel = 13;  // level 14: every Burger item in play
    save.mSubLevelCompleted[busyLevel] = 1;  // its second sub-level: a customers level with a long line
    bool ended = false;
    Autoplayer* player = Autoplayer::Start({busyLevel + 1, busyLevel + 1}, [&](int) { ended = true; });
    // Fast-forward, undrawn, until the counter is full and the kitchen is working.
    for (int i = 0; i < 60 * 40; ++i) {
        Engine::Step(1.0f / 60.0f);
        GameManager* gm = GameManager::Instance();
        if (i > 60 * 20 && gm && gm->mCustomersOnBoardId.size() >= 4) break;
    }

    if (paused) {
        // The player stops, presses the back key and leaves the pause page open.
        if (player) player->Object()->Destroy();
        Engine::Step(1.0f / 60.0f);
        BackButtonHandler::FPressBack();
        for (int i = 0; i < 90; ++i) Engine::Step(1.0f / 60.0f);
    }
    FramePacer pacer(front.Device().RefreshRate());
    FrameStats stats(seconds);
    double last = front.Seconds();
    bool reported = false;
    while (!reported && front.PumpEvents()) {
        const double now = front.Seconds();
        Engine::Step(float(std::min(0.1, now - last)));
        last = now;
        front.Render();
        const double wait = pacer.AfterFrame(front.Seconds());
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        reported = stats.Frame(front.Seconds(), ProcessUsage::CpuSeconds());
    }
    int w = 0, h = 0;
    front.Device().WindowSize(w, h);
    GameManager* gm = GameManager::Instance();
    std::printf("window %dx%d drawn by %s, %s level (%zu customers%s): %s, %.0f MB resident "
                "(target 60 fps, <= 100 %% of one core, <= 150 MB)\n",
                w, h, front.Device().DrawingName().c_str(), paused ? "paused" : "busy", gm ? gm->mCustomersOnBoardId.size() : 0,
                ended ? ", level ended" : "", stats.Report().c_str(), ProcessUsage::ResidentMegabytes());
    Engine::Reset();
    front.Close();
    return 0;
}
