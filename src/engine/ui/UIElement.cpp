/*
 * Works out where an element lies on the canvas, whether a point is in it, and how enclosing
 * buttons squeeze and tint it. Centre and size both go through PressScale, so a pressed button and
 * what it holds shrink together.
 */
#include "engine/ui/UIElement.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

float UIElement::PressScale(Vec2& pivot) const {
    float s = 1;
    for (const SceneObject* o = Object(); o; o = o->Parent())
        if (const Button* b = o->GetComponent<Button>(); b && b->IsPressedLook()) {
            s *= b->mPressedScale;
            // The outermost pressed button is visited last, so its position becomes the pivot;
            // with none pressed, pivot is left untouched.
            pivot = o->Position();
        }
    return s;
}

Color UIElement::StateTint() const {
    for (const SceneObject* o = Object(); o; o = o->Parent())
        if (const Button* b = o->GetComponent<Button>()) {
            // The nearest button decides, and being disabled comes before being pressed.
            if (!b->mInteractable) return b->mDisabledTint;
            if (b->IsPressedLook()) return b->mPressedTint;
            return Color::White();
        }
    return Color::White();
}

Vec2 UIElement::CanvasCenter() const {
    if (!Object()) return {};
    Vec2 p = Object()->Position();
    Vec2 pivot;
    float s = PressScale(pivot);
    return s == 1 ? p : pivot + (p - pivot) * s;
}

Vec2 UIElement::CanvasSize() const {
    if (!Object()) return mSize;
    Vec2 pivot;
    Vec2 sc = Object()->LossyScale();
    return Vec2{std::fabs(mSize.x * sc.x), std::fabs(mSize.y * sc.y)} * PressScale(pivot);
}

Vec2 UIElement::ToLocal(Vec2 canvas) const { return Object() ? Object()->InverseTransformPoint(canvas) : canvas; }

bool UIElement::ContainsCanvasPoint(Vec2 p) const {
    if (!Object()) return false;
    // An element shrunk to nothing (popping in from scale 0) covers no point; without this the
    // division by its zero scale would make every point look inside it.
    const Vec2 s = CanvasSize();
    if (!(std::fabs(s.x) > 1e-3f && std::fabs(s.y) > 1e-3f)) return false;
    // ToLocal leaves out the press scale, so a pointer near the edge stays inside while the button
    // shrinks.
    Vec2 l = ToLocal(p);
    return std::fabs(l.x) <= mSize.x * 0.5f && std::fabs(l.y) <= mSize.y * 0.5f;
}
