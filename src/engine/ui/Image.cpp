/*
 * Draws an emoji or shape sprite on the canvas, whole or cut to a fill amount. Draw leaves early
 * when there is nothing to show, lays down an optional shadow, then draws either the full sprite
 * or a partial fill. A partial fill fetches the texture itself, and a linear one asks
 * ReadingFillOrigin which side it grows from.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/render/EmojiAtlas.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeCache.h"
#include "engine/ui/Mask.h"

namespace {
Color Multiply(Color a, Color b) {
    // Adding 127 rounds to the nearest value: 128 * 129 gives 65, where plain division would give
    // 64.
    auto m = [](uint8_t x, uint8_t y) { return uint8_t((int(x) * int(y) + 127) / 255); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
}  // namespace

FillOrigin Image::ReadingFillOrigin() const {
    if (mFillMethod != FillMethod::Horizontal || !SceneObject::sMirrorLayout || !Object()) return mFillOrigin;
    // The nearest mirroring ancestor decides, so the sides swap once however many of them are
    // nested.
    for (const SceneObject* o = Object()->Parent(); o; o = o->Parent())
        if (o->MirrorsChildren()) {
            if (mFillOrigin == FillOrigin::Left) return FillOrigin::Right;
            if (mFillOrigin == FillOrigin::Right) return FillOrigin::Left;
            break;
        }
    return mFillOrigin;
}

void Image::Draw(RenderContext& ctx) {
    SceneObject* o = Object();
    if (!o || mSprite.IsEmpty()) return;
    if (const Mask* m = o->GetComponent<Mask>(); m && !m->mShowGraphic) return;
    Color tint = Multiply(mColor, StateTint());
    if (tint.a == 0) return;
    RenderDevice& dev = *ctx.mDevice;
    const Vec2 c = CanvasCenter();
    const Vec2 s = CanvasSize();
    const Vec2 f = ctx.ToFrame(c);
    const float deg = RenderContext::ToFrameDegrees(o->Rotation());

    if (mShadow && mFillMethod == FillMethod::None) {
        const float blur = mShadowBlur;
        float radius = mSprite.mKind == Sprite::Kind::Shape && mSprite.mShape.mKind == ShapeKind::RoundedRect
                           ? mSprite.mShape.mRadius + blur
                           : std::min(mSize.x, mSize.y) * 0.5f + blur;
        Sprite sh = Sprite::Shape(Shapes::Shadow(radius, blur, uint8_t(mShadowAlpha * tint.a / 255)));
        Vec2 so = ctx.ToFrame(c + mShadowOffset);
        // The blur margin must shrink with the picture: a 200 wide element drawn at 100 has k =
        // 0.5, so a blur of 14 adds 7 on each side.
        float k = s.x / std::max(1.f, mSize.x);
        DrawSprite(dev, sh, so.x, so.y, s.x + 2 * blur * k, s.y + 2 * blur * k, mSize.x + 2 * blur, mSize.y + 2 * blur, deg, Color::White());
    }

    if (mFillMethod == FillMethod::None || (mFillAmount >= 1 && std::isfinite(mFillAmount))) {
        DrawSprite(dev, mSprite, f.x, f.y, s.x, s.y, mSize.x, mSize.y, deg, tint);
        return;
    }
    // Partial fills: find the texture, then cut it.
    TextureRegion r;
    float w = s.x, h = s.y;
    if (mSprite.mKind == Sprite::Kind::Emoji) {
        r = dev.Emoji().Get(mSprite.mEmoji);
        if (!r) return;
        float aspect = float(r.mW) / float(std::max(1, r.mH));
        // Fits the emoji inside the box without distortion: a square emoji in a 200 by 100 box is
        // drawn 100 by 100.
        if (w / h > aspect) w = h * aspect; else h = w / aspect;
    } else {
        ShapeStyle st = mSprite.mShape;
        // The shape is requested at its unscaled size, at least one pixel each way; the object's
        // scale only stretches the result to w by h.
        st.mWidth = std::max(1, int(std::lround(mSize.x)));
        st.mHeight = std::max(1, int(std::lround(mSize.y)));
        r = dev.Shapes().Get(st);
    }
    if (!r) return;
    const float x0 = f.x - w * 0.5f, y0 = f.y - h * 0.5f;
    Rgba8 t{tint.r, tint.g, tint.b, tint.a};
    if (mFillMethod == FillMethod::Radial) {
        dev.DrawRadial(r, x0, y0, w, h, mFillAmount, mClockwise, t);
        return;
    }
    FillGeometry::Rect g = FillGeometry::Linear(mFillMethod, ReadingFillOrigin(), mFillAmount);
    if (g.x1 <= g.x0 || g.y1 <= g.y0) return;
    // The same fractions cut the source and the target, so the picture is cropped and not
    // squeezed: x from 0 to 0.25 of a 200 wide picture covers 50 pixels.
    dev.DrawPart(r, g.x0, g.y0, g.x1, g.y1, x0 + g.x0 * w, y0 + g.y0 * h, (g.x1 - g.x0) * w, (g.y1 - g.y0) * h, t);
}
