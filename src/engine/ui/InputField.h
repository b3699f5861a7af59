#pragma once
#include <algorithm>
#include <string>
#include <vector>
#include "engine/Event.h"
#include "engine/ui/UIElement.h"

/// A one-line text entry (player name, promo code). A tap focuses it; typed text goes in at the caret;
/// Enter or a tap elsewhere ends the edit. Editing works on whole characters (UTF-8 code points), so
/// Backspace never leaves half a letter behind, and `mCharacterLimit` counts characters, not bytes.
/// Ctrl+A selects the whole text, as in any text field: typing then replaces it, Backspace or Delete
/// clear it, and a caret key drops the selection at that end.
class InputField : public UIElement {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric };

    InputField() { mRaycastTarget = true; mSize = {420, 72}; }

    std::string mPlaceholder = "Enter text...";
    int mCharacterLimit = 0;  // 0 = no limit
    ContentType mContentType = ContentType::Standard;
    bool mInteractable = true;
    int mFontSize = 32;
    Event<const std::string&> mOnValueChanged;
    Event<const std::string&> mOnEndEdit;

    const std::string& TextValue() const { return mText; }
    /// Replaces the text (filtered and cut to the limit); the caret goes to the end.
    void SetText(const std::string& text, bool notify = true);
    /// Caret position in characters from the start.
    int Caret() const { return mCaret; }
    int Length() const;

    bool IsFocused() const { return mFocused; }
    void Focus();
    /// Ends editing; raises mOnEndEdit when it was focused.
    void Unfocus();
    /// The field that has the keyboard, if any.
    static InputField* Focused();

    // Editing, as the keyboard drives it.
    void Insert(const std::string& utf8);
    void Backspace();
    void DeleteForward();
    void MoveCaret(int delta);
    void Home();
    void End();
    void SelectAll();
    /// The selected characters [start, end) from the start of the text; empty when nothing is selected.
    bool HasSelection() const { return mAnchor >= 0 && mAnchor != mCaret; }
    int SelectionStart() const { return HasSelection() ? std::min(mAnchor, mCaret) : mCaret; }
    int SelectionEnd() const { return HasSelection() ? std::max(mAnchor, mCaret) : mCaret; }

    void OnPointerDown(Vec2 p) override { mPressed = mInteractable; }
    void OnPointerUp(Vec2 p, bool over) override;
    void OnPointerCancel() override { mPressed = false; }
    void OnHidden() override { Unfocus(); }
    void OnFrame(float dt) override;
    void Draw(RenderContext& ctx) override;

private:
    bool Accepts(char32_t c) const;
    // Removes the selected characters from cps and leaves the caret where they were; false without a selection.
    bool EraseSelection(std::vector<char32_t>& cps);
    std::string mText;
    int mCaret = 0;
    int mAnchor = -1;  // the other end of the selection, or -1
    bool mFocused = false;
    bool mPressed = false;
    float mBlink = 0;
};
