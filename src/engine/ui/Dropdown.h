#pragma once
#include <string>
#include <vector>
#include "engine/Event.h"
#include "engine/ui/UIElement.h"

/// A drop-down choice: a tap opens the list of options over everything else; a tap on an option
/// selects it and closes the list, a tap anywhere else just closes it. Only one list is open at a time.
/// The list always stays on screen: it opens on the side with more room, and when its rows do not fit
/// there it shows as many as do and scrolls (drag or the mouse wheel), opening at the chosen row.
class Dropdown : public UIElement {
public:
    Dropdown() { mRaycastTarget = true; mSize = {360, 64}; }

    std::vector<std::string> mOptions;
    bool mInteractable = true;
    Event<int> mOnValueChanged;
    int mFontSize = 30;

    int Value() const { return mValue; }
    /// Clamps to the options (0 when there are none); raises mOnValueChanged if it changed and `notify`.
    void SetValue(int index, bool notify = true);
    const std::string& SelectedText() const;

    bool IsOpen() const { return mOpen; }
    void Show();
    void Hide();
    /// The open list, if any (the canvas dispatcher gives it the pointer first).
    static Dropdown* OpenList();
    /// Option index under a canvas point in the open list, or -1.
    int OptionAt(Vec2 canvas) const;
    /// A tap (press and release at one point) while this list is open: selects an option or closes.
    void PressWhileOpen(Vec2 canvas);
    /// The pointer while this list is open (the canvas dispatcher routes every press here): a press that
    /// moves drags the rows, one that does not is a tap on the row where it went down.
    void ListPointerDown(Vec2 canvas);
    void ListPointerDrag(Vec2 canvas);
    void ListPointerUp(Vec2 canvas);
    /// The mouse wheel while open: scrolls the rows (positive = up, as for a scroll view).
    void ListWheel(float dy);
    /// Rows shown at once, and the first of them (scrolled lists show a part of their options).
    int VisibleRows() const;
    float ListScroll() const { return mListScroll; }
    /// Canvas box of the open list (centre and size), for layout checks.
    void ListBox(Vec2& centre, Vec2& size) const;

    void OnPointerDown(Vec2 p) override { mPressed = mInteractable; }
    void OnPointerUp(Vec2 p, bool over) override;
    void OnPointerCancel() override { mPressed = false; }
    void OnHidden() override { Hide(); }
    void Draw(RenderContext& ctx) override;

private:
    /// Top edge of the list, the row height and the rows shown, in canvas pixels; the list opens
    /// upwards when there is no room below.
    void ListGeometry(float& top, float& rowH, bool& upwards, int& rows) const;
    float MaxListScroll() const;
    void SetListScroll(float px);
    void DrawList(RenderContext& ctx);
    void DrawCaption(RenderContext& ctx, const std::string& text, Vec2 c, Vec2 s, float k, float y) const;
    int mValue = 0;
    bool mOpen = false;
    bool mPressed = false;
    float mListScroll = 0;     // pixels the rows are moved up inside the list
    bool mListPressed = false;
    bool mListDragging = false;
    Vec2 mListDownAt;
    float mListScrollAtDown = 0;
};
