#pragma once
#include "engine/Math.h"

class SceneObject;

/// The clipping that masks and scroll views above an object impose on it, in canvas pixels.
struct UIClip {
    float mX0 = -1e9f, mY0 = -1e9f, mX1 = 1e9f, mY1 = 1e9f;
    bool mActive = false;

    /// Intersects the rectangles of every masking ancestor of `o` (not `o` itself); with `within`, only
    /// of those at or below it (the masks that move with a cached layer).
    static UIClip For(const SceneObject* o, const SceneObject* within = nullptr);
    bool Contains(Vec2 p) const { return !mActive || (p.x >= mX0 && p.x <= mX1 && p.y >= mY0 && p.y <= mY1); }
    bool Empty() const { return mActive && (mX1 <= mX0 || mY1 <= mY0); }
};
