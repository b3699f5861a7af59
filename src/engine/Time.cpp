/*
 * Keeps one global clock that BeginFrame moves forward and the getters read, so calls within a
 * frame agree until the next BeginFrame, apart from a changed time scale.
 */
#include "engine/Time.h"

namespace {
struct TimeState {
    double game = 0;
    double real = 0;
    float dt = 0;
    float unscaledDt = 0;
    float scale = 1;
    uint64_t frame = 0;
} gTime;
}  // namespace

float Time::DeltaTime() { return gTime.dt; }
float Time::UnscaledDeltaTime() { return gTime.unscaledDt; }
float Time::GameTime() { return float(gTime.game); }
float Time::RealTime() { return float(gTime.real); }
double Time::GameTimeExact() { return gTime.game; }
double Time::RealTimeExact() { return gTime.real; }
float Time::TimeScale() { return gTime.scale; }
void Time::SetTimeScale(float scale) { gTime.scale = scale > 0 ? scale : 0; }
uint64_t Time::FrameCount() { return gTime.frame; }

void Time::BeginFrame(float unscaledDt) {
    if (!(unscaledDt > 0)) unscaledDt = 0;  // also rejects NaN
    ++gTime.frame;
    gTime.unscaledDt = unscaledDt;
    // The scale is applied once here, so a SetTimeScale call made later in the frame first affects
    // the next frame's delta.
    gTime.dt = unscaledDt * gTime.scale;
    gTime.game += gTime.dt;
    gTime.real += unscaledDt;
}

void Time::Reset() { gTime = TimeState{}; }
