#pragma once
#include <string>
#include "engine/Math.h"
#include "engine/render/ShapeStyle.h"

class RenderDevice;

/// What a sprite shows: a colour emoji picture or a procedural shape. Plain data, cheap to copy.
struct Sprite {
    enum class Kind : uint8_t { None, Emoji, Shape };
    Kind mKind = Kind::None;
    std::string mEmoji;  // UTF-8, for Kind::Emoji
    ShapeStyle mShape;   // for Kind::Shape; its pixel size is replaced by the size it is drawn at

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
