/*
 * Draws UI text through the device's text cache, either for a Text element or, with the static
 * helpers, for the labels of other widgets. Draw and DrawnBox both take type size and wrap width
 * from Fit and place the text by the same alignment rule, so a change to one must be made in the
 * other or layouts built on DrawnBox will drift from what is drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextFit.h"

namespace {
uint8_t Mul(uint8_t a, uint8_t b) { return uint8_t((int(a) * int(b) + 127) / 255); }
}  // namespace

void Text::Draw(RenderContext& ctx) {
    if (mText.empty() || mColor.a == 0 || !Object()) return;
    TextCache& texts = ctx.mDevice->Texts();
    int size = mFontSize, wrap = 0;
    Fit(texts, size, wrap);
    Color tint = StateTint();
    TextStyle st;
    st.mSize = size;
    // The style is kept opaque; the text's alpha goes into the draw tint below, so a fade does not
    // change the style.
    st.mColour = {mColor.r, mColor.g, mColor.b, 255};
    st.mOutline = {mOutlineColor.r, mOutlineColor.g, mOutlineColor.b, 255};
    st.mOutlineWidth = mOutlineWidth;
    st.mWrapWidth = wrap;
    TextureRegion r = texts.Get(mText, st);
    if (!r) return;
    Vec2 pivot;
    const float press = PressScale(pivot);
    const Vec2 sc = Object()->LossyScale() * press;
    const float w = r.mW * sc.x, h = r.mH * sc.y;
    const Vec2 c = CanvasCenter();
    const Vec2 size2 = CanvasSize();
    float x = c.x;
    const TextAlign align = mMirrored ? Mirrored(mAlignment) : mAlignment;
    // The texture is drawn by its centre, so an anchored edge is half a text width away: in a 200
    // wide box centred on 0, a 60 wide text aligned left is centred on -70.
    if (align == TextAlign::Left) x = c.x - size2.x * 0.5f + w * 0.5f;
    if (align == TextAlign::Right) x = c.x + size2.x * 0.5f - w * 0.5f;
    Vec2 f = ctx.ToFrame({x, c.y});
    Rgba8 t{tint.r, tint.g, tint.b, Mul(mColor.a, tint.a)};
    ctx.mDevice->Draw(r, f.x, f.y, w, h, RenderContext::ToFrameDegrees(Object()->Rotation()), t);
}

void Text::Fit(TextCache& texts, int& size, int& wrap) const {
    size = mFontSize;
    wrap = mWrap ? std::max(1, int(mSize.x)) : 0;
    if (mBestFit) {
        // Without a set minimum the type may shrink to three fifths, but not below 8: 40 allows
        // 24, while 10 allows 8 and not 6.
        const int minSize = mMinFontSize > 0 ? mMinFontSize : std::max(8, mFontSize * 3 / 5);
        const TextFit fit = mWrap ? FitWrapped(texts, mText, mFontSize, minSize, mSize.x, mSize.y, 0)
                                  : FitText(texts, mText, mFontSize, minSize, mSize.x, mSize.y, mOutlineWidth);
        size = fit.mSize;
        wrap = fit.mWrapWidth;
    }
}

bool Text::DrawnBox(TextCache& texts, Drawn& out) const {
    if (mText.empty() || !Object()) return false;
    // This writes the size and wrap width into out even when the measuring below fails, so the
    // result must be used only on true.
    Fit(texts, out.mSize, out.mWrapWidth);
    int w = 0, h = 0;
    if (!texts.Measure(mText, out.mSize, w, h, out.mWrapWidth) || w <= 0) return false;
    const Vec2 sc = Object()->LossyScale();
    // The outline adds to both sides of the measured letters: a width of 100 with an outline of 3
    // gives 106 before scaling.
    out.mBox = {float(w + 2 * mOutlineWidth) * std::abs(sc.x), float(h + 2 * mOutlineWidth) * std::abs(sc.y)};
    const Vec2 c = CanvasCenter(), box = CanvasSize();
    out.mCentre = c;
    const TextAlign align = mMirrored ? Mirrored(mAlignment) : mAlignment;
    if (align == TextAlign::Left) out.mCentre.x = c.x - box.x * 0.5f + out.mBox.x * 0.5f;
    if (align == TextAlign::Right) out.mCentre.x = c.x + box.x * 0.5f - out.mBox.x * 0.5f;
    return true;
}

float Text::DrawString(RenderContext& ctx, const std::string& text, int size, Color colour, Vec2 at, TextAlign align, float scale,
                       Color outline, int outlineWidth) {
    if (text.empty()) return 0;
    TextStyle st;
    st.mSize = size;
    st.mColour = {colour.r, colour.g, colour.b, 255};
    st.mOutline = {outline.r, outline.g, outline.b, 255};
    // A fully transparent outline, which is the default, turns the outline off whatever width is
    // passed.
    st.mOutlineWidth = outline.a > 0 ? outlineWidth : 0;
    TextureRegion r = ctx.mDevice->Texts().Get(text, st);
    if (!r) return 0;
    const float w = r.mW * scale, h = r.mH * scale;
    float x = at.x;
    if (align == TextAlign::Left) x += w * 0.5f;
    if (align == TextAlign::Right) x -= w * 0.5f;
    Vec2 f = ctx.ToFrame({x, at.y});
    ctx.mDevice->Draw(r, f.x, f.y, w, h, 0, {255, 255, 255, colour.a});
    return w;
}

TextAlign Text::Mirrored(TextAlign a) {
    // Outside right-to-left mode this returns the alignment as it is, so callers need not test the
    // language first.
    if (!sRightToLeft || a == TextAlign::Center) return a;
    return a == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
}

// The width is for unscaled type; a caller that draws with a scale must multiply by it, as
// InputField::Draw does.
float Text::MeasureString(RenderContext& ctx, const std::string& text, int size) {
    int w = 0, h = 0;
    ctx.mDevice->Texts().Measure(text, size, w, h);
    return float(w);
}
