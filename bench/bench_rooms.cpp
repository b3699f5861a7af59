// Frame cost of a busy level in each restaurant after the Burger shop, and the pictures of each room.
//
//   build/bench_rooms [--quick] [--shots DIR]
//
// For every room: a late level of the restaurant with every kitchen item at upgrade level 3 (three
// copies of every device), played by the autoplayer until the counter is full; then each frame is one
// update plus a software render at 1920 x 1080. Prints the median and the 95th percentile (target:
// median <= 4 ms). With --shots it also writes, per room, the empty and the busy room at upgrade
// levels 1, 2 and 3, a tutorial card, and food burning on every cooker.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/FrontEnd.h"
#include "game/data/EnumNames.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/level/GameManager.h"
#include "game/level/stations/DishCookingController.h"
#include "platform/AppInfo.h"
#include "scenes/Autoplayer.h"
#include "scenes/GameScene.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Room {
    Restaurant mRestaurant;
    int mLessonLevel;  // 0-based: a level whose first sub-level has a tutorial
    int mBusyLevel;    // 0-based: a late level with every item in play
};

void Step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Step(1.0f / 60.0f);
}

void SetLevels(Restaurant r, int level) {
    SaveData& save = Modules::Save();
    for (int item = 0; item < static_cast<int>(save.mTableItemsLevel.size()); ++item)
        if (RestaurantOfItem(static_cast<TableDishes>(item)) == r) save.mTableItemsLevel[item] = level;
}

// Opens sub-level `sub` of `level` through the autoplayer; it plays on until the caller stops it.
Autoplayer* Open(int level, int sub) {
    Modules::Save().mSubLevelCompleted[level] = sub;
    return Autoplayer::Start({level + 1, level + 1}, [](int) {});
}

void Close(Autoplayer* a) {
    if (a) a->Object()->Destroy();
    Engine::Step(0);
}

// Plays until the counter holds `customers` and a few dishes are on the table.
void PlayUntilBusy(int customers) {
    for (int i = 0; i < 60 * 40; ++i) {
        Engine::Step(1.0f / 60.0f);
        GameManager* gm = GameManager::Instance();
        if (i > 60 * 15 && gm && static_cast<int>(gm->mCustomersOnBoardId.size()) >= customers) break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool quick = false;
    std::string shots;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) quick = true;
        else if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc) shots = argv[++i];
    }
    const std::string data = (std::filesystem::temp_directory_path() / "sizzle-bench-rooms").string();
    std::filesystem::remove_all(data);
    AppInfo::SetDataPath(data);
    std::string error;
    if (!LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error) || !RegisterGameScene(SIZZLE_CONTENT_DIR, error)) {
        std::fprintf(stderr, "bench_rooms: %s\n", error.c_str());
        return 1;
    }
    SceneManager::Register("BenchStart", [](Scene&) {});
    FrontEnd front;
    FrontEndOptions fo;
    fo.mHeadless = true;
    if (!front.Open(fo)) {
        std::fprintf(stderr, "bench_rooms: %s\n", front.Error().c_str());
        return 1;
    }
    SceneManager::Load("BenchStart");
    Engine::Step(0);
    GameScene::EnsureSaveHandler();
    Engine::Step(0);
    if (!shots.empty()) std::filesystem::create_directories(shots);
    auto shot = [&](const std::string& name) {
        if (shots.empty()) return;
        front.Render();
        front.SaveScreenshot((std::filesystem::path(shots) / (name + ".png")).string());
    };

    const std::vector<Room> rooms = {{Restaurant::BBQ, 15, 37}, {Restaurant::Bakery, 40, 77},
                                     {Restaurant::IceCream, 83, 117}, {Restaurant::Sandwich, 120, 157},
                                     {Restaurant::SeaFood, 160, 197}};
    for (const Room& room : rooms) {
        if (room.mBusyLevel >= static_cast<int>(Modules::mLevelData.size())) continue;
        const std::string name = EnumName(room.mRestaurant);
        if (!shots.empty()) {
            for (int level = 1; level <= 3; ++level) {
                SetLevels(room.mRestaurant, level);
                Autoplayer* a = Open(room.mBusyLevel, 0);
                Step(200);  // the start card has gone and the first customer is on the way
                shot(name + "_L" + std::to_string(level) + "_empty");
                PlayUntilBusy(4);
                shot(name + "_L" + std::to_string(level) + "_busy");
                Close(a);
            }
            SetLevels(room.mRestaurant, 1);
            Autoplayer* lesson = Open(room.mLessonLevel, 0);
            // The welcome card, the first customer's walk, then the lesson's cards.
            for (int t = 9; t <= 15; t += 3) {
                Step(t == 9 ? 60 * 9 : 60 * 3);
                shot(name + "_tutorial_" + std::to_string(t) + "s");
            }
            Close(lesson);
        }
        SetLevels(room.mRestaurant, 3);
        Autoplayer* a = Open(room.mBusyLevel, 0);
        PlayUntilBusy(4);
        std::vector<double> frames, updates, renders;
        const int n = quick ? 60 : 300;
        for (int i = 0; i < n; ++i) {
            auto t0 = Clock::now();
            Engine::Step(1.0f / 60.0f);
            auto t1 = Clock::now();
            front.Render();
            auto t2 = Clock::now();
            frames.push_back(Ms(t2 - t0));
            updates.push_back(Ms(t1 - t0));
            renders.push_back(Ms(t2 - t1));
        }
        std::sort(frames.begin(), frames.end());
        std::sort(updates.begin(), updates.end());
        std::sort(renders.begin(), renders.end());
        GameManager* gm = GameManager::Instance();
        std::printf("%s busy frame (update + software render 1920x1080, %d frames, %zu customers): median %.2f ms, "
                    "p95 %.2f ms (target median <= 4 ms); update %.2f ms, render %.2f ms\n",
                    name.c_str(), n, gm ? gm->mCustomersOnBoardId.size() : 0, frames[frames.size() / 2],
                    frames[frames.size() * 95 / 100], updates[updates.size() / 2], renders[renders.size() / 2]);
        if (!shots.empty() && gm) {
            // Everything left on the cookers burns.
            Close(a);
            a = nullptr;
            gm = GameManager::Instance();
            gm->FShowFail(1000.0f);
            for (SceneObject* o : gm->mTableItems)
                if (auto* c = o->GetComponent<DishCookingController>(); c && o->ActiveInHierarchy()) {
                    c->FResetDishes();
                    c->FShowDishToCook(DishCookedState::Raw);
                    c->mCookDish = true;
                }
            Step(60 * 8);
            shot(name + "_burning");
        }
        Close(a);
    }
    Engine::Reset();
    front.Close();
    std::filesystem::remove_all(data);
    return 0;
}
