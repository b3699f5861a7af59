// A number that counts on screen: the Text of this object runs linearly from start to target, each
// value followed by the tag ("/120" makes a progress counter read 35/120).
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Tween.h"

class Text;

class EffectTextCount : public Component {
public:
    void OnCreate() override;

    void ShowEffectInt(int mStartValue, int mTargetValue, float mTime, const std::string& tag = "");
    void ShowEffectFloat(float mStartValue, float mTargetValue, float mTime, const std::string& tag = "");

    Text* mText = nullptr;
    std::string mTag;

private:
    void Run(float from, float to, float time, bool whole);
    void Show(float value, bool whole);
    TweenHandle mTween;
};
