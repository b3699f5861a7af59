// Frame cost of a busy Burger level and the autoplayer's wall time over the Burger shop.
//
//   build/bench_burger [--quick]
//
// 1. Autoplay: every sub-level of levels 1-15 from a fresh save, headless, no drawing: wall seconds.
// 2. Busy frame: level 14 with every kitchen item at upgrade level 3 (three grills, trays, heaters,
//    plates, packets and cups), played by the autoplayer until the counter is full; then each frame is
//    one update plus a software render at 1920 x 1080. Prints the median and the 95th percentile
//    (target: median <= 8 ms) and writes the frame to bench_burger_busy.png.
// --quick plays levels 1-2 only (a smoke run).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/render/FrontEnd.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/level/GameManager.h"
#include "game/level/stations/DishCookingController.h"
#include "game/level/stations/DishServeController.h"
#include "engine/SceneObject.h"
#include "platform/AppInfo.h"
#include "scenes/Autoplayer.h"
#include "scenes/GameScene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

bool RunUntilDone(bool& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done; ++i) Engine::Step(1.0f / 60.0f);
    return done;
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const std::string data = (std::filesystem::temp_directory_path() / "sizzle-bench-burger").string();
    std::filesystem::remove_all(data);
    AppInfo::SetDataPath(data);
    std::string error;
    if (!LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error) || !RegisterGameScene(SIZZLE_CONTENT_DIR, error)) {
        std::fprintf(stderr, "bench_burger: %s\n", error.c_str());
        return 1;
    }
    SceneManager::Register("BenchStart", [](Scene&) {});
    FrontEnd front;
    FrontEndOptions fo;
    fo.mHeadless = true;
    if (!front.Open(fo)) {
        std::fprintf(stderr, "bench_burger: %s\n", front.Error().c_str());
        return 1;
    }

    // ---- 1. the autoplayer over the shop ----
    const int last = quick ? 2 : 15;
    bool done = false;
    int exitCode = -1;
    auto t0 = Clock::now();
    SceneManager::Load("BenchStart");
    Engine::Step(0);
    Autoplayer* player = Autoplayer::Start({1, last}, [&](int code) {
        done = true;
        exitCode = code;
    });
    RunUntilDone(done, 60 * 60 * 60);
    const double wall = Ms(Clock::now() - t0) / 1000.0;
    double played = 0;
    for (const auto& r : player->Results()) played += r.mSeconds;
    std::printf("autoplay levels 1-%d: %zu sub-levels, %s, wall %.2f s for %.0f s of play (%.0fx)\n", last,
                player->Results().size(), exitCode == 0 ? "all won" : "NOT all won", wall, played,
                wall > 0 ? played / wall : 0.0);
    player->Object()->Destroy();
    Engine::Step(0);

    // ---- 2. one busy frame ----
    SaveData& save = Modules::Save();
    for (int item = 0; item <= static_cast<int>(TableDishes::BurgerShopDustbin); ++item)
        if (item < static_cast<int>(save.mTableItemsLevel.size())) save.mTableItemsLevel[item] = 3;
    const int busyLevel = 13;  // level 14: every Burger item in play
    save.mSubLevelCompleted[busyLevel] = 1;  // its second sub-level: a customers level with a long line
    bool unused = false;
    Autoplayer::Start({busyLevel + 1, busyLevel + 1}, [&](int) { unused = true; });
    // Play until the counter is full and the kitchen is working.
    for (int i = 0; i < 60 * 40; ++i) {
        Engine::Step(1.0f / 60.0f);
        GameManager* gm = GameManager::Instance();
        if (i > 60 * 20 && gm && gm->mCustomersOnBoardId.size() >= 4) break;
    }
    std::vector<double> frames, updates, renders;
    const int n = quick ? 60 : 400;
    for (int i = 0; i < n; ++i) {
        auto a = Clock::now();
        Engine::Step(1.0f / 60.0f);
        auto b = Clock::now();
        front.Render();
        auto c = Clock::now();
        frames.push_back(Ms(c - a));
        updates.push_back(Ms(b - a));
        renders.push_back(Ms(c - b));
    }
    std::sort(updates.begin(), updates.end());
    std::sort(renders.begin(), renders.end());
    front.SaveScreenshot("bench_burger_busy.png");
    // Where the frame goes: the same frames with one part hidden at a time.
    for (const char* part : {"Level/RoomBurger/Wall", "Level/RoomBurger/Counter", "Level/Customers", "Canvas"}) {
        SceneObject* o = Engine::FindObject(part);
        if (!o) continue;
        o->SetActive(false);
        std::vector<double> bare;
        for (int i = 0; i < n / 4; ++i) {
            auto a = Clock::now();
            Engine::Step(1.0f / 60.0f);
            front.Render();
            bare.push_back(Ms(Clock::now() - a));
        }
        o->SetActive(true);
        std::sort(bare.begin(), bare.end());
        std::printf("  without %s: median %.2f ms\n", part, bare[bare.size() / 2]);
    }
    // A served dish in the air, for the look of the flight.
    for (int i = 0; i < 60 * 20; ++i) {
        Engine::Step(1.0f / 60.0f);
        bool flying = false;
        if (GameManager* g = GameManager::Instance())
            for (DishServeController* p : g->mDishServeController)
                if (p->mServe && p->mDishPrepared.size() >= 3) flying = true;
        if (flying) {
            Engine::Step(1.0f / 60.0f);
            Engine::Step(1.0f / 60.0f);
            front.Render();
            front.SaveScreenshot("bench_burger_serve.png");
            break;
        }
    }
    std::sort(frames.begin(), frames.end());
    GameManager* gm = GameManager::Instance();
    std::printf("busy frame (update + software render 1920x1080, %d frames, %zu customers in the room): "
                "median %.2f ms, p95 %.2f ms, max %.2f ms (target median <= 8 ms)\n",
                n, gm ? gm->mCustomersOnBoardId.size() : 0, frames[frames.size() / 2],
                frames[frames.size() * 95 / 100], frames.back());
    std::printf("  of which update median %.2f ms, render median %.2f ms\n", updates[updates.size() / 2],
                renders[renders.size() / 2]);
    // Patties left on the grills burn: the look of burning food and its fire.
    if (GameManager* g = GameManager::Instance()) {
        g->FShowFail(1000.0f);  // no more customers; the kitchen goes on
        for (SceneObject* o : g->mTableItems)
            if (auto* c = o->GetComponent<DishCookingController>()) {
                c->FResetDishes();
                c->FShowDishToCook(DishCookedState::Raw);
                c->mCookDish = true;
            }
        for (int i = 0; i < 60 * 8; ++i) Engine::Step(1.0f / 60.0f);
        front.Render();
        front.SaveScreenshot("bench_burger_burning.png");
    }
    Engine::Reset();
    front.Close();
    std::filesystem::remove_all(data);
    return 0;
}
