#include "engine/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

FillGeometry::Rect FillGeometry::Linear(FillMethod method, FillOrigin origin, float amount) {
    const float a = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f;
    switch (method) {
        case FillMethod::Horizontal:
            return origin == FillOrigin::Right ? Rect{1 - a, 0, 1, 1} : Rect{0, 0, a, 1};
        case FillMethod::Vertical:
            return origin == FillOrigin::Top ? Rect{0, 0, 1, a} : Rect{0, 1 - a, 1, 1};
        default:
            return {0, 0, 1, 1};
    }
}

std::vector<float> FillGeometry::Radial(float amount, bool clockwise) {
    std::vector<float> pts;
    const float a = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f;
    if (a <= 0) return pts;
    // Walk the square's border from the top centre; the angle is measured from straight up.
    auto border = [](float turns, float& x, float& y) {
        float ang = turns * 2 * 3.14159265358979f;
        float dx = std::sin(ang), dy = -std::cos(ang);
        float m = std::max(std::fabs(dx), std::fabs(dy));
        x = 0.5f + 0.5f * dx / m;
        y = 0.5f + 0.5f * dy / m;
    };
    pts.push_back(0.5f);
    pts.push_back(0.5f);
    // Corners must be vertices of the fan or the pie would cut across them.
    std::vector<float> stops = {0.f};
    for (float c : {0.125f, 0.375f, 0.625f, 0.875f})
        if (c < a) stops.push_back(c);
    stops.push_back(a);
    for (float t : stops) {
        float x, y;
        border(clockwise ? t : -t, x, y);
        pts.push_back(x);
        pts.push_back(y);
    }
    return pts;
}
