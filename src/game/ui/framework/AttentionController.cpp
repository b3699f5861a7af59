/*
 * Staggers an animation by switching its player off on show and on again after a random real-time
 * wait.
 */
#include "game/ui/framework/AttentionController.h"

#include "engine/Random.h"

void AttentionController::OnShown() {
    if (mAnimator) mAnimator->SetEnabled(false);
    StartSequence(FStartAnimation());
}

Sequence AttentionController::FStartAnimation() {
    co_await WaitRealtime(Random::Range(kMinDelay, kMaxDelay));
    if (mAnimator) mAnimator->SetEnabled(true);
}
