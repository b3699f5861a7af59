/*
 * Runs a drop-down field: choosing a value, opening and closing its list, hit testing, scrolling
 * and drawing. List position and row count are not stored; ListGeometry works them out from the
 * field's canvas box and the option count on each call, so drawing, hit tests and scroll limits
 * agree. Open state is held both in mOpen and in one reference shared by all dropdowns, which Show
 * and Hide keep in step. While open, pointer input arrives as ListPointerDown, Drag and Up, and
 * the release decides between ending a drag, choosing a row and dismissing. Canvas y grows
 * upwards, so rows run down from `top` by subtraction.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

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
// SelectedText returns a reference, so its fallback has to outlive the call.
const std::string kEmpty;
}  // namespace

// With three options, SetValue(7) stores 2. The new value is in place before the event is raised,
// so handlers that read Value() see it.
void Dropdown::SetValue(int index, bool notify) {
    int v = mOptions.empty() ? 0 : std::clamp(index, 0, int(mOptions.size()) - 1);
    if (v == mValue) return;
    mValue = v;
    if (notify) mOnValueChanged.Invoke(mValue);
}

const std::string& Dropdown::SelectedText() const {
    // The range is checked again because mOptions is public and can shrink after mValue was set.
    return mValue >= 0 && mValue < int(mOptions.size()) ? mOptions[size_t(mValue)] : kEmpty;
}

Dropdown* Dropdown::OpenList() {
    Dropdown* d = Opened().Get();
    return d && d->mOpen && d->IsActiveAndEnabled() ? d : nullptr;
}

void Dropdown::Show() {
    if (!mInteractable || mOptions.empty()) return;
    // Must come before this list registers itself: afterwards OpenList would return this one, and
    // the other would stay marked open.
    if (Dropdown* other = OpenList(); other && other != this) other->Hide();
    mOpen = true;
    Opened() = this;
    mListPressed = mListDragging = false;
    // Open with the chosen row in the middle of what shows, so the current choice is never hidden.
    float top, rowH;
    bool up;
    int rows;
    ListGeometry(top, rowH, up, rows);
    mListScroll = 0;
    // Row centre minus half the shown height. With 64 px rows, 4 shown of 10 and value 5: 352 -
    // 128 = 224, which puts that row's centre 128 px down a 256 px list. Near either end
    // SetListScroll clamps the result.
    SetListScroll(rowH * (float(mValue) + 0.5f) - rowH * float(rows) * 0.5f);
}

void Dropdown::Hide() {
    mOpen = false;
    // Hiding a dropdown that is not the registered one must leave the open one registered.
    if (Opened().Get() == this) Opened().Reset();
}

void Dropdown::OnPointerUp(Vec2 p, bool over) {
    // Taken before mPressed is cleared. Interactability is tested again here since it may have
    // changed during the press.
    bool tap = mPressed && over && mInteractable;
    mPressed = false;
    if (!tap) return;
    if (mOpen) Hide(); else Show();
}

namespace {
constexpr float kGap = 6;      // between the field and its list
constexpr float kMargin = 16;  // kept clear at the screen's edge
}  // namespace

void Dropdown::ListGeometry(float& top, float& rowH, bool& upwards, int& rows) const {
    const Vec2 c = CanvasCenter(), s = CanvasSize();
    // Rows are as tall as the field appears on the canvas. The floor of 1 keeps the divisions by
    // rowH valid.
    rowH = std::max(1.f, s.y);
    const int n = int(mOptions.size());
    const float half = Letterbox::kCanvasH * 0.5f - kMargin;
    const float below = c.y - s.y * 0.5f - kGap;  // top edge of a list hanging below
    const float above = c.y + s.y * 0.5f + kGap;  // bottom edge of a list standing above
    const int fitBelow = std::max(0, int((below + half) / rowH));
    const int fitAbove = std::max(0, int((half - above) / rowH));
    // Opens upwards only if the rows don't all fit below and more fit above. With a 1080 canvas
    // height, ten options and a 64 px field at y -200, 4 rows fit below and 10 above, so it opens
    // upwards with top at -162 + 640 = 478.
    upwards = fitBelow < n && fitAbove > fitBelow;
    // At least one row is reported, even with no options or no room on either side.
    rows = std::clamp(upwards ? fitAbove : fitBelow, 1, std::max(1, n));
    top = upwards ? above + rowH * float(rows) : below;
}

int Dropdown::VisibleRows() const {
    float top, rowH;
    bool up;
    int rows;
    ListGeometry(top, rowH, up, rows);
    return rows;
}

void Dropdown::ListBox(Vec2& centre, Vec2& size) const {
    float top, rowH;
    bool up;
    int rows;
    ListGeometry(top, rowH, up, rows);
    size = {CanvasSize().x, rowH * float(rows)};
    centre = {CanvasCenter().x, top - size.y * 0.5f};
}

float Dropdown::MaxListScroll() const {
    float top, rowH;
    bool up;
    int rows;
    ListGeometry(top, rowH, up, rows);
    // The floor also covers an empty option list, where rows is 1 and the difference negative;
    // SetListScroll's clamp needs an upper bound not below 0.
    return std::max(0.f, rowH * float(int(mOptions.size()) - rows));
}

void Dropdown::SetListScroll(float px) {
    mListScroll = std::clamp(px, 0.f, MaxListScroll());
    // A NaN passes through std::clamp unchanged, and only NaN differs from itself.
    if (!(mListScroll == mListScroll)) mListScroll = 0;  // NaN
}

int Dropdown::OptionAt(Vec2 p) const {
    if (!mOpen || mOptions.empty()) return -1;
    float top, rowH;
    bool up;
    int rows;
    ListGeometry(top, rowH, up, rows);
    const Vec2 c = CanvasCenter(), s = CanvasSize();
    if (p.x < c.x - s.x * 0.5f || p.x > c.x + s.x * 0.5f) return -1;
    const float d = top - p.y;
    if (d < 0 || d >= rowH * float(rows)) return -1;
    // Distance below the list's top plus the scroll gives the place among all rows: 70 px down,
    // scrolled by 128 with 64 px rows, is 198 / 64, option 3.
    const int i = int((d + mListScroll) / rowH);
    return i < int(mOptions.size()) ? i : -1;
}

void Dropdown::PressWhileOpen(Vec2 p) {
    ListPointerDown(p);
    ListPointerUp(p);
}

void Dropdown::ListPointerDown(Vec2 p) {
    mListPressed = true;
    mListDragging = false;
    mListDownAt = p;
    mListScrollAtDown = mListScroll;
}

void Dropdown::ListPointerDrag(Vec2 p) {
    if (!mListPressed || !mOpen) return;
    // Only a press that went down on the rows drags them; a drag from outside still dismisses.
    if (!mListDragging && std::abs(p.y - mListDownAt.y) > 14.f && MaxListScroll() > 0) {
        Vec2 c, s;
        ListBox(c, s);
        mListDragging = std::abs(mListDownAt.x - c.x) <= s.x * 0.5f && std::abs(mListDownAt.y - c.y) <= s.y * 0.5f;
    }
    // Measured from the press point, not the last event, so clamping at an end builds up no error.
    // Moving the pointer up raises the scroll and brings later rows in.
    if (mListDragging) SetListScroll(mListScrollAtDown + (p.y - mListDownAt.y));
}

void Dropdown::ListPointerUp(Vec2 p) {
    // Ignores a release whose press did not go to the list.
    if (!mListPressed) return;
    mListPressed = false;
    if (mListDragging) {
        mListDragging = false;
        return;  // the list stays open at its new place
    }
    // Looked up before Hide, because OptionAt answers -1 once the list is closed. The press point
    // is used, so a slight slide onto a neighbouring row does not change the choice.
    const int i = OptionAt(mListDownAt);
    Hide();
    // Runs after Hide, so value handlers find the list already closed.
    if (i >= 0) SetValue(i);
}

void Dropdown::ListWheel(float dy) {
    if (!mOpen) return;
    float top, rowH;
    bool up;
    int rows;
    ListGeometry(top, rowH, up, rows);
    SetListScroll(mListScroll - dy * rowH);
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
    // Ratio of the height on the canvas to the authored height; insets and the chevron scale by
    // it.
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
    // The list is queued instead of drawn here, so it can land over elements drawn later. The
    // context is copied because the call outlives this one, and DrawList tests mOpen again when it
    // runs.
    if (mOpen && ctx.mOverlay) ctx.mOverlay->push_back([this, ctx]() mutable { DrawList(ctx); });
}

void Dropdown::DrawList(RenderContext& ctx) {
    if (!mOpen || mOptions.empty() || !Object()) return;
    RenderDevice& dev = *ctx.mDevice;
    const Vec2 c = CanvasCenter(), s = CanvasSize();
    const float k = s.y / std::max(1.f, mSize.y);
    float top, rowH;
    bool up;
    int rows;
    ListGeometry(top, rowH, up, rows);
    const float listH = rowH * float(rows);
    Vec2 lc{c.x, top - listH * 0.5f};
    Vec2 sh = ctx.ToFrame(lc + Vec2{0, -8});
    DrawSprite(dev, Sprite::Shape(Shapes::Shadow(26, 14, 80)), sh.x, sh.y, s.x + 28, listH + 28, s.x + 28, listH + 28, 0, Color::White());
    ShapeStyle panel = Shapes::Panel({255, 252, 245, 255}, {250, 240, 226, 255}, 16);
    panel.mOutline = {214, 150, 96, 255};
    panel.mOutlineWidth = 3;
    Vec2 lf = ctx.ToFrame(lc);
    DrawSprite(dev, Sprite::Shape(panel), lf.x, lf.y, s.x, listH, s.x, listH, 0, Color::White());
    // Only whole rows inside the list are drawn; a row half scrolled out is left out until it is in.
    for (size_t i = 0; i < mOptions.size(); ++i) {
        const float y = top - rowH * (float(i) + 0.5f) + mListScroll;
        // The half pixel of slack keeps the first and last rows from dropping out through float
        // rounding.
        if (y > top - rowH * 0.5f + 0.5f || y < top - listH + rowH * 0.5f - 0.5f) continue;
        if (int(i) == mValue) {
            Vec2 hf = ctx.ToFrame({c.x, y});
            DrawSprite(dev, Sprite::Shape(Shapes::Panel({255, 214, 150, 255}, {255, 190, 120, 255}, 12)), hf.x, hf.y, s.x - 12, rowH - 8, s.x - 12,
                       rowH - 8, 0, Color::White());
        }
        DrawCaption(ctx, mOptions[i], c, s, k, y);
    }
    if (listH < rowH * float(mOptions.size())) {
        // A thin bar on the list's far side shows where the shown rows lie among all of them.
        const float all = rowH * float(mOptions.size());
        // The bar's share of the list equals the shown share of the rows: 256 px showing 4 of 10
        // rows gives 102.4 px, never under 24.
        const float barH = std::max(24.f, listH * listH / all);
        // Scroll as a fraction of its range moves the bar through the free length, leaving 4 px
        // clear at both ends.
        const float barY = top - 4 - (listH - 8 - barH) * (mListScroll / std::max(1.f, all - listH)) - barH * 0.5f;
        const float barX = Text::sRightToLeft ? c.x - s.x * 0.5f + 8 : c.x + s.x * 0.5f - 8;
        Vec2 bf = ctx.ToFrame({barX, barY});
        DrawSprite(dev, Sprite::Shape(Shapes::Panel({214, 150, 96, 200}, {214, 150, 96, 200}, 3)), bf.x, bf.y, 6, barH, 6, barH, 0,
                   Color::White());
    }
}
