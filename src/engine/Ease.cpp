/*
 * Turns tween progress into an eased fraction with one formula per curve, after pinning everything
 * at or beyond the two ends.
 */
#include "engine/Ease.h"

#include <cmath>

#include "engine/Math.h"

float EaseValue(Ease ease, float t) {
    // Exact end points for every curve: tween ends must land on their targets.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
        // Near t = 1 this reaches only about 0.999, so the exact 1 comes from the check above.
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        // The halves meet at t = 0.5, where the second gives -1 + 3 * 0.5 = 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    }
    return t;
}
