// Tap feedback shared by every station: a press swells the station a little and clicks, the release
// (or dragging off) lets it settle back. The variants add what the tap does: OnClickRaw (raw-item
// stations), OnClickCooking (cookers) and OnClickServe (plates).
//
// mItem is the object that swells and whose station component a variant uses; it defaults to this
// component's own object. Its resting scale is taken on the first frame.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

class SceneObject;

class OnClickController : public Component {
public:
    static constexpr float kPressScale = 1.08f;
    static constexpr float kPressTime = 0.1f;
    static constexpr float kReleaseTime = 0.15f;
    static constexpr float kReleaseDelay = 0.1f;

    SceneObject* mItem = nullptr;
    Vec2 mScale{1.0f, 1.0f};

    void OnFirstFrame() override { FFirstFrame(); }
    void OnPress() override { FPress(); }
    void OnRelease() override { FRelease(); }
    void OnDragOff() override { FDragOff(); }

protected:
    virtual void FFirstFrame();
    // Only while play runs: the swell and the click.
    virtual void FPress();
    virtual void FRelease();
    virtual void FDragOff();

    SceneObject* FItem() const;

private:
    void FSettle();
    bool mScaleTaken = false;
};
