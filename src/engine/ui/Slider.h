#pragma once
#include "engine/Event.h"
#include "engine/ui/UIElement.h"

/// A horizontal value slider: press or drag anywhere on it to set the value. The value always lies
/// within [mMin, mMax] (whole numbers when `mWholeNumbers`); setting it outside clamps.
class Slider : public UIElement {
public:
    Slider() { mRaycastTarget = true; mSize = {400, 56}; }

    float mMin = 0;
    float mMax = 1;
    bool mWholeNumbers = false;
    bool mInteractable = true;
    Event<float> mOnValueChanged;
    Color mFillTop{255, 170, 60, 255};
    Color mFillBottom{240, 110, 40, 255};

    float Value() const { return mValue; }
    /// Clamps, rounds for whole numbers, and raises mOnValueChanged when the value changed (and notify).
    void SetValue(float v, bool notify = true);
    /// 0..1 along the track.
    float NormalizedValue() const;
    void SetNormalizedValue(float t, bool notify = true);

    void OnPointerDown(Vec2 p) override;
    void OnPointerDrag(Vec2 p) override;
    void OnPointerUp(Vec2 p, bool over) override { mDragging = false; }
    void OnPointerCancel() override { mDragging = false; }
    void Draw(RenderContext& ctx) override;

private:
    void SetFromPointer(Vec2 p);
    float mValue = 0;
    bool mDragging = false;
};
