/*
 * Answers the geometric questions behind pointer hits and contacts: whether a point lies in a
 * shape and whether two shapes overlap. A collider lists itself in the engine state while it
 * exists, which is where the hit test and the contact pass find it. Shapes are taken to world
 * space on each call, boxes as four corners and circles as a centre and radius, so moving an
 * object leaves nothing stale here.
 */
#include "engine/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineState.h"

Collider2D::Collider2D() { EngineState::Get().mColliders.push_back(this); }

Collider2D::~Collider2D() {
    EngineState& e = EngineState::Get();
    std::erase(e.mColliders, this);
    // Drops the contacts without calling hooks; those run earlier, in the engine's component
    // teardown. An entry left behind would have the next contact pass follow a deleted collider.
    std::erase_if(e.mContacts, [this](const EngineState::Contact& c) { return c.a == this || c.b == this; });
}

bool Collider2D::IsLive() const { return IsActiveAndEnabled(); }

void BoxCollider2D::WorldCorners(Vec2 out[4]) const {
    Vec2 h = mSize * 0.5f;
    // TransformPoint's own arithmetic, with the world transform worked out once for the four corners.
    const Transform2D w = Object()->WorldTransform();
    auto place = [&w](Vec2 local) { return w.position + local.Scaled(w.scale).Rotated(w.rotation); };
    out[0] = place(mOffset + Vec2{-h.x, -h.y});
    out[1] = place(mOffset + Vec2{h.x, -h.y});
    out[2] = place(mOffset + Vec2{h.x, h.y});
    out[3] = place(mOffset + Vec2{-h.x, h.y});
}

bool BoxCollider2D::WorldBounds(Vec2& lo, Vec2& hi) const {
    Vec2 q[4];
    WorldCorners(q);
    lo = hi = q[0];
    for (int i = 0; i < 4; ++i) {
        // An edge the separating-axis test skips leaves it without an axis: its answer is not geometric.
        if ((q[(i + 1) % 4] - q[i]).SqrLength() < 1e-12f) return false;
        lo = {std::min(lo.x, q[i].x), std::min(lo.y, q[i].y)};
        hi = {std::max(hi.x, q[i].x), std::max(hi.y, q[i].y)};
    }
    return true;
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    Vec2 s = Object()->LossyScale();
    // A box flattened on one axis cannot be hit, and its world points have no single local
    // counterpart to test.
    if (s.x == 0 || s.y == 0) return false;
    Vec2 l = Object()->InverseTransformPoint(world) - mOffset;
    // In local space the box is axis-aligned whatever its rotation. The absolute size lets a box
    // with a negative size be hit as well.
    return std::fabs(l.x) <= std::fabs(mSize.x) * 0.5f && std::fabs(l.y) <= std::fabs(mSize.y) * 0.5f;
}

Vec2 CircleCollider2D::WorldCenter() const { return Object()->TransformPoint(mOffset); }

float CircleCollider2D::WorldRadius() const {
    Vec2 s = Object()->LossyScale();
    // The shape stays a circle under uneven scale: radius 0.5 at scale (2, -3) gives 1.5.
    return mRadius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::WorldBounds(Vec2& lo, Vec2& hi) const {
    const Vec2 c = WorldCenter();
    const float r = WorldRadius();
    lo = {c.x - r, c.y - r};
    hi = {c.x + r, c.y + r};
    return true;
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
    float r = WorldRadius();
    return (world - WorldCenter()).SqrLength() <= r * r;
}

namespace {
// Separating-axis test of two convex quads.
bool QuadsOverlap(const Vec2 a[4], const Vec2 b[4]) {
    const Vec2* quads[2] = {a, b};
    for (const Vec2* q : quads) {
        for (int i = 0; i < 4; ++i) {
            Vec2 e = q[(i + 1) % 4] - q[i];
            // The edge's normal, left at its own length: both quads are projected on the same
            // axis, so a common factor does not change the comparison.
            Vec2 axis{-e.y, e.x};
            if (axis.SqrLength() < 1e-12f) continue;
            float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
            for (int k = 0; k < 4; ++k) {
                float pa = a[k].Dot(axis), pb = b[k].Dot(axis);
                amin = std::min(amin, pa);
                amax = std::max(amax, pa);
                bmin = std::min(bmin, pb);
                bmax = std::max(bmax, pb);
            }
            // One axis with a gap proves the quads apart. Touching counts as overlap: spans 0..2
            // and 2..3 meet, 0..2 and 2.5..3 do not.
            if (amax < bmin || bmax < amin) return false;
        }
    }
    return true;
}

// Measures p as fractions along the two edges leaving q[0] and clamps both. With a 2 by 1 box at
// the origin, p = (3, 0.5) gives 1.5, clamped to 1, and 0.5, so the result is (2, 0.5). Clamping
// them separately needs edges at right angles, which WorldCorners keeps by scaling before it
// rotates.
Vec2 ClosestPointOnQuad(const Vec2 q[4], Vec2 p) {
    Vec2 u = q[1] - q[0], v = q[3] - q[0];
    float uu = u.SqrLength(), vv = v.SqrLength();
    float su = uu > 0 ? Clamp01((p - q[0]).Dot(u) / uu) : 0;
    float sv = vv > 0 ? Clamp01((p - q[0]).Dot(v) / vv) : 0;
    return q[0] + u * su + v * sv;
}

bool BoxCircle(const BoxCollider2D& box, const CircleCollider2D& c) {
    Vec2 q[4];
    box.WorldCorners(q);
    Vec2 center = c.WorldCenter();
    if (box.OverlapPoint(center)) return true;
    float r = c.WorldRadius();
    return (ClosestPointOnQuad(q, center) - center).SqrLength() <= r * r;
}
}  // namespace

bool Collider2D::Overlaps(const Collider2D& other) const {
    if (ShapeKind() == Kind::Box && other.ShapeKind() == Kind::Box) {
        Vec2 a[4], b[4];
        static_cast<const BoxCollider2D&>(*this).WorldCorners(a);
        static_cast<const BoxCollider2D&>(other).WorldCorners(b);
        return QuadsOverlap(a, b);
    }
    if (ShapeKind() == Kind::Circle && other.ShapeKind() == Kind::Circle) {
        auto& a = static_cast<const CircleCollider2D&>(*this);
        auto& b = static_cast<const CircleCollider2D&>(other);
        float r = a.WorldRadius() + b.WorldRadius();
        return (a.WorldCenter() - b.WorldCenter()).SqrLength() <= r * r;
    }
    if (ShapeKind() == Kind::Box)
        return BoxCircle(static_cast<const BoxCollider2D&>(*this), static_cast<const CircleCollider2D&>(other));
    return BoxCircle(static_cast<const BoxCollider2D&>(other), static_cast<const CircleCollider2D&>(*this));
}
