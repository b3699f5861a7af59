#pragma once
#include <memory>
#include <string>
#include "engine/Math.h"
#include "engine/render/ShapeStyle.h"

class RenderDevice;

struct PixelBuffer;

/// What a sprite shows: a colour emoji picture, a procedural shape or a decoded picture (downloaded
/// promotion art). Plain data, cheap to copy: a picture's pixels are shared.
struct Sprite {
    enum class Kind : uint8_t { None, Emoji, Shape, Picture };
    Kind mKind = Kind::None;
    std::string mEmoji;  // UTF-8, for Kind::Emoji
    ShapeStyle mShape;   // for Kind::Shape; its pixel size is replaced by the size it is drawn at
    std::shared_ptr<const PixelBuffer> mPicture;  // for Kind::Picture

    static Sprite Emoji(std::string glyph) {
        Sprite s;
        s.mKind = Kind::Emoji;
        s.mEmoji = std::move(glyph);
        return s;
    }
    static Sprite Shape(const ShapeStyle& style) {
        Sprite s;
        s.mKind = Kind::Shape;
        s.mShape = style;
        return s;
    }
    static Sprite Picture(std::shared_ptr<const PixelBuffer> pixels) {
        Sprite s;
        s.mKind = pixels ? Kind::Picture : Kind::None;
        s.mPicture = std::move(pixels);
        return s;
    }
    bool IsEmpty() const { return mKind == Kind::None; }
};

/// Handy constructors for the shapes the game uses most.
namespace Shapes {
Rgba8 ToRgba(Color c);
ShapeStyle Panel(Color top, Color bottom, float radius, Trim trim = Trim::None, bool gloss = false);
ShapeStyle Circle(Color top, Color bottom, Trim trim = Trim::None, bool gloss = false);
ShapeStyle Ring(Color colour, float thickness);
ShapeStyle Shadow(float radius, float blur, uint8_t alpha = 70);
}  // namespace Shapes

/// Draws a sprite centred at (cx, cy) in frame pixels with the given size. Shapes are rasterised at
/// `basePxW` x `basePxH` (their size before animations) and stretched to the drawn size, so a popping
/// panel does not rasterise a new texture every frame. Emoji keep their aspect inside the box.
void DrawSprite(RenderDevice& device, const Sprite& sprite, float cx, float cy, float w, float h,
                float basePxW, float basePxH, float degrees, Color tint, bool flipX = false);
