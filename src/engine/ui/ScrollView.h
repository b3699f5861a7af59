#pragma once
#include "engine/ui/UIElement.h"

class SceneObject;

/// A viewport that scrolls a taller (or wider) content object by dragging, flicking and the mouse
/// wheel. The content can never be dragged past its ends; a scrollbar shows where the view is. Presses
/// on buttons inside still work: the drag only takes over once the pointer has moved a little.
/// Everything below the scroll view is clipped to it.
class ScrollView : public UIElement {
public:
    ScrollView() { mRaycastTarget = true; }

    /// Made in OnCreate: put the scrolled items under it. Its local y is managed by the view.
    SceneObject* mContent = nullptr;
    Vec2 mContentSize{100, 100};
    bool mVertical = true;
    bool mHorizontal = false;
    bool mInertia = true;
    float mDecelerationRate = 0.135f;  // velocity kept after one second of coasting
    bool mShowScrollbar = true;

    /// Scroll offset from the top (vertical) / left (horizontal) in pixels, within [0, MaxScroll()].
    Vec2 Scroll() const { return mScroll; }
    Vec2 MaxScroll() const;
    void SetScroll(Vec2 offset);
    /// Unity-style normalized position: vertical 1 = top, 0 = bottom; horizontal 0 = left.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 n);

    void OnCreate() override;
    void OnPointerDown(Vec2 p) override;
    void OnPointerDrag(Vec2 p) override;
    void OnPointerUp(Vec2 p, bool over) override;
    void OnPointerCancel() override { mDragging = false; }
    void OnScrollWheel(float dy) override;
    void OnFrame(float dt) override;
    /// Background is transparent; the scrollbar is drawn on top by the view's own bar child.
    void Draw(RenderContext& ctx) override {}
    void DrawScrollbar(RenderContext& ctx);

    /// Distance the pointer must travel before a press inside becomes a scroll.
    static constexpr float kDragThreshold = 14.f;

private:
    void Apply();
    Vec2 mScroll;
    Vec2 mVelocity;
    Vec2 mLastPointer;
    bool mDragging = false;
};
