// 2D colliders for pointer hits and trigger contacts.
//
//   auto* box = obj->AddComponent<BoxCollider2D>(Vec2{2, 1});     // size in local units
//   box->mOffset = {0, 0.5f};
//   auto* c = bottle->AddComponent<CircleCollider2D>(0.4f);
//   c->mIsTrigger = true;                                         // takes part in contacts
//
// Shapes follow the object's world transform (position, rotation, scale; circles use the larger
// scale axis). Pointer presses go to the topmost collider under the pointer by drawing order (see
// Engine::PointerDown). Contacts are computed once per frame between pairs of colliders of which at
// least one is a trigger; both objects' components get OnContactBegin/End with the other object.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    Vec2 mOffset;
    bool mIsTrigger = false;

    virtual bool OverlapPoint(Vec2 world) const = 0;
    bool Overlaps(const Collider2D& other) const;
    // Taking part in hits and contacts now.
    bool IsLive() const;

    enum class Kind { Box, Circle };
    virtual Kind ShapeKind() const = 0;

    // World-space bounding box. The contact pass uses it to skip pairs that are clearly apart; false
    // when the exact test of this shape is not a plain geometric one (a box squeezed to a line or a
    // point), so that only the exact test may decide.
    virtual bool WorldBounds(Vec2& lo, Vec2& hi) const = 0;
    // Whether bounds lie further apart than `margin` on either axis (NaN bounds never do).
    static bool BoundsApart(Vec2 alo, Vec2 ahi, Vec2 blo, Vec2 bhi, float margin) {
        return ahi.x + margin < blo.x || bhi.x + margin < alo.x || ahi.y + margin < blo.y || bhi.y + margin < alo.y;
    }
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}) : mSize(size) {}
    Vec2 mSize;
    bool OverlapPoint(Vec2 world) const override;
    Kind ShapeKind() const override { return Kind::Box; }
    bool WorldBounds(Vec2& lo, Vec2& hi) const override;
    // World-space corners, counter-clockwise from bottom-left.
    void WorldCorners(Vec2 out[4]) const;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : mRadius(radius) {}
    float mRadius;
    bool OverlapPoint(Vec2 world) const override;
    Kind ShapeKind() const override { return Kind::Circle; }
    bool WorldBounds(Vec2& lo, Vec2& hi) const override;
    Vec2 WorldCenter() const;
    float WorldRadius() const;
};
