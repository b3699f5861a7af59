// A bar that fills smoothly: the fill amount of mImage runs linearly from start to target.
#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

class Image;

class EffectFillAmount : public Component {
public:
    void OnCreate() override;
    void ShowFill(float mStartValue, float mTargetValue, float mTime);

    Image* mImage = nullptr;

private:
    TweenHandle mTween;
};
