#include "engine/render/FramePacer.h"

#include <algorithm>

namespace {
// Waits shorter than this are not worth a trip through the scheduler: vsync jitter, not spare time.
constexpr double kMinWait = 0.001;
}  // namespace

FramePacer::FramePacer(double framesPerSecond) : mInterval(1.0 / std::max(1.0, framesPerSecond)) {}

double FramePacer::AfterFrame(double now) {
    if (mNext < 0) mNext = now;
    // Frames are due on a fixed schedule, so a wait that overshoots by a little is taken back from the
    // next one instead of slowing the rate.
    mNext += mInterval;
    // A frame late by more than a whole interval (a hitch, a window drag) starts a new schedule rather
    // than rushing frames out to catch up.
    if (mNext < now - mInterval) mNext = now;
    const double wait = mNext - now;
    return wait >= kMinWait ? wait : 0;
}
