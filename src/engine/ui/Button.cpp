/*
 * Turns a press and release over the button into a click, raising the button's own event before
 * the shared one.
 */
#include "engine/ui/Button.h"

Event<Button&>& Button::AnyClick() {
    static Event<Button&> e;
    return e;
}

void Button::Click() {
    if (!mInteractable || !IsActiveAndEnabled()) return;
    mOnClick.Invoke();
    AnyClick().Invoke(*this);
}

void Button::OnPointerDown(Vec2 p) {
    if (!mInteractable) return;
    mPressed = true;
    mOver = true;
}

void Button::OnPointerDrag(Vec2 p) {
    if (mPressed) mOver = ContainsCanvasPoint(p);
}

void Button::OnPointerUp(Vec2 p, bool over) {
    // Decided before the flags are cleared, so click handlers already see the button as released.
    bool click = mPressed && over && mInteractable;
    mPressed = false;
    mOver = false;
    if (click) Click();
}

void Button::OnPointerCancel() {
    mPressed = false;
    mOver = false;
}

void Button::OnHidden() { OnPointerCancel(); }
