// Costs of the level screens: a text lookup, the HUD's per-frame refresh and building the level
// pages (part of opening a level).
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "game/data/Modules.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Localization.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/level/LevelScreens.h"
#include "game/ui/level/PageGamePlay.h"

namespace {

// Creates the text reader unless one exists. The benchmarks call it after Engine::Reset and before
// their timed loop, so loading the table is not part of any figure.
void LoadTable() {
    if (Localization::TextReader::Instance()) return;
    SceneObject* o = SceneObject::Create("Reader");
    o->AddComponent<Localization::TextReader>()->LoadResource(SIZZLE_CONTENT_DIR);
}

void BM_TextLookup(benchmark::State& state) {
    Engine::Reset();
    LoadTable();
    for (auto _ : state) benchmark::DoNotOptimize(LanguageHandler::GetCurrentLanguageText("COINS TO EARN:"));
    Engine::Reset();
}
BENCHMARK(BM_TextLookup);

void BM_HudFrame(benchmark::State& state) {
    Engine::Reset();
    LoadTable();
    SceneObject* canvas = SceneObject::Create("Canvas");
    auto* ui = canvas->AddComponent<UIManagerMain>();
    auto pages = BuildLevelScreens(canvas, ui);
    auto* hud = pages[size_t(PagesMain::GamePlay)]->GetComponent<PageGamePlay>();
    int i = 0;
    for (auto _ : state) {
        // The text differs on each iteration, running 1/120 to 99/120, then 0/120, so the HUD
        // never sees the same value twice in a row.
        ui->mTextCollected = std::to_string(++i % 100) + "/120";
        // Called directly instead of through Engine::Step, which limits the timing to this page's
        // own refresh and the string built above.
        hud->OnFrame(1.0f / 60);
    }
    Engine::Reset();
}
BENCHMARK(BM_HudFrame);

void BM_BuildLevelScreens(benchmark::State& state) {
    Engine::Reset();
    LoadTable();
    for (auto _ : state) {
        SceneObject* canvas = SceneObject::Create("Canvas");
        auto* ui = canvas->AddComponent<UIManagerMain>();
        benchmark::DoNotOptimize(BuildLevelScreens(canvas, ui));
        // Teardown is inside the timed loop, so the figure includes it. Destroying the canvas and
        // stepping the engine each time keeps old screens from piling up across iterations.
        canvas->Destroy();
        Engine::Step(0);
    }
    Engine::Reset();
}
BENCHMARK(BM_BuildLevelScreens);

}  // namespace

BENCHMARK_MAIN();
