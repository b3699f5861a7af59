#pragma once
#include <cstdint>
#include <vector>
#include "engine/render/ShapeStyle.h"

/// A plain RGBA pixel buffer, row-major, straight alpha. The rasteriser writes these and the renderer
/// turns them into textures; tests read them directly.
struct PixelBuffer {
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Rgba8> mPixels;
    Rgba8 At(int x, int y) const { return mPixels[size_t(y) * size_t(mWidth) + size_t(x)]; }
};

/// Draws procedural shapes by signed distance so every edge is anti-aliased and every size stays crisp
/// (no stretched bitmaps). Pure CPU, no SDL, so it is cheap to test.
class ShapeRaster {
public:
    /// Renders one shape at its own pixel size. A Shadow shape is a blurred rounded rectangle of black
    /// whose alpha comes from `mTop.a`; its `mBlur` pixels of soft edge lie inside the given size.
    /// `flatSpans` fills the flat middle of each row in one go (same pixels, much faster); false shades
    /// every pixel, which tests use as the reference.
    static PixelBuffer Render(const ShapeStyle& style, bool flatSpans = true);

    /// Signed distance of point (px, py) from a rounded box centred at the origin with half extents
    /// (hx, hy) and corner radius r: negative inside.
    static float RoundedBoxDistance(float px, float py, float hx, float hy, float r);
};
