#pragma once

/// Maps between the three coordinate systems of the game:
/// - window pixels (origin top left, y down; what the mouse and touch report),
/// - canvas pixels (1920 x 1080 reference, origin at the centre, y up; where UI pages live),
/// - world units (19.2 x 10.8 visible, 100 pixels per unit, origin at the centre, y up).
/// The 16:9 frame is scaled uniformly to fit the window and centred; the bars beside or above it show
/// nothing and a pointer over them lies outside the canvas.
class Letterbox {
public:
    static constexpr float kCanvasW = 1920.f;
    static constexpr float kCanvasH = 1080.f;
    static constexpr float kPixelsPerUnit = 100.f;

    Letterbox(float windowW, float windowH);

    float Scale() const { return mScale; }
    float OffsetX() const { return mOffX; }
    float OffsetY() const { return mOffY; }

    /// Window pixel -> canvas pixel (centre origin, y up).
    void WindowToCanvas(float wx, float wy, float& cx, float& cy) const;
    /// Canvas pixel (centre origin, y up) -> window pixel.
    void CanvasToWindow(float cx, float cy, float& wx, float& wy) const;
    /// True when the window pixel lies on the frame, not on a bar.
    bool InsideFrame(float wx, float wy) const;

    /// Canvas pixel <-> world unit for a camera centred at (camX, camY) showing `unitsHigh` units.
    static void CanvasToWorld(float cx, float cy, float& x, float& y, float camX = 0, float camY = 0, float unitsHigh = 10.8f);
    static void WorldToCanvas(float x, float y, float& cx, float& cy, float camX = 0, float camY = 0, float unitsHigh = 10.8f);

    /// Canvas pixel (centre origin, y up) -> frame pixel (top-left origin, y down) that the device draws in.
    static float CanvasToFrameX(float cx) { return cx + kCanvasW * 0.5f; }
    static float CanvasToFrameY(float cy) { return kCanvasH * 0.5f - cy; }

private:
    float mWindowW, mWindowH;
    float mScale = 1, mOffX = 0, mOffY = 0;
};
