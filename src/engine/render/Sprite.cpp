/*
 * Builds shape styles from game colours and turns a sprite into one textured draw on the device.
 * Emoji and pictures come from the device's caches at their own proportions and are fitted into
 * the box. Shapes take their pixel size from the base size, fetch a texture for that style and are
 * stretched to the drawn size.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/EmojiAtlas.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeCache.h"

namespace Shapes {
Rgba8 ToRgba(Color c) { return {c.r, c.g, c.b, c.a}; }

ShapeStyle Panel(Color top, Color bottom, float radius, Trim trim, bool gloss) {
    ShapeStyle s;
    s.mKind = ShapeKind::RoundedRect;
    s.mTop = ToRgba(top);
    s.mBottom = ToRgba(bottom);
    s.mRadius = radius;
    s.mTrim = trim;
    s.mGloss = gloss;
    return s;
}
ShapeStyle Circle(Color top, Color bottom, Trim trim, bool gloss) {
    // Radius stays 0, so circles that look alike also compare equal as styles.
    ShapeStyle s = Panel(top, bottom, 0, trim, gloss);
    s.mKind = ShapeKind::Circle;
    return s;
}
ShapeStyle Ring(Color colour, float thickness) {
    ShapeStyle s = Panel(colour, colour, 0);
    s.mKind = ShapeKind::Ring;
    s.mThickness = thickness;
    return s;
}
ShapeStyle Shadow(float radius, float blur, uint8_t alpha) {
    ShapeStyle s;
    s.mKind = ShapeKind::Shadow;
    s.mRadius = radius;
    s.mBlur = blur;
    s.mTop = {0, 0, 0, alpha};
    return s;
}
}  // namespace Shapes

void DrawSprite(RenderDevice& device, const Sprite& sprite, float cx, float cy, float w, float h, float basePxW,
                float basePxH, float degrees, Color tint, bool flipX) {
    if (sprite.mKind == Sprite::Kind::None || tint.a == 0) return;
    Rgba8 t = Shapes::ToRgba(tint);
    if (sprite.mKind == Sprite::Kind::Emoji || sprite.mKind == Sprite::Kind::Picture) {
        TextureRegion r = sprite.mKind == Sprite::Kind::Emoji ? device.Emoji().Get(sprite.mEmoji)
                                                              : device.Pictures().Get(sprite.mPicture);
        if (!r) return;
        float aspect = float(r.mW) / float(std::max(1, r.mH));
        float bw = std::fabs(w), bh = std::fabs(h);
        float dw = bw, dh = bw / aspect;
        // Width is tried first; if too tall, height decides. A 64x32 picture in a 100x40 box gives
        // 100x50, then 80x40.
        if (dh > bh) {
            dh = bh;
            dw = bh * aspect;
        }
        // The fit used absolute sizes, so the caller's signs are put back here.
        device.Draw(r, cx, cy, w < 0 ? -dw : dw, h < 0 ? -dh : dh, degrees, t, flipX);
        return;
    }
    ShapeStyle style = sprite.mShape;
    // Quantise to whole pixels so tiny float differences share one texture.
    style.mWidth = std::max(1, int(std::lround(std::fabs(basePxW))));
    // At least 1 pixel: a base height of 0.3 rounds to 0 and becomes 1, while 47.6 and 48.3 both
    // give 48.
    style.mHeight = std::max(1, int(std::lround(std::fabs(basePxH))));
    TextureRegion r = device.Shapes().Get(style);
    device.Draw(r, cx, cy, w, h, degrees, t, flipX);
}
