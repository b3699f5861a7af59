/*
 * Both public calls store the tag and pass their numbers as floats to Run, which writes the start
 * value, then tweens; Show formats every step. The tag is shared state, so it is set before Run
 * writes the first value.
 */
#include "game/ui/widgets/EffectTextCount.h"

#include <cmath>
#include <cstdio>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

void EffectTextCount::OnCreate() {
    if (!mText) mText = GetComponent<Text>();
}

void EffectTextCount::ShowEffectInt(int mStartValue, int mTargetValue, float mTime, const std::string& tag) {
    mTag = tag;
    Run(static_cast<float>(mStartValue), static_cast<float>(mTargetValue), mTime, true);
}

void EffectTextCount::ShowEffectFloat(float mStartValue, float mTargetValue, float mTime, const std::string& tag) {
    mTag = tag;
    Run(mStartValue, mTargetValue, mTime, false);
}

void EffectTextCount::Show(float value, bool whole) {
    if (!mText) mText = GetComponent<Text>();
    if (!mText) return;
    // Large enough for the longest finite float at two decimals: sign, 39 digits, point, two
    // decimals and the terminator make 44.
    char buf[48];
    // Whole counts are rounded to the nearest number, so 34.6 shows as 35.
    if (whole) std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::lround(value)));
    else std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    mText->mText = buf + mTag;
}

void EffectTextCount::Run(float from, float to, float time, bool whole) {
    // A new count replaces the one still running, so quick serves never fight over the text.
    mTween.Kill();
    Show(from, whole);
    if (time <= 0) {
        Show(to, whole);
        return;
    }
    mTween = Tween::Value(from, to, time, [this, whole](float v) { Show(v, whole); })
                 .Link(Object())
                 .OnComplete([this, to, whole] { Show(to, whole); });
}
