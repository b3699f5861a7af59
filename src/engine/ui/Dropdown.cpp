/*
 * A field that shows the selected option and opens a list of the others above or below itself. A
 * tap on the field toggles the list through Show and Hide, and a shared reference keeps at most
 * one list open. While it is open, PressWhileOpen turns a point into an option, closes the list
 * and sets the value. Drawing and hit testing both take their layout from ListGeometry, so rows
 * are picked where they are painted.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace {
Ref<Dropdown>& Opened() {
    static Ref<Dropdown> open;
    return open;
}
const std::string kEmpty;
}  // namespace

void Dropdown::SetValue(int index, bool notify) {
    // With three options an index of 7 becomes 2 and -1 becomes 0. The event is raised only when
    // the clamped value differs from the current one.
    int v = mOptions.empty() ? 0 : std::clamp(index, 0, int(mOptions.size()) - 1);
    if (v == mValue) return;
    mValue = v;
    if (notify) mOnValueChanged.Invoke(mValue);
}

const std::string& Dropdown::SelectedText() const {
    return mValue >= 0 && mValue < int(mOptions.size()) ? mOptions[size_t(mValue)] : kEmpty;
}

Dropdown* Dropdown::OpenList() {
    Dropdown* d = Opened().Get();
    // The reference alone is not enough: a list whose dropdown is closed or inactive counts as no
    // open list.
    return d && d->mOpen && d->IsActiveAndEnabled() ? d : nullptr;
}

void Dropdown::Show() {
    if (!mInteractable || mOptions.empty()) return;
    if (Dropdown* other = OpenList(); other && other != this) other->Hide();
    mOpen = true;
    Opened() = this;
}

void Dropdown::Hide() {
    mOpen = false;
    // Another dropdown may hold the reference by now, and hiding this one must not clear it.
    if (Opened().Get() == this) Opened().Reset();
}

void Dropdown::OnPointerUp(Vec2 p, bool over) {
    bool tap = mPressed && over && mInteractable;
    mPressed = false;
    if (!tap) return;
    if (mOpen) Hide(); else Show();
}

// Canvas y grows upwards, and 6 pixels separate field and list. On a canvas 1080 high, a 64-high
// field at y -300 with five options needs 320 pixels from -338 down to -658, past the bottom edge
// at -540. It therefore opens upwards with its top at 58 and its last row ending at -262.
void Dropdown::ListGeometry(float& top, float& rowH, bool& upwards) const {
    const Vec2 c = CanvasCenter(), s = CanvasSize();
    rowH = s.y;
    const float listH = rowH * float(mOptions.size());
    const float below = c.y - s.y * 0.5f - 6;
    upwards = below - listH < -Letterbox::kCanvasH * 0.5f;
    top = upwards ? c.y + s.y * 0.5f + 6 + listH : below;
}

int Dropdown::OptionAt(Vec2 p) const {
    if (!mOpen || mOptions.empty()) return -1;
    float top, rowH;
    bool up;
    ListGeometry(top, rowH, up);
    const Vec2 c = CanvasCenter(), s = CanvasSize();
    if (p.x < c.x - s.x * 0.5f || p.x > c.x + s.x * 0.5f) return -1;
    float d = top - p.y;
    // Needed before the division, because the cast truncates towards zero and a point just above
    // the list would otherwise hit row 0. With 64-pixel rows, a point 130 below the top gives row
    // 2.
    if (d < 0) return -1;
    int i = int(d / rowH);
    return i < int(mOptions.size()) ? i : -1;
}

void Dropdown::PressWhileOpen(Vec2 p) {
    // The option is looked up before Hide, since OptionAt returns -1 once the list is closed.
    // Setting the value last lets change handlers see a closed list and open another.
    int i = OptionAt(p);
    Hide();
    if (i >= 0) SetValue(i);
}

// A right-to-left language reads a caption from the field's right edge.
void Dropdown::DrawCaption(RenderContext& ctx, const std::string& text, Vec2 c, Vec2 s, float k, float y) const {
    const bool rtl = Text::sRightToLeft;
    Text::DrawString(ctx, text, mFontSize, {110, 60, 30, 255}, {rtl ? c.x + s.x * 0.5f - 22 * k : c.x - s.x * 0.5f + 22 * k, y},
                     rtl ? TextAlign::Right : TextAlign::Left, k);
}

void Dropdown::Draw(RenderContext& ctx) {
    if (!Object()) return;
    RenderDevice& dev = *ctx.mDevice;
    const Vec2 c = CanvasCenter(), s = CanvasSize();
    // Scale from authored size to canvas size, so a 64-high field shown 32 high halves its margins
    // and text. The floor of 1 avoids dividing by zero.
    const float k = s.y / std::max(1.f, mSize.y);
    Color tint = mInteractable ? Color::White() : Color{200, 200, 200, 220};
    Vec2 sh = ctx.ToFrame(c + Vec2{0, -5});
    DrawSprite(dev, Sprite::Shape(Shapes::Shadow(20, 10, 60)), sh.x, sh.y, s.x + 20 * k, s.y + 20 * k, mSize.x + 20, mSize.y + 20, 0, Color::White());
    ShapeStyle field = Shapes::Panel({255, 255, 255, 255}, {246, 236, 222, 255}, 16);
    field.mOutline = {214, 150, 96, 255};
    field.mOutlineWidth = 3;
    Vec2 f = ctx.ToFrame(c);
    DrawSprite(dev, Sprite::Shape(field), f.x, f.y, s.x, s.y, mSize.x, mSize.y, 0, tint);
    DrawCaption(ctx, SelectedText(), c, s, k, c.y);
    // Chevron: two short bars in a V, flipped while open, at the end the caption reads towards.
    const float cx = Text::sRightToLeft ? c.x - s.x * 0.5f + 34 * k : c.x + s.x * 0.5f - 34 * k;
    const float dir = mOpen ? -1.f : 1.f;
    ShapeStyle bar = Shapes::Panel({232, 120, 50, 255}, {232, 120, 50, 255}, 3);
    for (int side = -1; side <= 1; side += 2) {
        Vec2 b = ctx.ToFrame({cx + side * 6.f * k, c.y + 0 * k});
        DrawSprite(dev, Sprite::Shape(bar), b.x, b.y, 20 * k, 6 * k, 20, 6, float(side) * -45.f * dir, tint);
    }
    // Queued instead of drawn here so that the list is painted after this call, over elements
    // drawn later. The context is copied because the callback outlives this call, and DrawList
    // checks again that the list is still open.
    if (mOpen && ctx.mOverlay) ctx.mOverlay->push_back([this, ctx]() mutable { DrawList(ctx); });
}

void Dropdown::DrawList(RenderContext& ctx) {
    if (!mOpen || mOptions.empty() || !Object()) return;
    RenderDevice& dev = *ctx.mDevice;
    const Vec2 c = CanvasCenter(), s = CanvasSize();
    const float k = s.y / std::max(1.f, mSize.y);
    float top, rowH;
    bool up;
    ListGeometry(top, rowH, up);
    const float listH = rowH * float(mOptions.size());
    Vec2 lc{c.x, top - listH * 0.5f};
    Vec2 sh = ctx.ToFrame(lc + Vec2{0, -8});
    DrawSprite(dev, Sprite::Shape(Shapes::Shadow(26, 14, 80)), sh.x, sh.y, s.x + 28, listH + 28, s.x + 28, listH + 28, 0, Color::White());
    ShapeStyle panel = Shapes::Panel({255, 252, 245, 255}, {250, 240, 226, 255}, 16);
    panel.mOutline = {214, 150, 96, 255};
    panel.mOutlineWidth = 3;
    Vec2 lf = ctx.ToFrame(lc);
    DrawSprite(dev, Sprite::Shape(panel), lf.x, lf.y, s.x, listH, s.x, listH, 0, Color::White());
    for (size_t i = 0; i < mOptions.size(); ++i) {
        // Centre of row i: with top 58 and 64-pixel rows, row 0 is centred at 26 and row 1 at -38.
        float y = top - rowH * (float(i) + 0.5f);
        if (int(i) == mValue) {
            Vec2 hf = ctx.ToFrame({c.x, y});
            DrawSprite(dev, Sprite::Shape(Shapes::Panel({255, 214, 150, 255}, {255, 190, 120, 255}, 12)), hf.x, hf.y, s.x - 12, rowH - 8, s.x - 12,
                       rowH - 8, 0, Color::White());
        }
        DrawCaption(ctx, mOptions[i], c, s, k, y);
    }
}
