/*
 * Draws a station's timer as two layers, a pale dial and over it a pie whose colour and angle are
 * read from the linked timer state at every draw.
 */
#include "scenes/art/TimerArt.h"

#include "engine/SceneObject.h"
#include <algorithm>

#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/Sprite.h"
#include "game/level/stations/StationTimer.h"

void TimerArt::Draw(RenderContext& ctx) {
    if (!mState || !Object()) return;
    RenderDevice& dev = *ctx.mDevice;
    const Vec2 at = ctx.ToFrame(Object()->Position());
    const float d = mDiameter * ctx.PixelsPerUnit() * Object()->LossyScale().x;
    const bool red = mState->mTimerLook == StationTimerLook::Red;
    Sprite dial = Sprite::Shape(Shapes::Circle(Color::White(), Color{236, 236, 240, 255}));
    dial.mShape.mOutline = {0, 0, 0, 40};
    dial.mShape.mOutlineWidth = 2;
    DrawSprite(dev, dial, at.x, at.y + 2, d, d, d, d, 0, Color::White());
    // The pie: a disc texture cut by a fan, inset so a white rim stays round it.
    const float inner = d * 0.8f;
    const Color fill = red ? Color{236, 70, 60, 255} : Color{88, 196, 84, 255};
    ShapeStyle disc = Shapes::Circle(fill, fill);
    // Clamped so a tiny dial never asks for a zero-sized texture; an inner size of 39.6 gives 39.
    disc.mWidth = disc.mHeight = std::max(1, int(inner));
    TextureRegion tex = dev.Shapes().Get(disc);
    // An empty timer still keeps the bare dial drawn above.
    if (!tex || mState->mTimerFill <= 0.0f) return;
    // Half the size comes off the centre to give a corner, and the 2 matches the dial's shift.
    dev.DrawRadial(tex, at.x - inner / 2, at.y + 2 - inner / 2, inner, inner, std::min(1.0f, mState->mTimerFill), true);
}
