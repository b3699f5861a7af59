#pragma once
#include "engine/render/FillGeometry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIElement.h"

/// A picture on the canvas: an emoji or a procedural panel, with an optional fill amount that cuts it
/// horizontally, vertically or like a clock hand (progress bars, timers, cooldown dials).
class Image : public UIElement {
public:
    Image() = default;
    Image(Sprite sprite, Vec2 size) : mSprite(std::move(sprite)) { mSize = size; }

    Sprite mSprite;
    Color mColor = Color::White();
    FillMethod mFillMethod = FillMethod::None;
    FillOrigin mFillOrigin = FillOrigin::Left;
    bool mClockwise = true;
    float mFillAmount = 1;
    /// A soft shadow below the picture (panels and buttons float above the page with it).
    bool mShadow = false;
    Vec2 mShadowOffset{0, -8};
    float mShadowBlur = 14;
    uint8_t mShadowAlpha = 80;

    void Draw(RenderContext& ctx) override;
    /// The side a horizontal fill grows from as drawn: in a layout mirrored for a right-to-left
    /// language (an ancestor that mirrors its children) a bar fills from the reading side too.
    FillOrigin ReadingFillOrigin() const;
};
