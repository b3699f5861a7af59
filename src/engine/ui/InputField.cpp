/*
 * Runs a one-line text entry: focus, caret, selection, filtered editing and drawing. The text is
 * stored as UTF-8, but the caret and the selection anchor are code point indices, so each edit
 * decodes the text, changes the code points and encodes them again. One shared reference names the
 * focused field, and taking focus ends the edit of the field that had it. Typing and deleting
 * first go through EraseSelection, and change events are raised after the new text is stored.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Utf8.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace {
Ref<InputField>& FocusRef() {
    static Ref<InputField> f;
    return f;
}
}  // namespace

InputField* InputField::Focused() {
    InputField* f = FocusRef().Get();
    // The reference alone is not enough: a field that is disabled or inactive does not count as
    // having the keyboard.
    return f && f->mFocused && f->IsActiveAndEnabled() ? f : nullptr;
}

int InputField::Length() const { return int(Utf8::Decode(mText).size()); }

bool InputField::Accepts(char32_t c) const {
    // U+FFFD is the Unicode replacement character; it is refused in every content type, as control
    // characters are.
    if (c < 0x20 || c == 0x7F || c == 0xFFFD) return false;  // control characters never go into a field
    switch (mContentType) {
        case ContentType::IntegerNumber: return c >= '0' && c <= '9';
        case ContentType::Alphanumeric: return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        default: return true;
    }
}

void InputField::SetText(const std::string& text, bool notify) {
    std::vector<char32_t> in = Utf8::Decode(text), out;
    for (char32_t c : in) {
        // The limit counts accepted characters only: with a limit of 3 in an integer field,
        // "a12b34" becomes "123".
        if (mCharacterLimit > 0 && int(out.size()) >= mCharacterLimit) break;
        if (Accepts(c)) out.push_back(c);
    }
    std::string next = Utf8::Encode(out);
    // The caret and selection are reset before the equality test, so setting the same text still
    // moves the caret to the end, but raises no event.
    mCaret = int(out.size());
    mAnchor = -1;
    if (next == mText) return;
    mText = std::move(next);
    if (notify) mOnValueChanged.Invoke(mText);
}

void InputField::Focus() {
    if (!mInteractable) return;
    // The other field's mOnEndEdit is raised before this one takes focus. Focusing a field that is
    // already focused just puts the caret at the end and drops the selection.
    if (InputField* other = Focused(); other && other != this) other->Unfocus();
    mFocused = true;
    mBlink = 0;
    mCaret = Length();
    mAnchor = -1;
    FocusRef() = this;
}

void InputField::Unfocus() {
    if (!mFocused) return;
    // Cleared before the event is raised, so a handler that calls Unfocus again returns at the
    // check above and the edit ends once.
    mFocused = false;
    mAnchor = -1;
    if (FocusRef().Get() == this) FocusRef().Reset();
    mOnEndEdit.Invoke(mText);
}

void InputField::Insert(const std::string& utf8) {
    if (!mFocused || !mInteractable) return;
    std::vector<char32_t> cps = Utf8::Decode(mText);
    // The caret is used as an insert position below, and an iterator past the end would be
    // undefined behaviour.
    mCaret = std::clamp(mCaret, 0, int(cps.size()));
    // Typing over a selection replaces it, even when nothing typed gets in (a letter a number field refuses).
    bool changed = EraseSelection(cps);
    // The selection is already gone here, so its room counts towards the limit: with a limit of 5
    // and "ell" selected in "hello", inserting "xyzw" gives "hxyzo" with the caret at 4.
    for (char32_t c : Utf8::Decode(utf8)) {
        if (mCharacterLimit > 0 && int(cps.size()) >= mCharacterLimit) break;
        if (!Accepts(c)) continue;
        cps.insert(cps.begin() + mCaret, c);
        ++mCaret;
        changed = true;
    }
    if (!changed) return;
    mText = Utf8::Encode(cps);
    mBlink = 0;
    mOnValueChanged.Invoke(mText);
}

// Works on the caller's decoded copy; the caller must encode it back into mText and raise the
// event when this returns true.
bool InputField::EraseSelection(std::vector<char32_t>& cps) {
    if (!HasSelection()) {
        mAnchor = -1;
        return false;
    }
    const int n = int(cps.size());
    // Both ends must be read before mAnchor is reset, because without an anchor they both collapse
    // to the caret.
    const int from = std::clamp(SelectionStart(), 0, n), to = std::clamp(SelectionEnd(), 0, n);
    mAnchor = -1;
    cps.erase(cps.begin() + from, cps.begin() + to);
    mCaret = from;
    return from != to;
}

void InputField::SelectAll() {
    if (!mFocused) return;
    // In an empty field the anchor and caret are both 0, which HasSelection reports as no
    // selection.
    mAnchor = 0;
    mCaret = Length();
    mBlink = 0;
}

void InputField::Home() {
    mAnchor = -1;
    mCaret = 0;
}

void InputField::End() {
    mAnchor = -1;
    mCaret = Length();
}

void InputField::Backspace() {
    if (!mFocused) return;
    std::vector<char32_t> cps = Utf8::Decode(mText);
    if (EraseSelection(cps)) {
        mText = Utf8::Encode(cps);
        mBlink = 0;
        mOnValueChanged.Invoke(mText);
        return;
    }
    mCaret = std::min(mCaret, int(cps.size()));
    // At the start of the text there is nothing to remove, and no event is raised.
    if (mCaret <= 0) return;
    cps.erase(cps.begin() + (mCaret - 1));
    --mCaret;
    mText = Utf8::Encode(cps);
    mBlink = 0;
    mOnValueChanged.Invoke(mText);
}

void InputField::DeleteForward() {
    if (!mFocused) return;
    std::vector<char32_t> cps = Utf8::Decode(mText);
    if (EraseSelection(cps)) {
        mText = Utf8::Encode(cps);
        mBlink = 0;
        mOnValueChanged.Invoke(mText);
        return;
    }
    if (mCaret < 0 || mCaret >= int(cps.size())) return;
    // The caret stays where it is while the text closes up behind it: "abc" with the caret at 1
    // becomes "ac".
    cps.erase(cps.begin() + mCaret);
    mText = Utf8::Encode(cps);
    mOnValueChanged.Invoke(mText);
}

void InputField::MoveCaret(int delta) {
    // With a selection, an arrow lands at its end on that side, as text fields do.
    if (HasSelection() && delta != 0) {
        // In "abcd" with anchor 1 and caret 3, a step left lands at 1 and a step right at 3; the
        // step itself is not added.
        mCaret = delta < 0 ? SelectionStart() : SelectionEnd();
        mAnchor = -1;
        mBlink = 0;
        return;
    }
    mAnchor = -1;
    mCaret = std::clamp(mCaret + delta, 0, Length());
    mBlink = 0;
}

void InputField::OnPointerUp(Vec2 p, bool over) {
    // Focus needs a press that began here and was not cancelled, a release over the field, and a
    // field that is still interactable.
    bool tap = mPressed && over && mInteractable;
    mPressed = false;
    if (tap) Focus();
}

void InputField::OnFrame(float) { mBlink += Time::UnscaledDeltaTime(); }

void InputField::Draw(RenderContext& ctx) {
    if (!Object()) return;
    RenderDevice& dev = *ctx.mDevice;
    const Vec2 c = CanvasCenter(), s = CanvasSize();
    // Scale of the drawn field against its own size, taken from the height; it scales the type,
    // the shadow margin and the text inset.
    const float k = s.y / std::max(1.f, mSize.y);
    Vec2 sh = ctx.ToFrame(c + Vec2{0, -5});
    DrawSprite(dev, Sprite::Shape(Shapes::Shadow(22, 10, 55)), sh.x, sh.y, s.x + 20 * k, s.y + 20 * k, mSize.x + 20, mSize.y + 20, 0, Color::White());
    ShapeStyle field = Shapes::Panel({255, 255, 255, 255}, {250, 244, 236, 255}, 18);
    field.mOutline = mFocused ? Rgba8{255, 140, 50, 255} : Rgba8{214, 170, 130, 255};
    field.mOutlineWidth = mFocused ? 5 : 3;
    Vec2 f = ctx.ToFrame(c);
    DrawSprite(dev, Sprite::Shape(field), f.x, f.y, s.x, s.y, mSize.x, mSize.y, 0, mInteractable ? Color::White() : Color{210, 210, 210, 220});
    const float left = c.x - s.x * 0.5f + 22 * k;
    // Clip typing to the field so a long name never paints outside it.
    dev.PushClip(f.x - s.x * 0.5f + 8, f.y - s.y * 0.5f, s.x - 16, s.y);
    // The selection is a band behind its letters, so the player sees what the next key replaces.
    if (mFocused && HasSelection() && !mText.empty()) {
        const std::vector<char32_t> cps = Utf8::Decode(mText);
        // Finds the canvas x of a character boundary by measuring the text before it: for "b"
        // selected in "abc", the band runs from the width of "a" to the width of "ab".
        auto xAt = [&](int chars) {
            std::vector<char32_t> head(cps.begin(), cps.begin() + std::clamp(chars, 0, int(cps.size())));
            return left + Text::MeasureString(ctx, Utf8::Encode(head), mFontSize) * k;
        };
        const float x0 = xAt(SelectionStart()), x1 = xAt(SelectionEnd());
        Vec2 a = ctx.ToFrame({x0, c.y});
        Vec2 b = ctx.ToFrame({x1, c.y});
        dev.FillRect(std::min(a.x, b.x), a.y - mFontSize * 0.6f * k, std::abs(b.x - a.x), mFontSize * 1.2f * k,
                     {255, 200, 140, 255});
    }
    if (mText.empty()) {
        Text::DrawString(ctx, mPlaceholder, mFontSize, {185, 160, 140, 255}, {left, c.y}, TextAlign::Left, k);
    } else {
        Text::DrawString(ctx, mText, mFontSize, {90, 50, 25, 255}, {left, c.y}, TextAlign::Left, k);
    }
    // The caret shows for the first 0.6 of each blink unit, so the edits that reset mBlink to 0
    // make it visible at once.
    if (mFocused && std::fmod(mBlink, 1.f) < 0.6f) {
        std::vector<char32_t> cps = Utf8::Decode(mText);
        cps.resize(size_t(std::clamp(mCaret, 0, int(cps.size()))));
        float x = left + Text::MeasureString(ctx, Utf8::Encode(cps), mFontSize) * k + 2;
        Vec2 cf = ctx.ToFrame({x, c.y});
        dev.FillRect(cf.x - 1.5f, cf.y - mFontSize * 0.55f * k, 3, mFontSize * 1.1f * k, {255, 120, 40, 255});
    }
    // Matches PushClip above; a return added between the two would leave the clip in force for
    // later drawing.
    dev.PopClip();
}
