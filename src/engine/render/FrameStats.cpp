/*
 * Averages frame rate and processor time from the clock readings at both ends of a period, so a
 * frame adds only to a counter.
 */
#include "engine/render/FrameStats.h"

#include <cstdio>

FrameStats::FrameStats(double periodSeconds) : mPeriod(periodSeconds) {}

bool FrameStats::Frame(double now, double cpu) {
    if (mStart < 0) {
        // The first frame only opens the period: its own cost includes the start-up.
        mStart = now;
        mCpuStart = cpu;
        return false;
    }
    ++mFrames;
    const double wall = now - mStart;
    if (wall < mPeriod) return false;
    const double used = cpu - mCpuStart;
    // 300 frames in 5 s using 1.8 s of processor time give 60 fps, 6 ms and 36 %.
    mFps = mFrames / wall;
    mCpuMs = used * 1000.0 / mFrames;
    mCpuPercent = used / wall * 100.0;
    // The closing frame's time opens the next period, so no time falls between two periods.
    mStart = now;
    mCpuStart = cpu;
    mFrames = 0;
    return true;
}

std::string FrameStats::Report() const {
    char line[128];
    std::snprintf(line, sizeof line, "%.1f fps, %.1f ms processor time a frame (%.0f %% of one core)", mFps, mCpuMs, mCpuPercent);
    return line;
}
