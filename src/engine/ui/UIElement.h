#pragma once
#include "engine/Math.h"
#include "engine/render/Renderable.h"

/// Base of everything on a canvas: a rectangle of `mSize` canvas pixels centred on its object
/// (whose world position under a canvas is in canvas pixels, centre origin, y up). Elements with
/// `mRaycastTarget` take the pointer; the topmost one under it by drawing order wins, and the world
/// below only gets presses that no element took.
class UIElement : public Renderable {
public:
    Vec2 mSize{100, 100};
    bool mRaycastTarget = false;

    /// Centre in canvas pixels (after the pressed look of enclosing buttons).
    Vec2 CanvasCenter() const;
    /// Size in canvas pixels after the object's scale and the pressed look.
    Vec2 CanvasSize() const;
    /// The element's rectangle contains the canvas point (rotation and scale respected).
    bool ContainsCanvasPoint(Vec2 p) const;
    /// A canvas point in the element's own coordinates (centre origin, unscaled pixels).
    Vec2 ToLocal(Vec2 canvas) const;

    // Pointer calls from the canvas dispatcher (UIInput), positions in canvas pixels.
    virtual void OnPointerDown(Vec2 p) {}
    virtual void OnPointerDrag(Vec2 p) {}
    /// `over`: the pointer went up over this element.
    virtual void OnPointerUp(Vec2 p, bool over) {}
    /// The press was taken over (a scroll view started dragging): no click may follow.
    virtual void OnPointerCancel() {}
    virtual void OnScrollWheel(float dy) {}

    void Draw(RenderContext& ctx) override {}

    /// How much the enclosing buttons squeeze this element while pressed (1 = not at all), and the
    /// tint they lay over it (greyed when not interactable).
    float PressScale(Vec2& pivot) const;
    Color StateTint() const;
};

