// The HUD icon of one timed power-up in play. When play starts its activation effect flies in from
// the middle of the screen and lands on the icon; a power-up with a duration then shows a ring that
// runs down, and when it is empty the power-up stops working and the icon fades.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class Image;
class BezierFollow;

class ItemPowerController : public Component {
public:
    static constexpr float kSpentAlpha = 180.0f;

    void FCallStart(int id);
    void FShowPower();
    void OnFrame(float dt) override;
    void OnHidden() override;

    Ref<SceneObject> mIconPower;
    Ref<SceneObject> mPowerActive;
    Ref<SceneObject> mPointBezier;
    // Route of the activation effect: four control points; the last is moved to mPointBezier.
    Ref<SceneObject> mRoute;
    Ref<SceneObject> mTimer;
    Image* mFillTimer = nullptr;
    float mSpeedPowerActive = 1.0f;
    int mId = 0;
    bool mShowCountdown = false;
    float mTotalTime = 0;
    float mTimerCountdown = 0;

private:
    void Tint(float alpha);
    Sequence Land();
};
