// Frame time, read by game code during a frame. The engine advances it once per Engine::Step.
//
//   float dt = Time::DeltaTime();        // game seconds this frame (scaled)
//   Time::SetTimeScale(0);               // freezes game time, game tweens and game waits;
//                                        // real time, realtime tweens and WaitRealtime go on
//
// Real time is the sum of unscaled frame times, so the headless driver is exact.
#pragma once

#include <cstdint>

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Seconds of game time since the engine was reset.
    static float GameTime();
    // Seconds of real time since the engine was reset.
    static float RealTime();
    // The same at double precision, for the scheduler and long sessions.
    static double GameTimeExact();
    static double RealTimeExact();
    static float TimeScale();
    // Negative values are treated as 0.
    static void SetTimeScale(float scale);
    // Frames stepped since reset; the first Step runs frame 1.
    static uint64_t FrameCount();

private:
    friend class Engine;
    static void BeginFrame(float unscaledDt);
    static void Reset();
};
