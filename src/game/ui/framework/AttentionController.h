// Delays an attention-drawing animation by a random 0.1..0.5 s (real time) each time its object is
// shown, so several such objects shown together do not pulse in step. mAnimator is the object's own
// animation player; it is switched off while the delay runs.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class AttentionController : public Component {
public:
    static constexpr float kMinDelay = 0.1f;
    static constexpr float kMaxDelay = 0.5f;

    Component* mAnimator = nullptr;

    void OnShown() override;

private:
    Sequence FStartAnimation();
};
