/*
 * Maps a pointer position to a clamped value and draws it as groove, fill and knob. Presses and
 * drags go through SetFromPointer to a 0..1 position and end in SetValue, the one place that
 * stores mValue and raises the event. Draw reads the value back through NormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

void Slider::SetValue(float v, bool notify) {
    float lo = std::min(mMin, mMax), hi = std::max(mMin, mMax);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    // Rounding can leave the range, so the result is clamped again to the whole numbers inside it:
    // with 0.5 to 3.5, a value of 3.5 rounds to 4 and comes back to 3.
    if (mWholeNumbers) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
    if (v == mValue) return;
    mValue = v;
    if (notify) mOnValueChanged.Invoke(mValue);
}

float Slider::NormalizedValue() const { return mMax == mMin ? 0.f : std::clamp((mValue - mMin) / (mMax - mMin), 0.f, 1.f); }

void Slider::SetNormalizedValue(float t, bool notify) { SetValue(mMin + (mMax - mMin) * std::clamp(t, 0.f, 1.f), notify); }

void Slider::SetFromPointer(Vec2 p) {
    const float knob = mSize.y;
    // The knob is as wide as the slider is high, so its centre travels width minus height: at 400
    // by 56 that is 344, and local x = 86 gives (86 + 172) / 344 = 0.75.
    const float track = std::max(1.f, mSize.x - knob);
    SetNormalizedValue((ToLocal(p).x + track * 0.5f) / track);
}

void Slider::OnPointerDown(Vec2 p) {
    if (!mInteractable) return;
    mDragging = true;
    SetFromPointer(p);
}

void Slider::OnPointerDrag(Vec2 p) {
    if (mDragging && mInteractable) SetFromPointer(p);
}

void Slider::Draw(RenderContext& ctx) {
    if (!Object()) return;
    RenderDevice& dev = *ctx.mDevice;
    const Vec2 c = CanvasCenter(), s = CanvasSize();
    const float k = s.y / std::max(1.f, mSize.y);
    const float trackH = mSize.y * 0.42f;
    const float knob = mSize.y;
    const float track = mSize.x - knob;
    Color grey = mInteractable ? Color::White() : Color{200, 200, 200, 255};
    // Track, inset look.
    Vec2 f = ctx.ToFrame(c);
    DrawSprite(dev, Sprite::Shape(Shapes::Panel({150, 92, 58, 255}, {190, 130, 90, 255}, trackH * 0.5f)), f.x, f.y, (mSize.x - knob * 0.3f) * k,
               trackH * k, mSize.x - knob * 0.3f, trackH, 0, grey);
    // Fill up to the knob.
    const float t = NormalizedValue();
    // The fill starts at the groove's left end and stops under the knob's centre: for 400 by 56 at
    // t = 0.5 it is 19.6 + 172 = 191.6 long, from -191.6 to 0.
    const float fillW = knob * 0.35f + track * t;
    if (fillW > 1) {
        Vec2 ff = ctx.ToFrame({c.x + (-mSize.x * 0.5f + knob * 0.15f + fillW * 0.5f) * k, c.y});
        DrawSprite(dev, Sprite::Shape(Shapes::Panel(mFillTop, mFillBottom, trackH * 0.4f)), ff.x, ff.y, fillW * k, trackH * 0.8f * k, fillW,
                   trackH * 0.8f, 0, grey);
    }
    // Knob with a shadow.
    Vec2 kc{c.x + (-track * 0.5f + track * t) * k, c.y};
    Vec2 ks = ctx.ToFrame(kc + Vec2{0, -4});
    DrawSprite(dev, Sprite::Shape(Shapes::Shadow(knob * 0.5f + 6, 6, 70)), ks.x, ks.y, (knob + 12) * k, (knob + 12) * k, knob + 12, knob + 12, 0,
               Color::White());
    Vec2 kf = ctx.ToFrame(kc);
    ShapeStyle ball = Shapes::Circle({255, 255, 255, 255}, {236, 222, 205, 255}, Trim::None, true);
    ball.mOutline = {150, 92, 58, 255};
    ball.mOutlineWidth = 3;
    DrawSprite(dev, Sprite::Shape(ball), kf.x, kf.y, knob * k, knob * k, knob, knob, 0, grey);
}
