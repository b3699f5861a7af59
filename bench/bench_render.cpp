// Frame cost and start-up time of the front end. Prints figures; never fails on timing.
//
//   bench_render            1,000 sprites with a component and a running tween each: median CPU time of
//                           update + software rendering of a 1920x1080 frame; then the time from
//                           process start to the first frame drawn by `sizzle --headless --showcase`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/render/EmojiAtlas.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Processor time used so far by the whole process. The division is done in double, so fractions of
// a millisecond survive; only differences between two calls mean anything here.
double CpuMs() { return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC; }

// Stands in for a game component: a little per-frame work on its object.
class Wobbler : public Component {
public:
    float mPhase = 0;
    void OnFrame(float dt) override {
        mPhase += dt;
        // The angle swings between -10 and 10, so each sprite's rotation keeps changing from frame
        // to frame.
        Object()->SetLocalRotation(std::sin(mPhase * 3.f) * 10.f);
    }
};

struct Stats {
    double median, p90, mean;
};
// Sorts its own copy, so the caller's samples keep their order. Needs at least one sample, since
// it indexes the vector and divides by its size. With 240 frames the median is element 120 and p90
// element 216; with 5 runs they are elements 2 and 4, so p90 is then the slowest run.
Stats Summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    return {v[v.size() / 2], v[v.size() * 9 / 10], sum / double(v.size())};
}

void FrameBenchmark(bool smooth) {
    FrontEnd front;
    FrontEndOptions o;
    o.mHeadless = true;
    if (!front.Open(o)) {
        std::printf("cannot open the headless frame: %s\n", front.Error().c_str());
        return;
    }
    front.Device().SetSmooth(smooth);
    // Engine state is shared by the process and main runs this function twice, so the scene is
    // built only after a reset.
    Engine::Reset();
    const std::vector<std::string>& glyphs = EmojiAtlas::CommonSet();
    const Color colours[] = {{255, 150, 50, 255}, {120, 206, 96, 255}, {96, 178, 255, 255}, {232, 72, 56, 255}};
    for (int i = 0; i < 1000; ++i) {
        SceneObject* obj = SceneObject::Create("Sprite");
        // Lays out 40 columns by 25 rows. For i = 83 that is column 3, row 2: x = -9 + 1.38 =
        // -7.62 and y = -5 + 0.84 = -4.16. The spacing is below the 0.6 sprite size, so neighbours
        // overlap.
        const float x = -9.f + float(i % 40) * 0.46f, y = -5.f + float(i / 40) * 0.42f;
        obj->SetLocalPosition({x, y});
        // Odd sprites are emoji and even ones are panels. As panels only see even i, i % 4 is 0 or
        // 2, which gives the colour pairs 0/1 and 2/3.
        Sprite s = i % 2 ? Sprite::Emoji(glyphs[size_t(i) % glyphs.size()])
                         : Sprite::Shape(Shapes::Panel(colours[i % 4], colours[(i + 1) % 4], 10, Trim(i % 4)));
        obj->AddComponent<SpriteRenderer>(s, Vec2{0.6f, 0.6f});
        obj->AddComponent<Wobbler>()->mPhase = float(i) * 0.01f;
        // One pass lasts 1.0 to 1.6 s, but the 250 steps below simulate about 4.2 s, so the tween
        // must repeat to stay in play for every measured frame.
        Tween::Move(obj, {x + 0.3f, y + 0.2f}, 1.0f + float(i % 7) * 0.1f).Ease(Ease::InOutSine).Loops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 10; ++i) {  // warm the caches
        Engine::Step(1.f / 60);
        front.Render();
    }
    std::vector<double> total, update, render;
    // Read after the warm-up, so the per-frame figure covers just the 240 frames it is divided by.
    const double cpu0 = CpuMs();
    for (int i = 0; i < 240; ++i) {
        auto t0 = Clock::now();
        Engine::Step(1.f / 60);
        // This one reading ends the update and starts the render, so within a frame the two parts
        // add up to the total. Their medians need not.
        auto t1 = Clock::now();
        front.Render();
        auto t2 = Clock::now();
        update.push_back(Ms(t1 - t0));
        render.push_back(Ms(t2 - t1));
        total.push_back(Ms(t2 - t0));
    }
    const double cpuPerFrame = (CpuMs() - cpu0) / 240;
    Stats t = Summarise(total), u = Summarise(update), r = Summarise(render);
    std::printf("frame, 1000 sprites + components + tweens, software 1920x1080, %s sampling (%d drawn)\n",
                smooth ? "bilinear" : "nearest", SceneRenderer::LastDrawCount());
    std::printf("  update+render  median %.2f ms   p90 %.2f ms   mean %.2f ms   (target <= 8 ms)\n", t.median, t.p90, t.mean);
    std::printf("  update         median %.2f ms\n", u.median);
    std::printf("  render         median %.2f ms\n", r.median);
    // Wall time swings with whatever else the machine runs; the processor time of all threads does not.
    std::printf("  processor time, all threads, per frame  %.2f ms\n", cpuPerFrame);
    Engine::Reset();
    front.Close();
}

void StartupBenchmark(const std::string& self) {
    // Looks for sizzle beside this program: "build/bench_render" gives "build/". Without a slash,
    // npos + 1 wraps to 0, the directory is empty and the shell searches PATH.
    std::string dir = self.substr(0, self.find_last_of('/') + 1);
    std::string exe = dir + "sizzle";
    std::string cmd = "\"" + exe + "\" --headless --showcase --frames 1 --timing 2>/dev/null";
    std::vector<double> inside, wall;
    for (int i = 0; i < 5; ++i) {
        auto t0 = Clock::now();
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) break;
        char line[256];
        double first = -1;
        // Reads to the end of the output, so the child can finish writing before pclose. Lines
        // that don't match leave the value alone, and -1 marks a run that printed no figure.
        while (std::fgets(line, sizeof line, p))
            if (std::sscanf(line, "first frame drawn %lf", &first) == 1) {
            }
        // pclose waits for the child to end, so the wall time taken after it includes shutdown.
        int rc = pclose(p);
        wall.push_back(Ms(Clock::now() - t0));
        if (rc != 0 || first < 0) {
            std::printf("start-up: could not run %s (exit %d)\n", exe.c_str(), rc);
            return;
        }
        inside.push_back(first);
    }
    // Summarise needs a sample, and there is none when the first popen fails.
    if (inside.empty()) return;
    Stats a = Summarise(inside), w = Summarise(wall);
    std::printf("start-up, sizzle --headless --showcase --frames 1 (5 runs)\n");
    std::printf("  process start to first frame drawn  median %.1f ms   (target <= 300 ms)\n", a.median);
    std::printf("  whole process, launch to exit       median %.1f ms\n", w.median);
}
}  // namespace

int main(int argc, char** argv) {
    FrameBenchmark(true);
    FrameBenchmark(false);
    StartupBenchmark(argc > 0 ? argv[0] : "./bench_render");
    return 0;
}
