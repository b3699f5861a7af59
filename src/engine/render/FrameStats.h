#pragma once
#include <string>

/// Frames per second and processor time per frame over fixed periods of wall time: what `--timing`
/// prints every few seconds while a window is open.
///
///   if (stats.Frame(wallSeconds, processSeconds)) std::puts(stats.Report().c_str());
class FrameStats {
public:
    explicit FrameStats(double periodSeconds = 5);

    /// Counts one frame that ended at wall time `now`, with `cpu` the process's processor time so far
    /// (all threads), both in seconds. True when this frame completes a period; the figures then
    /// describe that period until the next one completes.
    bool Frame(double now, double cpu);

    double FramesPerSecond() const { return mFps; }
    /// Milliseconds of processor time (all threads together) per frame.
    double CpuMsPerFrame() const { return mCpuMs; }
    /// Processor time as a share of one core, in percent (200 = two cores busy).
    double CpuPercent() const { return mCpuPercent; }
    /// "60.0 fps, 6.1 ms processor time a frame (37 % of one core)"
    std::string Report() const;

private:
    double mPeriod;
    double mStart = -1, mCpuStart = 0;
    int mFrames = 0;
    double mFps = 0, mCpuMs = 0, mCpuPercent = 0;
};
