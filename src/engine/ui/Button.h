#pragma once
#include "engine/Event.h"
#include "engine/ui/UIElement.h"

/// A pressable element. A click happens when the pointer goes down and comes back up over the button
/// while it is interactable; sliding off before letting go, a scroll view taking the drag, or the
/// button turning non-interactable in between all cancel it. While held, the button and everything
/// below it squeeze a little and darken; a non-interactable button is shown greyed.
class Button : public UIElement {
public:
    Button() { mRaycastTarget = true; }

    bool mInteractable = true;
    Event<> mOnClick;
    float mPressedScale = 0.93f;
    Color mPressedTint{215, 205, 195, 255};
    Color mDisabledTint{170, 170, 170, 200};

    /// Raised for every click of every button (after its own handlers): the hook for the click sound.
    static Event<Button&>& AnyClick();

    bool IsPressed() const { return mPressed; }
    bool IsPressedLook() const { return mPressed && mOver && mInteractable; }
    /// Clicks as if tapped (tests, the autoplayer, keyboard shortcuts); ignored when not interactable.
    void Click();

    void OnPointerDown(Vec2 p) override;
    void OnPointerDrag(Vec2 p) override;
    void OnPointerUp(Vec2 p, bool over) override;
    void OnPointerCancel() override;
    void OnHidden() override;

private:
    bool mPressed = false;
    bool mOver = false;
};
