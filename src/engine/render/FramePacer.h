#pragma once

/// Holds a windowed game to the display's frame rate. Presenting a frame waits for the display only
/// where vsync is honoured; on a virtual display, with a driver that ignores it, or in a window our
/// compositor fills, nothing waits and the loop would draw as many frames as the processor allows.
///
///   FramePacer pacer(device.RefreshRate());
///   ... draw and present ...
///   SleepFor(pacer.AfterFrame(clock.Seconds()));
class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = 60);

    /// Call once a frame is presented, with the current time in seconds. Returns the seconds to wait
    /// before the next frame begins: 0 when this frame already took its share (or vsync made it).
    double AfterFrame(double now);

    double Interval() const { return mInterval; }

private:
    double mInterval;
    double mNext = -1;  // when the next frame is due; < 0 before the first frame
};
