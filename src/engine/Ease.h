// Easing curves for tweens: EaseValue(Ease::OutBack, t) maps progress t (0..1) to the eased
// fraction. Every curve gives 0 at t = 0 and 1 at t = 1; OutBack overshoots past 1 on the way,
// InBack dips below 0.
#pragma once

enum class Ease {
    Linear,
    OutBack,
    InBack,
    OutExpo,
    InExpo,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutSine,
};

float EaseValue(Ease ease, float t);
