// Frame cost of a level in play: a burger room with its counter full of customers and every station
// busy (a bun basket, a cutlet bowl feeding three pans, three burger trays, a self-serving coke machine
// with its cup), driven by a scripted player who keeps tapping and serving. Prints the median and
// 95th-percentile CPU time of one update (Engine::Step of a 60 Hz frame), then runs the same frame as a
// Google Benchmark case.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#if __has_include(<benchmark/benchmark.h>)
#include <benchmark/benchmark.h>
// Set only where the header is found; the end of the file tests it to choose between a main that
// also runs the registered case and one that just prints the figures.
#define SIZZLE_HAVE_BENCHMARK 1
#endif

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/data/Modules.h"
#include "game/level/CustomerController.h"
#include "game/level/CustomerOrderData.h"
#include "game/level/GameManager.h"
#include "game/level/stations/DishCookingController.h"
#include "game/level/stations/DishRawController.h"
#include "game/level/stations/DishServeController.h"
#include "game/level/stations/EffectsManager.h"
#include "game/ui/framework/Page.h"
#include "game/ui/framework/UIManagerMain.h"

namespace {
constexpr float kDt = 1.0f / 60.0f;
constexpr TableDishes kBun = TableDishes::BurgerShopBurgers;
constexpr TableDishes kCutlet = TableDishes::BurgerShopCutlets;
constexpr TableDishes kTray = TableDishes::BurgerShopBurgerTrays;
constexpr TableDishes kPan = TableDishes::BurgerShopBurgerPans;
constexpr TableDishes kCoke = TableDishes::BurgerShopCokes;
constexpr TableDishes kCokeMachine = TableDishes::BurgerShopCokeMachine;

// Counts only the time the calling thread spent on a core, so waits and other programs stay out of
// the figure, and so would work done on other threads. The absolute value means nothing by itself;
// callers subtract two readings.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Lives at file scope because BuildBusyLevel binds its address to Modules, so it has to outlast
// the level. Each build overwrites it, and both mains unbind it before they return.
SaveData gSave;

// The player: every 0.4 s taps the basket and the bowl, takes cooked cutlets and serves every plate.
class ScriptedPlayer : public Component {
public:
    // The three lists only point at components on scene objects. BuildBusyLevel fills them before
    // it runs the first frame.
    std::vector<DishRawController*> mTaps;
    std::vector<DishCookingController*> mPans;
    std::vector<DishServeController*> mPlates;
    float mTimer = 0.0f;
    void OnFrame(float dt) override {
        mTimer += dt;
        if (mTimer < 0.4f) return;
        // Clearing to zero drops the overshoot, so a long frame gives one round of taps and not
        // several. At 60 Hz a round comes about every 24 frames.
        mTimer = 0.0f;
        // The order matters: a pan emptied below can get its next cutlet from the bowl no sooner
        // than the next round, while a cutlet plated in this round is already there when the
        // plates are served.
        for (auto* t : mTaps) t->FShowDish();
        for (auto* p : mPans)
            if (p->mDishCooked) p->FShowDishOnPlate();
        for (auto* p : mPlates) p->FServe();
    }
};

// Appends to the list without clearing it: three children, one for each upgrade level, all under
// the same name, so they are told apart by position and not by lookup.
SceneObject* Pictures(SceneObject* parent, const char* name, std::vector<SceneObject*>& out) {
    for (int level = 1; level <= 3; ++level) out.push_back(SceneObject::Create(name, parent));
    return parent;
}

// The two lists run in parallel: entry i of mItemsUpgradeLevel holds the pictures of copy i. Three
// trays therefore get nine "Look" children, three each.
TableItems Item(TableDishes name, std::vector<SceneObject*> copies) {
    TableItems t;
    t.mRestaurantItemsName = name;
    t.mItems = copies;
    for (SceneObject* c : copies) {
        TableItemsUpgrade pics;
        Pictures(c, "Look", pics.mItems);
        t.mItemsUpgradeLevel.push_back(pics);
    }
    return t;
}

// Each slot pairs an item with whether it needs the bun first. A tray is bun (false) then cutlet
// (true); the cup has one coke slot with no such condition.
DishServeController* Plate(SceneObject* root, float x, std::vector<std::pair<TableDishes, bool>> slots) {
    SceneObject* plate = SceneObject::Create("Plate", root);
    plate->SetPosition({x, -2.0f});
    SceneObject* food = SceneObject::Create("Food", plate);
    auto* serve = plate->AddComponent<DishServeController>();
    serve->mServeDishParent = food;
    for (auto [item, needsBun] : slots) {
        std::vector<SceneObject*> pics;
        Pictures(food, "Slot", pics);
        serve->mDishServeData.emplace_back("slot", item, kBun, std::vector<TableDishes>{}, pics, needsBun, false);
    }
    return serve;
}

// The plates must exist already, since the pan keeps pointers to them as the places its cooked
// cutlet can go.
DishCookingController* Pan(SceneObject* root, float x, const std::vector<DishServeController*>& plates) {
    SceneObject* obj = SceneObject::Create("Pan", root);
    obj->SetPosition({x, 0.0f});
    auto* cooker = obj->AddComponent<DishCookingController>();
    cooker->mItemName = kCutlet;
    cooker->mItemCookingName = kPan;
    cooker->mPlacingItem = kTray;
    cooker->mDishServeController = plates;
    cooker->mTimer.mTimer = SceneObject::Create("Timer", obj);
    // One entry for each cooked state, 0 to 2, each with three pictures of its own. The effect
    // points grow with the state: 1, 2, then 3, six in all.
    for (int s = 0; s < 3; ++s) {
        std::vector<SceneObject*> pics, points;
        Pictures(obj, "Food", pics);
        for (int p = 0; p <= s; ++p) points.push_back(SceneObject::Create("Fx", obj));
        cooker->mDishCookingData.emplace_back("state", static_cast<DishCookedState>(s), pics, points, false);
    }
    return cooker;
}

DishRawController* Station(SceneObject* root, TableDishes item, DishState state, TableDishes placing,
                           const std::vector<SceneObject*>& devices, float prepare = 0.0f) {
    SceneObject* obj = SceneObject::Create("Station", root);
    auto* raw = obj->AddComponent<DishRawController>();
    raw->mItemName = raw->mCookingItem = item;
    raw->mPlacingItem = placing;
    raw->mDishState = state;
    raw->mTimeToServe = prepare;
    raw->mDishData = devices;
    raw->mTimer.mTimer = SceneObject::Create("Timer", obj);
    Pictures(obj, "Preparing", raw->mDishCooking);
    // Links back only from devices that are plates. The trays learn of the bun basket and the cup
    // of the coke machine; pans have no such component, so the cutlet bowl adds no link.
    for (SceneObject* d : devices)
        if (auto* p = d->GetComponent<DishServeController>()) p->mDishRawControllers.push_back(raw);
    return raw;
}

// Builds and starts the level; returns once the counter is full and every station has work.
void BuildBusyLevel() {
    // Clears what an earlier build left, as this function runs once for the printed figures and
    // again for the benchmark case. The fixed seed below gives each build the same random
    // sequence.
    Engine::Reset();
    Time::SetTimeScale(1.0f);
    Modules::ResetState();
    Random::Seed(11);
    gSave = SaveData{};
    // The lists are sized from the Modules totals, so an index within those totals stays in range.
    gSave.mTableItemsLevel.assign(Modules::mTotalRestaurantItems, 3);
    gSave.mSubLevelCompleted.assign(Modules::mTotalLevels, 0);
    gSave.mPowerUpsAvailable.assign(Modules::mTotalPowerUps, 0);
    gSave.mAchievementsCollectedData.assign(Modules::mTotalAchievements, 0);
    gSave.mDailyTasks.assign(Modules::mTotalDailyTasks, 0);
    Modules::BindSaveData(&gSave);
    Modules::mDiscardCount = 2;
    for (TableDishes t : {kBun, kCutlet, kCoke}) Modules::mDishPay[Modules::DishKey(t)] = {5, 8, 12};

    SubLevelData sub;
    sub.mLevelType = LevelType::Customers;
    sub.mTargetType = TargetType::Coins;
    // The target and the 100,000 customers below are far more than the measured 100 s can use up,
    // so the level doesn't end while it is timed.
    sub.mTarget = 1000000;
    for (int i = 0; i < 100000; ++i) {
        CustomerData c;
        DishData burger{"burger", Dishes::Burger, {kBun, kCutlet}};
        DishData coke{"coke", Dishes::Coke, {kCoke}};
        // Even customers want a burger, odd ones a burger and a coke, so the coke machine has work
        // too.
        c.mDishData = i % 2 ? std::vector<DishData>{burger, coke} : std::vector<DishData>{burger};
        sub.mCustomerData.push_back(c);
    }
    LevelData level;
    level.mRestaurant = Restaurant::Burger;
    level.mRestaurantItemsList = {kTray, kPan, kBun, kCutlet, kCokeMachine, kCoke};
    // Three equal copies, so the load is the same whichever sub-level is played.
    level.mSubLevelData = {sub, sub, sub};
    Modules::mLevelData = {level};
    Modules::mLevelNoCurrent = 0;

    SceneObject* uiRoot = SceneObject::Create("UI");
    auto* ui = uiRoot->AddComponent<UIManagerMain>();
    std::vector<Ref<SceneObject>> pages;
    // Includes Loading itself, so a page's place in the list equals its PagesMain value.
    for (int i = 0; i <= int(PagesMain::Loading); ++i) {
        SceneObject* p = SceneObject::Create("Page", uiRoot);
        p->AddComponent<Page>();
        pages.push_back(p);
    }
    ui->FSetPages(pages);

    SceneObject* root = SceneObject::Create("Level");
    // The manager is added before its room and customers are set. That works because no frame runs
    // until RunUntil below; keep the whole setup ahead of it.
    auto* gm = root->AddComponent<GameManager>();
    gm->mUIManagerMain = ui;
    RestaurantData room;
    room.mRestuarant = SceneObject::Create("Room", root);
    for (int i = 0; i < 3; ++i) {
        SceneObject* place = SceneObject::Create("Place", room.mRestuarant);
        place->SetPosition({-3.0f + 3.0f * float(i), 1.5f});
        room.mCustomerPositions.push_back(place);
    }
    room.mPointDustbin = SceneObject::Create("Dustbin", room.mRestuarant);
    room.mPointDustbin->SetPosition({8.0f, -3.0f});

    SceneObject* fx = SceneObject::Create("Effects", root);
    auto* effects = fx->AddComponent<EffectsManager>();
    for (const char* n : {"Steam", "Smoke", "Fire"}) {
        EffectsData data;
        data.mName = n;
        data.mEffect = SceneObject::Create(n, fx);
        data.mEffectParent = fx;
        effects->mEffectData.push_back(data);
    }

    auto* player = root->AddComponent<ScriptedPlayer>();
    // Build order follows the pointers: trays first, then the pans that hold them, then the
    // stations that take both as devices.
    std::vector<DishServeController*> trays;
    for (int i = 0; i < 3; ++i) trays.push_back(Plate(root, -2.0f + 2.0f * float(i), {{kBun, false}, {kCutlet, true}}));
    DishServeController* cup = Plate(root, 6.0f, {{kCoke, false}});
    std::vector<DishCookingController*> pans;
    for (int i = 0; i < 3; ++i) pans.push_back(Pan(root, -2.0f + 2.0f * float(i), trays));
    std::vector<SceneObject*> trayObjs, panObjs;
    for (auto* t : trays) trayObjs.push_back(t->Object());
    for (auto* p : pans) panObjs.push_back(p->Object());
    DishRawController* buns = Station(root, kBun, DishState::Serve, kTray, trayObjs);
    DishRawController* cutlets = Station(root, kCutlet, DishState::Cook, kPan, panObjs);
    DishRawController* machine = Station(root, kCoke, DishState::ServeItself, kCokeMachine, {cup->Object()}, 2.0f);
    // The coke machine is not tapped because it serves itself, taking 2 s; its cup still has to be
    // served, so it joins the plates.
    player->mTaps = {buns, cutlets};
    player->mPans = pans;
    player->mPlates = trays;
    player->mPlates.push_back(cup);

    room.mRestaurantItems = {Item(kTray, trayObjs),
                             Item(kPan, panObjs),
                             Item(kBun, {buns->Object()}),
                             Item(kCutlet, {cutlets->Object()}),
                             Item(kCokeMachine, {machine->Object()}),
                             Item(kCoke, {cup->Object()})};
    // Stores a copy, so the room has to be complete by here; later changes to the local would not
    // reach the manager.
    gm->mRestaurantData = {room};
    SceneObject* crowd = SceneObject::Create("Customers", root);
    // The crowd pointer is captured by value, so the callback doesn't depend on this function's
    // locals.
    gm->FCreateCustomers(6, [crowd](int) {
        SceneObject* fig = SceneObject::Create("Customer", crowd);
        auto* c = fig->AddComponent<CustomerController>();
        c->FEnsureParts();
        return fig;
    });

    // Through the level-start card, then until the counter has filled.
    Engine::RunUntil([gm] { return gm->mIsPlay; }, 1000, kDt);
    Engine::RunFrames(int(20.0f / kDt), kDt);
}

void PrintFrameFigures() {
    BuildBusyLevel();
    GameManager* gm = GameManager::Instance();
    std::vector<double> samples;
    int fullFrames = 0;
    const int frames = 6000;  // 100 s of play
    for (int i = 0; i < frames; ++i) {
        const double t0 = ThreadCpuMs();
        Engine::Step(kDt);
        // The difference is taken before push_back runs, so growing the list is not timed, nor is
        // the count below.
        samples.push_back(ThreadCpuMs() - t0);
        // Adds 1 for a full room, else 0. The printed percentage rounds down: 5,999 of 6,000
        // frames shows as 99.
        fullFrames += int(gm->mCustomersOnBoardId.size()) == gm->mMaxCustomersOnBoard;
    }
    std::sort(samples.begin(), samples.end());
    // With 6,000 sorted samples the median is index 3000 and p95 is index 5700, which leaves 300
    // samples from there up.
    std::printf("level frame update: median %.4f ms, p95 %.4f ms over %d frames (room full in %d%%, "
                "%zu cookers busy at the end, %d customers served)\n",
                samples[samples.size() / 2], samples[samples.size() * 95 / 100], frames, fullFrames * 100 / frames,
                gm->mDishCookingController.size(), gm->mCustomersOut);
    std::printf("target: <= 0.17 ms\n");
}
}  // namespace

#ifdef SIZZLE_HAVE_BENCHMARK
// The library may call this several times while it settles on an iteration count. Each call builds
// a new level, outside the timed loop.
static void BM_LevelFrame(benchmark::State& state) {
    BuildBusyLevel();
    for (auto _ : state) Engine::Step(kDt);
}
BENCHMARK(BM_LevelFrame);

int main(int argc, char** argv) {
    PrintFrameFigures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Engine::Reset();
    // Unbound only after the engine reset, so the save is still there while the scene is torn
    // down.
    Modules::BindSaveData(nullptr);
    return 0;
}
#else
int main() {
    PrintFrameFigures();
    Engine::Reset();
    Modules::BindSaveData(nullptr);
    return 0;
}
#endif
