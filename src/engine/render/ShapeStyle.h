#pragma once
#include <cstdint>
#include <functional>
#include <string>

/// An 8-bit straight-alpha colour as the rasteriser and the texture caches store it.
struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba8&) const = default;
    static Rgba8 Hex(uint32_t rgb, uint8_t alpha = 255) {
        return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha};
    }
};

/// The outline families the shape rasteriser knows. Every kitchen device and UI panel is one of these.
enum class ShapeKind : uint8_t { RoundedRect, Circle, Ring, Shadow };

/// Material of a device's rim: upgrade levels 1-3 of a kitchen device show as plain, silver and gold,
/// so a bought upgrade is visible at a glance.
enum class Trim : uint8_t { None, Plain, Silver, Gold };

/// Everything that decides the pixels of one procedural shape. Two equal styles give equal pixels, which
/// is what lets the cache share one texture between every plate of the same size and trim.
struct ShapeStyle {
    ShapeKind mKind = ShapeKind::RoundedRect;
    int mWidth = 64;             // pixels
    int mHeight = 64;            // pixels
    float mRadius = 12;          // corner radius (rounded rect) in pixels
    float mThickness = 8;        // ring thickness in pixels
    Rgba8 mTop{255, 255, 255, 255};     // vertical gradient, top colour
    Rgba8 mBottom{255, 255, 255, 255};  // vertical gradient, bottom colour
    Rgba8 mOutline{0, 0, 0, 0};         // outline colour (alpha 0 = none)
    float mOutlineWidth = 0;
    Trim mTrim = Trim::None;
    float mBlur = 0;             // soft edge of a Shadow shape in pixels
    bool mGloss = false;         // a soft highlight band across the upper part

    bool operator==(const ShapeStyle&) const = default;
    size_t Hash() const;
};

template <> struct std::hash<ShapeStyle> {
    size_t operator()(const ShapeStyle& s) const { return s.Hash(); }
};
