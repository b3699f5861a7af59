#pragma once
#include <cstdint>
#include "engine/render/ShapeStyle.h"

/// The headless frame's own drawing: copies parts of ARGB pictures onto an ARGB frame with scale,
/// rotation, flips, a tint and alpha blending, inside a clip rectangle. The software renderer of the
/// platform layer builds a rotated copy of the picture for every rotated draw and converts formats on
/// the way; this draws straight from the source, which is what keeps a headless frame of a full
/// kitchen within a few milliseconds.
struct SoftImage {
    const uint32_t* mPixels = nullptr;  // ARGB, straight alpha
    int mPitch = 0;                     // in pixels
    int mW = 0, mH = 0;
};

struct SoftClip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
};

class SoftCompositor {
public:
    SoftCompositor(uint32_t* frame, int w, int h, int pitchPixels) : mFrame(frame), mW(w), mH(h), mPitch(pitchPixels) {}

    /// Draws `src` (already cut to its region) into the rectangle centred at (cx, cy) of size (w, h),
    /// turned clockwise by `degrees`. `radial` in (0, 1) keeps only the part swept clockwise from 12
    /// o'clock by that fraction of a turn (counter-clockwise when `clockwise` is false).
    void Draw(const SoftImage& src, float cx, float cy, float w, float h, float degrees, Rgba8 tint, bool flipX, bool flipY,
              const SoftClip& clip, bool smooth, float radial = 1.f, bool clockwise = true);
    void Fill(float x, float y, float w, float h, Rgba8 colour, const SoftClip& clip);
    void Clear(Rgba8 colour);

private:
    uint32_t* mFrame;
    int mW, mH, mPitch;
};
