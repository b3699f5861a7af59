#pragma once
#include <string>
#include <vector>
#include "engine/Event.h"
#include "engine/ui/UIElement.h"

/// A drop-down choice: a tap opens the list of options over everything else; a tap on an option
/// selects it and closes the list, a tap anywhere else just closes it. Only one list is open at a time.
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
    /// A pointer press while this list is open: selects an option or closes. Always consumes it.
    void PressWhileOpen(Vec2 canvas);

    void OnPointerDown(Vec2 p) override { mPressed = mInteractable; }
    void OnPointerUp(Vec2 p, bool over) override;
    void OnPointerCancel() override { mPressed = false; }
    void OnHidden() override { Hide(); }
    void Draw(RenderContext& ctx) override;

private:
    /// Top edge of the list and the row height, in canvas pixels; the list opens upwards when there is
    /// no room below.
    void ListGeometry(float& top, float& rowH, bool& upwards) const;
    void DrawList(RenderContext& ctx);
    void DrawCaption(RenderContext& ctx, const std::string& text, Vec2 c, Vec2 s, float k, float y) const;
    int mValue = 0;
    bool mOpen = false;
    bool mPressed = false;
};
