#include "engine/render/ShapeRaster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <thread>
#include <vector>

size_t ShapeStyle::Hash() const {
    auto mix = [](size_t h, uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); };
    auto c = [](Rgba8 x) { return uint64_t(x.r) | uint64_t(x.g) << 8 | uint64_t(x.b) << 16 | uint64_t(x.a) << 24; };
    size_t h = size_t(mKind);
    h = mix(h, uint64_t(mWidth) << 32 | uint32_t(mHeight));
    h = mix(h, uint64_t(std::lround(mRadius * 16)) << 32 | uint64_t(std::lround(mThickness * 16)));
    h = mix(h, c(mTop) << 32 | c(mBottom));
    h = mix(h, c(mOutline) << 32 | uint64_t(std::lround(mOutlineWidth * 16)));
    h = mix(h, uint64_t(mTrim) << 40 | uint64_t(std::lround(mBlur * 16)) << 1 | uint64_t(mGloss));
    return h;
}

namespace {

struct Rgbaf {
    float r, g, b, a;
};

Rgbaf ToF(Rgba8 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

Rgbaf Lerp(Rgbaf a, Rgbaf b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// "Over" compositing of straight-alpha colours.
Rgbaf Over(Rgbaf dst, Rgbaf src) {
    float a = src.a + dst.a * (1 - src.a);
    if (a <= 0) return {0, 0, 0, 0};
    auto ch = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
    return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

float Smooth(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Rim colours of the three materials as a vertical gradient (light from above) plus a highlight.
struct TrimLook {
    Rgbaf top, bottom, shine;
};

TrimLook LookOf(Trim t, Rgbaf base) {
    switch (t) {
        case Trim::Silver: return {{0.93f, 0.94f, 0.96f, 1}, {0.55f, 0.58f, 0.63f, 1}, {1, 1, 1, 0.9f}};
        case Trim::Gold: return {{1.0f, 0.87f, 0.40f, 1}, {0.78f, 0.49f, 0.10f, 1}, {1, 0.98f, 0.80f, 0.95f}};
        default: {
            // Plain: a darker band of the body's own colour, like a painted steel lip.
            Rgbaf d{base.r * 0.72f, base.g * 0.72f, base.b * 0.72f, 1};
            Rgbaf l{base.r * 0.86f, base.g * 0.86f, base.b * 0.86f, 1};
            return {l, d, {1, 1, 1, 0.25f}};
        }
    }
}

}  // namespace

float ShapeRaster::RoundedBoxDistance(float px, float py, float hx, float hy, float r) {
    r = std::min(r, std::min(hx, hy));
    float qx = std::fabs(px) - hx + r;
    float qy = std::fabs(py) - hy + r;
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

namespace {
// Where the rasteriser's pixels go: straight RGBA (cleared beforehand) or premultiplied texels.
struct StraightPixels {
    int mWidth, mHeight;
    Rgba8* mPixels;
    void Set(int x, int y, Rgba8 c) { mPixels[size_t(y) * size_t(mWidth) + size_t(x)] = c; }
    void Clear(int, int) {}
    void Flat(int y, int left, int right) {
        Rgba8* row = mPixels + size_t(y) * size_t(mWidth);
        std::fill(row + left + 1, row + right + 1, row[left]);
    }
};
struct PremultipliedTexels {
    int mWidth, mHeight;
    uint32_t* mTexels;
    int mPitch;
    void Set(int x, int y, Rgba8 c) { mTexels[size_t(y) * size_t(mPitch) + size_t(x)] = ShapeRaster::Premultiplied(c); }
    void Clear(int x, int y) { mTexels[size_t(y) * size_t(mPitch) + size_t(x)] = 0; }
    void Flat(int y, int left, int right) {
        uint32_t* row = mTexels + size_t(y) * size_t(mPitch);
        std::fill(row + left + 1, row + right + 1, row[left]);
    }
};

template <class Out>
void Raster(const ShapeStyle& s, bool flatSpans, Out& out);
}  // namespace

PixelBuffer ShapeRaster::Render(const ShapeStyle& s, bool flatSpans) {
    PixelBuffer buffer;
    buffer.mWidth = std::max(1, s.mWidth);
    buffer.mHeight = std::max(1, s.mHeight);
    buffer.mPixels.assign(size_t(buffer.mWidth) * size_t(buffer.mHeight), Rgba8{0, 0, 0, 0});
    StraightPixels out{buffer.mWidth, buffer.mHeight, buffer.mPixels.data()};
    Raster(s, flatSpans, out);
    return buffer;
}

void ShapeRaster::RenderPremultiplied(const ShapeStyle& s, uint32_t* texels, int pitch, bool flatSpans) {
    PremultipliedTexels out{std::max(1, s.mWidth), std::max(1, s.mHeight), texels, pitch};
    Raster(s, flatSpans, out);
}

namespace {
template <class Out>
void Raster(const ShapeStyle& s, bool flatSpans, Out& out) {
    const float hx = out.mWidth * 0.5f, hy = out.mHeight * 0.5f;
    const Rgbaf top = ToF(s.mTop), bottom = ToF(s.mBottom), outline = ToF(s.mOutline);
    const float minHalf = std::min(hx, hy);
    const float rimWidth = s.mTrim == Trim::None ? 0.f : std::max(3.f, minHalf * 0.16f);
    const TrimLook trim = LookOf(s.mTrim, Lerp(top, bottom, 0.5f));

    // Deep inside the outline every pixel of a row has the same colour (the gradient varies by row
    // only), so each row shades its two edge bands per pixel and fills the middle in one go. That
    // keeps full-screen backdrops and large panels cheap at start-up.
    const float margin = std::max({2.f, rimWidth + 2.f, s.mOutlineWidth + 2.f, s.mGloss ? minHalf * 0.35f + 1.f : 0.f,
                                   s.mKind == ShapeKind::Shadow ? std::max(1.f, s.mBlur) * 2 + 1.f : 0.f});
    auto distanceAt = [&](float px, float py) {
        switch (s.mKind) {
            case ShapeKind::RoundedRect: return ShapeRaster::RoundedBoxDistance(px, py, hx - 0.5f, hy - 0.5f, s.mRadius);
            case ShapeKind::Shadow: {
                float blur = std::max(1.f, s.mBlur);
                return ShapeRaster::RoundedBoxDistance(px, py, hx - blur, hy - blur, s.mRadius) - blur;
            }
            case ShapeKind::Circle: {
                float nx = px / (hx - 0.5f), ny = py / (hy - 0.5f);
                return (std::sqrt(nx * nx + ny * ny) - 1) * (minHalf - 0.5f);
            }
            default: return 1.f;  // rings: no flat interior
        }
    };
    auto shade = [&](int x, int y) {
        const float py = y + 0.5f - hy;
        const float v = (y + 0.5f) / out.mHeight;  // 0 at the top
        {
            const float px = x + 0.5f - hx;
            float d = 0;  // signed distance to the outer edge, negative inside
            float inner = -1e9f;  // for rings: distance to the hole (positive inside the hole)
            switch (s.mKind) {
                case ShapeKind::RoundedRect:
                    d = ShapeRaster::RoundedBoxDistance(px, py, hx - 0.5f, hy - 0.5f, s.mRadius);
                    break;
                case ShapeKind::Shadow: {
                    float blur = std::max(1.f, s.mBlur);
                    float dd = ShapeRaster::RoundedBoxDistance(px, py, hx - blur, hy - blur, s.mRadius);
                    float a = 1 - Smooth(-blur, blur, dd);
                    out.Set(x, y, Rgba8{0, 0, 0, uint8_t(std::lround(a * s.mTop.a))});
                    return;
                }
                case ShapeKind::Circle:
                case ShapeKind::Ring: {
                    // Ellipse distance approximated by scaling to a circle: exact for circles.
                    float nx = px / (hx - 0.5f), ny = py / (hy - 0.5f);
                    float len = std::sqrt(nx * nx + ny * ny);
                    d = (len - 1) * (minHalf - 0.5f);
                    if (s.mKind == ShapeKind::Ring)
                        inner = (minHalf - 0.5f - s.mThickness) - len * (minHalf - 0.5f);
                    break;
                }
            }
            float cover = Clamp01(0.5f - d);
            if (s.mKind == ShapeKind::Ring) cover *= Clamp01(0.5f - inner);
            if (cover <= 0) {
                out.Clear(x, y);
                return;
            }

            Rgbaf c = Lerp(top, bottom, v);
            if (s.mGloss) {
                // A soft band of light across the top third, fading at the edges of the shape.
                float band = (1 - Smooth(0.08f, 0.45f, v)) * Smooth(0.f, minHalf * 0.35f, -d) * 0.32f;
                c = Over(c, {1, 1, 1, band});
            }
            if (rimWidth > 0) {
                float rimEdge = -d;  // depth inside the shape
                if (s.mKind == ShapeKind::Ring) rimEdge = std::min(-d, -inner);
                float rim = 1 - Smooth(rimWidth - 1.f, rimWidth + 0.5f, rimEdge);
                if (rim > 0) {
                    Rgbaf rc = Lerp(trim.top, trim.bottom, v);
                    // A bright streak along the upper rim sells metal.
                    float shine = (1 - Smooth(0.f, 0.35f, v)) * (1 - Smooth(0.f, rimWidth, std::fabs(rimEdge - rimWidth * 0.45f)));
                    rc = Over(rc, {trim.shine.r, trim.shine.g, trim.shine.b, trim.shine.a * shine});
                    rc.a = c.a < 1 ? std::max(c.a, rc.a) : 1;
                    c = Lerp(c, rc, rim);
                }
            }
            if (s.mOutlineWidth > 0 && outline.a > 0) {
                float o = 1 - Smooth(s.mOutlineWidth - 0.75f, s.mOutlineWidth + 0.75f, -d);
                if (s.mKind == ShapeKind::Ring) o = std::max(o, 1 - Smooth(s.mOutlineWidth - 0.75f, s.mOutlineWidth + 0.75f, -inner));
                c = Lerp(c, outline, o * outline.a);
                if (c.a < outline.a * o) c.a = outline.a * o;
            }
            c.a *= cover;
            out.Set(x, y, Rgba8{uint8_t(std::lround(Clamp01(c.r) * 255)), uint8_t(std::lround(Clamp01(c.g) * 255)),
                                uint8_t(std::lround(Clamp01(c.b) * 255)), uint8_t(std::lround(Clamp01(c.a) * 255))});

        }
    };
    auto rows = [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f - hy;
        int left = out.mWidth, right = -1;  // flat span [left, right]
        if (flatSpans && s.mKind != ShapeKind::Ring && distanceAt(0.5f - (out.mWidth % 2 ? 0.5f : 0.f), py) <= -margin) {
            // The distance only grows from the middle of a row outwards (the shapes are convex), so
            // the edge of the flat span can be found by bisection.
            int lo = 0, hi = out.mWidth / 2;
            while (lo < hi) {
                int mid = (lo + hi) / 2;
                if (distanceAt(mid + 0.5f - hx, py) <= -margin) hi = mid; else lo = mid + 1;
            }
            left = hi;
            right = out.mWidth - 1 - left;
        }
        if (left > right) {
            for (int x = 0; x < out.mWidth; ++x) shade(x, y);
            continue;
        }
        for (int x = 0; x < left; ++x) shade(x, y);
        shade(left, y);
        out.Flat(y, left, right);
        for (int x = right + 1; x < out.mWidth; ++x) shade(x, y);
    }
    };
    // Rows are independent: big shapes (backdrops, page panels) are split over a few threads.
    const size_t pixels = size_t(out.mWidth) * size_t(out.mHeight);
    const int parts = pixels >= 200000 ? 4 : 1;
    if (parts == 1) {
        rows(0, out.mHeight);
    } else {
        std::vector<std::thread> threads;
        for (int i = 1; i < parts; ++i) threads.emplace_back(rows, out.mHeight * i / parts, out.mHeight * (i + 1) / parts);
        rows(0, out.mHeight / parts);
        for (std::thread& t : threads) t.join();
    }
}
}  // namespace
