#pragma once
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

/// A picture in the world: an emoji or a procedural shape of `mSize` world units, centred on its
/// object and following its world position, rotation and scale.
class SpriteRenderer : public Renderable {
public:
    SpriteRenderer() = default;
    SpriteRenderer(Sprite sprite, Vec2 size) : mSprite(std::move(sprite)), mSize(size) {}

    Sprite mSprite;
    Vec2 mSize{1, 1};
    Color mColor = Color::White();
    bool mFlipX = false;
    /// A soft drop shadow under the sprite (shapes look stuck to the table without it).
    bool mShadow = false;
    Vec2 mShadowOffset{0.04f, -0.08f};

    void Draw(RenderContext& ctx) override;
};
