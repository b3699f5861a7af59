/*
 * Flips a stored on/off state on a tap and draws a pill whose knob and colour follow it. SetIsOn
 * changes the state at once; OnFrame then moves mKnob towards it, and Draw shows mKnob rather than
 * mIsOn, so a change from code slides just like a tap.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == mIsOn) return;
    mIsOn = on;
    if (notify) mOnValueChanged.Invoke(mIsOn);
}

void Toggle::OnPointerUp(Vec2 p, bool over) {
    bool flip = mPressed && over && mInteractable;
    // Cleared before SetIsOn, whose handlers may run other code.
    mPressed = false;
    if (flip) SetIsOn(!mIsOn);
}

// At 7 per second a full slide takes about 0.14 s.
void Toggle::OnFrame(float) {
    // Real time: switches on the pause page still slide.
    mKnob = MoveTowards(mKnob, mIsOn ? 1.f : 0.f, Time::UnscaledDeltaTime() * 7.f);
}

void Toggle::Draw(RenderContext& ctx) {
    if (!Object()) return;
    RenderDevice& dev = *ctx.mDevice;
    const Vec2 c = CanvasCenter(), s = CanvasSize();
    const float k = s.y / std::max(1.f, mSize.y);
    Color tint = mInteractable ? Color::White() : Color{200, 200, 200, 210};
    Color body = Lerp(mOffColor, mOnColor, mKnob);
    Color bodyDark{uint8_t(body.r * 0.8f), uint8_t(body.g * 0.8f), uint8_t(body.b * 0.8f), 255};
    Vec2 f = ctx.ToFrame(c);
    ShapeStyle pill = Shapes::Panel(bodyDark, body, mSize.y * 0.5f);
    pill.mOutline = {255, 255, 255, 255};
    pill.mOutlineWidth = 4;
    DrawSprite(dev, Sprite::Shape(pill), f.x, f.y, s.x, s.y, mSize.x, mSize.y, 0, tint);
    const float d = mSize.y - 12;
    // At 120 by 64 the knob is 52 across and its centre runs from -28 to 28, leaving 6 at either
    // end.
    const float travel = mSize.x - mSize.y;
    Vec2 kc{c.x + (-travel * 0.5f + travel * mKnob) * k, c.y};
    Vec2 ks = ctx.ToFrame(kc + Vec2{0, -3});
    DrawSprite(dev, Sprite::Shape(Shapes::Shadow(d * 0.5f + 5, 5, 70)), ks.x, ks.y, (d + 10) * k, (d + 10) * k, d + 10, d + 10, 0, Color::White());
    Vec2 kf = ctx.ToFrame(kc);
    DrawSprite(dev, Sprite::Shape(Shapes::Circle({255, 255, 255, 255}, {238, 230, 222, 255}, Trim::None, true)), kf.x, kf.y, d * k, d * k, d, d, 0,
               tint);
}
