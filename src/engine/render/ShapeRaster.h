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
    /// The same picture written straight into 32-bit texels, ARGB with colour premultiplied by alpha
    /// (what the compositor reads), `pitch` texels a row: every texel of the shape's area is written. A
    /// frame-sized backdrop then needs no buffer of its own beside its texture.
    static void RenderPremultiplied(const ShapeStyle& style, uint32_t* texels, int pitch, bool flatSpans = true);
    /// One straight-alpha ARGB texel premultiplied; a clear texel keeps no colour, so filtering cannot
    /// bleed it in.
    static uint32_t Premultiplied(uint32_t argb) {
        const uint32_t a = argb >> 24;
        if (a == 255 || a == 0) return a ? argb : 0;
        auto mul = [a](uint32_t c) { const uint32_t v = c * a + 128; return (v + (v >> 8)) >> 8; };
        return a << 24 | mul((argb >> 16) & 0xFF) << 16 | mul((argb >> 8) & 0xFF) << 8 | mul(argb & 0xFF);
    }
    static uint32_t Premultiplied(Rgba8 c) {
        return Premultiplied(uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b));
    }

    /// Signed distance of point (px, py) from a rounded box centred at the origin with half extents
    /// (hx, hy) and corner radius r: negative inside.
    static float RoundedBoxDistance(float px, float py, float hx, float hy, float r);
};
