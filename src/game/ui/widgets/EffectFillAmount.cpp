/*
 * Each ShowFill replaces the tween still running, so two fills never write to the image at once.
 */
#include "game/ui/widgets/EffectFillAmount.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

void EffectFillAmount::OnCreate() {
    if (!mImage) mImage = GetComponent<Image>();
}

void EffectFillAmount::ShowFill(float mStartValue, float mTargetValue, float mTime) {
    if (!mImage) return;
    mTween.Kill();
    mImage->mFillAmount = mStartValue;
    // Without a positive duration there is nothing to animate, so the bar goes straight to its
    // target.
    if (mTime <= 0) {
        mImage->mFillAmount = mTargetValue;
        return;
    }
    Image* img = mImage;
    mTween = Tween::Value(mStartValue, mTargetValue, mTime, [img](float v) { img->mFillAmount = v; })
                 .Link(mImage->Object())
                 .OnComplete([img, mTargetValue] { img->mFillAmount = mTargetValue; });
}
