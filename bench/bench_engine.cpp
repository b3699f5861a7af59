// Frame cost of the engine core: a scene of 1,000 objects, each with a component doing a little
// per-frame work and a running (looping) tween. Prints the median and 95th-percentile CPU time of
// one update (Engine::Step), then runs the same as a Google Benchmark case.
//
// Front ends: BuildBenchScene() is the shared scene; to measure "update + render" at 1920x1080,
// add a case below that calls Engine::Step and then your renderer (or reuse it from bench_render).
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#if __has_include(<benchmark/benchmark.h>)
#include <benchmark/benchmark.h>
#define SIZZLE_HAVE_BENCHMARK 1
#endif

#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace {
// A customer-like behaviour: a patience counter and a bob, read and written each frame.
class Wanderer : public Component {
public:
    void OnFrame(float dt) override {
        mPatience -= dt;
        if (mPatience < 0) mPatience += 18.0f;
        Object()->SetLocalRotation(mPatience * 0.1f);
    }
    float mPatience = 18.0f;
};

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
}  // namespace

// The benchmark scene: `count` objects under a few parents, each with a collider, a component and
// a looping move tween with an easing curve.
void BuildBenchScene(int count) {
    Engine::Reset();
    Random::Seed(1);
    std::vector<SceneObject*> rows;
    for (int r = 0; r < 10; ++r) rows.push_back(SceneObject::Create("row" + std::to_string(r)));
    for (int i = 0; i < count; ++i) {
        SceneObject* o = SceneObject::Create("item" + std::to_string(i), rows[size_t(i % 10)]);
        o->SetLocalPosition({Random::Range(-9.6f, 9.6f), Random::Range(-5.4f, 5.4f)});
        o->SetOrder(i % 7);
        o->AddComponent<Wanderer>()->mPatience = Random::Range(0.0f, 18.0f);
        o->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
        Tween::LocalMove(o, o->LocalPosition() + Vec2{0.5f, 0.25f}, Random::Range(0.5f, 2.0f))
            .Ease(Ease::OutBack)
            .Loops(-1, LoopType::Yoyo);
    }
    Engine::RunFrames(2);  // past first-frame hooks and tween start-up
}

static void PrintFigures() {
    constexpr int kObjects = 1000;
    constexpr int kFrames = 2000;
    BuildBenchScene(kObjects);
    std::vector<double> ms;
    ms.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        double t0 = ThreadCpuMs();
        Engine::Step(1.0f / 60.0f);
        ms.push_back(ThreadCpuMs() - t0);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("engine update, %d objects with component + tween, %d frames:\n", kObjects, kFrames);
    std::printf("  median %.4f ms   p95 %.4f ms   max %.4f ms   (target: median <= 0.25 ms)\n",
                ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back());
    std::printf("  active tweens %d\n", Tween::ActiveCount());
    std::fflush(stdout);
    Engine::Reset();
}

#ifdef SIZZLE_HAVE_BENCHMARK
static void BM_EngineUpdate1000(benchmark::State& state) {
    BuildBenchScene(int(state.range(0)));
    for (auto _ : state) Engine::Step(1.0f / 60.0f);
    Engine::Reset();
}
BENCHMARK(BM_EngineUpdate1000)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    PrintFigures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
#else
int main() {
    PrintFigures();
    return 0;
}
#endif
