// Windowed frame pacing and the figures --timing prints.
#include <gtest/gtest.h>

#include "engine/render/FramePacer.h"
#include "engine/render/FrameStats.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

TEST(FramePacer, HoldsFramesToTheDisplayRateWithoutDriftOrCatchUpBursts) {
    struct Case {
        const char* name;
        double work;          // seconds each frame takes before the pacer is asked
        double overshoot;     // how late the sleeps wake up
        double expectedRate;  // frames per second over the run
    } cases[] = {
        {"quick frames wait for their turn", 0.004, 0, 60},
        {"late wake-ups are taken back from the next wait", 0.004, 0.0015, 60},
        {"vsync already paced it", kFrame, 0, 60},
        {"slow frames run as fast as they can", 0.025, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer(60);
        double now = 0;
        const int frames = 600;
        for (int i = 0; i < frames; ++i) {
            now += c.work;
            const double wait = pacer.AfterFrame(now);
            EXPECT_GE(wait, 0);
            EXPECT_LE(wait, kFrame + 1e-9);
            if (wait > 0) now += wait + c.overshoot;
        }
        EXPECT_NEAR(frames / now, c.expectedRate, c.expectedRate * 0.01);
    }
    // A long stall (a window drag) starts a new schedule instead of racing to catch up.
    FramePacer pacer(60);
    double now = 0;
    pacer.AfterFrame(now);
    now += 1.0;
    EXPECT_EQ(pacer.AfterFrame(now), 0);
    now += 0.002;
    EXPECT_NEAR(pacer.AfterFrame(now), kFrame - 0.002, 1e-9) << "the next frame keeps the full rate, no burst";
    EXPECT_NEAR(FramePacer(0).Interval(), 1.0, 1e-12) << "a display that reports no rate cannot stall the loop";
}

TEST(FrameStats, ReportsFramesAndProcessorTimeOncePerPeriod) {
    FrameStats stats(5);
    double cpu = 0;
    int reports = 0;
    // 12 s at 60 fps, each frame using 8 ms of processor time; the first frame only opens the period.
    for (int i = 0; i <= 720; ++i) {
        if (stats.Frame(i * kFrame, cpu)) {
            ++reports;
            EXPECT_NEAR(stats.FramesPerSecond(), 60, 0.5);
            EXPECT_NEAR(stats.CpuMsPerFrame(), 8, 0.01);
            EXPECT_NEAR(stats.CpuPercent(), 48, 0.5);
            EXPECT_EQ(stats.Report(), "60.0 fps, 8.0 ms processor time a frame (48 % of one core)");
        }
        cpu += 0.008;
    }
    EXPECT_EQ(reports, 2) << "one report every 5 s of wall time";
}
