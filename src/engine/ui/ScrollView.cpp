/*
 * Moves a content object behind a viewport and draws a bar for it. Drags, the wheel and per-frame
 * coasting all change the offset through SetScroll, which clamps it and has Apply turn it into the
 * content's local position. Drags also build up a velocity that OnFrame spends once the pointer is
 * released. OnCreate has to run first, since it makes mContent.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

namespace {
/// Draws the bar above the content: a child kept as the view's last so it paints after the items.
class ScrollbarView : public Renderable {
public:
    void Draw(RenderContext& ctx) override {
        if (Object() && Object()->Parent())
            if (auto* v = Object()->Parent()->GetComponent<ScrollView>()) v->DrawScrollbar(ctx);
    }
};
}  // namespace

void ScrollView::OnCreate() {
    mContent = SceneObject::Create("Content", Object());
    SceneObject* bar = SceneObject::Create("Scrollbar", Object());
    bar->AddComponent<ScrollbarView>();
}

Vec2 ScrollView::MaxScroll() const {
    return {mHorizontal ? std::max(0.f, mContentSize.x - mSize.x) : 0.f, mVertical ? std::max(0.f, mContentSize.y - mSize.y) : 0.f};
}

void ScrollView::SetScroll(Vec2 o) {
    Vec2 m = MaxScroll();
    // A NaN or infinite offset falls back to 0. On a switched-off axis MaxScroll is 0, which pins
    // the offset there.
    mScroll = {std::isfinite(o.x) ? std::clamp(o.x, 0.f, m.x) : 0.f, std::isfinite(o.y) ? std::clamp(o.y, 0.f, m.y) : 0.f};
    Apply();
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 m = MaxScroll();
    // With nothing to scroll this reports the top and the left.
    return {m.x > 0 ? mScroll.x / m.x : 0.f, m.y > 0 ? 1 - mScroll.y / m.y : 1.f};
}

void ScrollView::SetNormalizedPosition(Vec2 n) {
    Vec2 m = MaxScroll();
    SetScroll({n.x * m.x, (1 - n.y) * m.y});
}

void ScrollView::Apply() {
    if (!mContent) return;
    // At scroll 0 the content's top-left corner sits on the viewport's top-left corner.
    float x = mHorizontal ? (mContentSize.x - mSize.x) * 0.5f - mScroll.x : 0.f;
    // View 400 high, content 1000: at scroll 0 y is -300, so the content's top is at -300 + 500 =
    // 200, the view's top edge. At the maximum of 600 y is 300 and the bottom edges meet.
    float y = mVertical ? (mSize.y - mContentSize.y) * 0.5f + mScroll.y : 0.f;
    if (mHorizontal && mContentSize.x < mSize.x) x = (mContentSize.x - mSize.x) * 0.5f;
    // Content shorter than the view stays at the top, whatever mScroll still holds.
    if (mVertical && mContentSize.y < mSize.y) y = (mSize.y - mContentSize.y) * 0.5f;
    mContent->SetLocalPosition({x, y});
}

void ScrollView::OnPointerDown(Vec2 p) {
    mDragging = true;
    mVelocity = {};
    mLastPointer = ToLocal(p);
}

void ScrollView::OnPointerDrag(Vec2 p) {
    if (!mDragging) return;
    Vec2 l = ToLocal(p);
    Vec2 d = l - mLastPointer;
    mLastPointer = l;
    // Dragging up moves the content up, i.e. scrolls further down the list.
    Vec2 delta{mHorizontal ? -d.x : 0.f, mVertical ? d.y : 0.f};
    SetScroll(mScroll + delta);
    // The floor on dt keeps the speed finite when the frame time is zero. A 10 pixel move in 1/60
    // s counts as 600 pixels per second, blended into the earlier speed to smooth out jitter.
    float dt = std::max(1.f / 240, Time::UnscaledDeltaTime());
    mVelocity = Lerp(mVelocity, delta / dt, 0.6f);
}

void ScrollView::OnPointerUp(Vec2, bool) {
    mDragging = false;
    if (!mInertia) mVelocity = {};
}

void ScrollView::OnScrollWheel(float dy) {
    mVelocity = {};
    SetScroll(mScroll + Vec2{0, -dy * 60.f});
}

void ScrollView::OnFrame(float) {
    if (Object() && Object()->ChildCount() > 0) {
        // Keep the bar painting after any items added since.
        SceneObject* last = Object()->Child(Object()->ChildCount() - 1);
        // Must match the name given in OnCreate, or the bar is no longer found.
        if (last && last->Name() != "Scrollbar")
            if (SceneObject* bar = Object()->Find("Scrollbar")) bar->SetAsLastSibling();
    }
    float dt = Time::UnscaledDeltaTime();
    if (!mDragging && mVelocity.SqrLength() > 1) {
        SetScroll(mScroll + mVelocity * dt);
        // Raising the rate to the power dt makes the slowdown independent of the frame rate: at
        // 0.135, a speed of 1000 is 135 after one second.
        mVelocity *= std::pow(mDecelerationRate, dt);
        Vec2 m = MaxScroll();
        if (mScroll.y <= 0 || mScroll.y >= m.y) mVelocity.y = 0;
        if (mScroll.x <= 0 || mScroll.x >= m.x) mVelocity.x = 0;
    } else if (!mDragging) {
        mVelocity = {};
    }
    Apply();
}

void ScrollView::DrawScrollbar(RenderContext& ctx) {
    if (!mShowScrollbar || !Object()) return;
    Vec2 m = MaxScroll();
    if (m.y <= 0 || !mVertical) return;
    const Vec2 c = CanvasCenter(), s = CanvasSize();
    const float k = s.y / std::max(1.f, mSize.y);
    const float trackH = mSize.y - 16;
    // View 400, content 1000: the track is 384 and the handle 384 * 400 / 1000 = 153.6. Very long
    // content stops at 40, so the handle stays visible.
    const float handleH = std::max(40.f, trackH * mSize.y / mContentSize.y);
    const float t = mScroll.y / m.y;
    const float x = c.x + (mSize.x * 0.5f - 12) * k;
    Vec2 tf = ctx.ToFrame({x, c.y});
    DrawSprite(*ctx.mDevice, Sprite::Shape(Shapes::Panel({120, 70, 40, 60}, {120, 70, 40, 60}, 5)), tf.x, tf.y, 10 * k, trackH * k, 10, trackH, 0,
               Color::White());
    float hy = c.y + (trackH * 0.5f - handleH * 0.5f - (trackH - handleH) * t) * k;
    Vec2 hf = ctx.ToFrame({x, hy});
    DrawSprite(*ctx.mDevice, Sprite::Shape(Shapes::Panel({255, 160, 70, 255}, {235, 110, 40, 255}, 5)), hf.x, hf.y, 10 * k, handleH * k, 10, handleH,
               0, Color::White());
}
