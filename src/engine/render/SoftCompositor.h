#pragma once
#include <cstdint>
#include "engine/render/ShapeStyle.h"

/// The headless frame's own drawing: copies parts of ARGB pictures onto an ARGB frame with scale,
/// rotation, flips, a tint and alpha blending, inside a clip rectangle. The software renderer of the
/// platform layer builds a rotated copy of the picture for every rotated draw and converts formats on
/// the way; this draws straight from the source, which is what keeps a headless frame of a full
/// kitchen within a few milliseconds.
struct SoftImage {
    const uint32_t* mPixels = nullptr;  // ARGB
    int mPitch = 0;                     // in pixels
    int mW = 0, mH = 0;
    /// The device keeps its textures with colour already multiplied by alpha, so filtering and
    /// blending need no per-pixel multiply by alpha; other pictures are straight alpha.
    bool mPremultiplied = false;
    /// Every texel has alpha 255 (a prepared layer picture): an upright 1:1 draw is a plain copy.
    bool mOpaque = false;
};

struct SoftClip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
};

/// One picture draw worked out once (transform, bounding box, filter choice), then painted band by
/// band: the frame's threads each paint their rows of the same draw without repeating the set-up.
struct SoftDraw {
    SoftImage mSrc;
    int mX0 = 0, mY0 = 0, mX1 = 0, mY1 = 0;  // painted box, already clipped; empty when x0 >= x1
    double mU = 0, mV = 0;                   // picture coordinates at the centre of frame pixel (0, 0)
    double mDux = 0, mDuy = 0, mDvx = 0, mDvy = 0;
    Rgba8 mTint;
    bool mBilinear = false;
    float mRadial = 1;
    bool mClockwise = true;
    bool Empty() const { return mX0 >= mX1 || mY0 >= mY1; }
};

class SoftCompositor {
public:
    SoftCompositor(uint32_t* frame, int w, int h, int pitchPixels) : mFrame(frame), mW(w), mH(h), mPitch(pitchPixels) {}

    /// Draws `src` (already cut to its region) into the rectangle centred at (cx, cy) of size (w, h),
    /// turned clockwise by `degrees`. `radial` in (0, 1) keeps only the part swept clockwise from 12
    /// o'clock by that fraction of a turn (counter-clockwise when `clockwise` is false).
    void Draw(const SoftImage& src, float cx, float cy, float w, float h, float degrees, Rgba8 tint, bool flipX, bool flipY,
              const SoftClip& clip, bool smooth, float radial = 1.f, bool clockwise = true);
    /// The same draw in two steps: `Prepare` once, then `Paint` for any band of rows [y0, y1).
    SoftDraw Prepare(const SoftImage& src, float cx, float cy, float w, float h, float degrees, Rgba8 tint, bool flipX, bool flipY,
                     const SoftClip& clip, bool smooth, float radial = 1.f, bool clockwise = true) const;
    void Paint(const SoftDraw& d, int y0, int y1);
    void Fill(float x, float y, float w, float h, Rgba8 colour, const SoftClip& clip);
    void Clear(Rgba8 colour);

    /// Integer fixed-point spans are the normal way to draw; turned off, every pixel goes through the
    /// plain per-pixel path the fast spans must match (kept for comparison).
    void SetFastPaths(bool on) { mFast = on; }

private:
    void GeneralSpan(const SoftDraw& d, uint32_t* row, int x0, int x1, double u, double v);
    uint32_t* mFrame;
    int mW, mH, mPitch;
    bool mFast = true;
};
