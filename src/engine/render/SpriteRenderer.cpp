/*
 * Draws a sprite by turning its object's world position, size and rotation into frame pixels, then
 * laying an optional soft shadow before the picture, so the picture covers it. Nothing is drawn
 * without an object, with an empty sprite or at zero alpha.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/render/RenderDevice.h"

void SpriteRenderer::Draw(RenderContext& ctx) {
    SceneObject* o = Object();
    if (!o || mSprite.IsEmpty() || mColor.a == 0) return;
    const Transform2D w = o->WorldTransform();
    const float ppu = ctx.PixelsPerUnit();
    const Vec2 at = ctx.ToFrame(w.position);
    const float bw = mSize.x * ppu, bh = mSize.y * ppu;
    const float dw = bw * w.scale.x, dh = bh * w.scale.y;
    const float deg = RenderContext::ToFrameDegrees(w.rotation);
    if (mShadow) {
        // The blur is 12% of the shorter unscaled side, but at least 4 pixels: a 100 by 50 box
        // gives 6.
        float blur = std::max(4.f, std::min(bw, bh) * 0.12f);
        Sprite shadow = Sprite::Shape(Shapes::Shadow(mSprite.mKind == Sprite::Kind::Shape ? mSprite.mShape.mRadius + blur : std::min(bw, bh) * 0.5f, blur,
                                                    uint8_t(70 * mColor.a / 255)));
        if (mSprite.mKind == Sprite::Kind::Shape && mSprite.mShape.mKind != ShapeKind::RoundedRect)
            shadow.mShape.mRadius = std::max(bw, bh);
        Vec2 so = ctx.ToFrame(w.position + mShadowOffset.Scaled(w.scale));
        // The quad grows by the blur on each side, leaving room for the soft edge.
        DrawSprite(*ctx.mDevice, shadow, so.x, so.y, dw + 2 * blur, dh + 2 * blur, bw + 2 * blur, bh + 2 * blur, deg, Color::White());
    }
    DrawSprite(*ctx.mDevice, mSprite, at.x, at.y, dw, dh, bw, bh, deg, mColor, mFlipX);
}
