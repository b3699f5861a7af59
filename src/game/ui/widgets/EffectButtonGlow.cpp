/*
 * Loops a rest at mPosStart, a linear slide to mPosEnd and a jump back; with the 0.5 s slide,
 * sweeps begin 2 to 2.5 s apart.
 */
#include "game/ui/widgets/EffectButtonGlow.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

void EffectButtonGlow::OnShown() { StartSequence(Sweep()); }

void EffectButtonGlow::OnHidden() {
    Tween::Kill(Object());
    // Hiding can interrupt a slide, so the shine is put back at its start.
    Object()->SetLocalPosition(mPosStart);
}

Sequence EffectButtonGlow::Sweep() {
    while (true) {
        float pause = Random::Range(1.5f, 2.0f);
        Object()->SetLocalPosition(mPosStart);
        co_await Wait(pause);
        Tween::LocalMove(Object(), mPosEnd, kSweepTime).Ease(Ease::Linear);
        co_await Wait(kSweepTime);
        Tween::Kill(Object());
    }
}
