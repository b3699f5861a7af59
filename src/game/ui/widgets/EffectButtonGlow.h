// A shine that sweeps across a button every 1.5 to 2 s while the button is shown.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

class EffectButtonGlow : public Component {
public:
    static constexpr float kSweepTime = 0.5f;

    void OnShown() override;
    void OnHidden() override;

    Vec2 mPosStart;
    Vec2 mPosEnd;

private:
    Sequence Sweep();
};
