#pragma once
#include "engine/Event.h"
#include "engine/ui/UIElement.h"

/// An on/off switch: a tap (press and release over it) flips it when interactable. The knob slides
/// over to its side instead of jumping.
class Toggle : public UIElement {
public:
    Toggle() { mRaycastTarget = true; mSize = {120, 64}; }

    bool mInteractable = true;
    Event<bool> mOnValueChanged;
    Color mOnColor{104, 200, 110, 255};
    Color mOffColor{196, 180, 166, 255};

    bool IsOn() const { return mIsOn; }
    /// Sets the state; raises mOnValueChanged only if it changed and `notify`.
    void SetIsOn(bool on, bool notify = true);

    void OnPointerDown(Vec2 p) override { mPressed = mInteractable; }
    void OnPointerUp(Vec2 p, bool over) override;
    void OnPointerCancel() override { mPressed = false; }
    void OnFrame(float dt) override;
    void Draw(RenderContext& ctx) override;

private:
    bool mIsOn = false;
    bool mPressed = false;
    float mKnob = 0;  // 0 = off side, 1 = on side
};
