/*
 * Draws a patience bar as two rounded panels, reading the fill object's height each frame for both
 * the width and the colour.
 */
#include "scenes/art/PatienceBarArt.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"

// A fillY of -0.9 gives 1 - 0.5 = 0.5; positions beyond either end are clamped.
float PatienceBarArt::Fraction(float fillY) { return std::clamp(1.0f + fillY / 1.8f, 0.0f, 1.0f); }

void PatienceBarArt::Draw(RenderContext& ctx) {
    SceneObject* o = Object();
    if (!o || !mFill) return;
    const float ppu = ctx.PixelsPerUnit();
    const Vec2 at = ctx.ToFrame(o->Position());
    const float s = o->LossyScale().x;
    const float w = mSize.x * ppu * s, h = mSize.y * ppu * s;
    Sprite track = Sprite::Shape(Shapes::Panel(Color{226, 226, 230, 255}, Color{214, 214, 220, 255}, h / 2));
    DrawSprite(*ctx.mDevice, track, at.x, at.y, w, h, w, h, 0, Color::White());
    const float f = Fraction(mFill->LocalPosition().y);
    if (f <= 0.001f) return;
    Color c = f > 0.5f ? Lerp(Color{250, 200, 40, 255}, Color{96, 200, 80, 255}, (f - 0.5f) * 2)
                       : Lerp(Color{236, 64, 52, 255}, Color{250, 200, 40, 255}, f * 2);
    // Never narrower than the bar is high, so the rounded ends keep their shape: with w = 200, h =
    // 20 and f = 0.05, 10 is raised to 20.
    const float fw = std::max(h, w * f);
    // Rasterised at the full bar size and squeezed, so the shrinking bar costs no new textures.
    Sprite fill = Sprite::Shape(Shapes::Panel(Color::White(), Color{230, 230, 230, 255}, h / 2));
    DrawSprite(*ctx.mDevice, fill, at.x - w / 2 + fw / 2, at.y, fw, h * 0.99f, w, h, 0, c);
}
