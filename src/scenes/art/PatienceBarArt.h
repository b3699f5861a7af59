// A customer's patience bar under the order: a rounded track with a fill that shrinks from the right
// as patience runs out and turns from green to yellow to red. It draws from the position of the
// customer's fill object (local y 0 = full, -1.8 = empty), which the customer logic moves.
#pragma once

#include "engine/render/Renderable.h"

class PatienceBarArt : public Renderable {
public:
    PatienceBarArt(SceneObject* fill, Vec2 size) : mFill(fill), mSize(size) {}
    SceneObject* mFill;
    Vec2 mSize;
    void Draw(RenderContext& ctx) override;
    // 1 full .. 0 empty, from the fill's local y.
    static float Fraction(float fillY);
};
