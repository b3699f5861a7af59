#pragma once
#include <vector>

/// How an image is cut by its fill amount (progress bars, timers, cooldown dials).
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// Where the fill starts: Horizontal Left/Right, Vertical Bottom/Top, Radial from the top going
/// clockwise (or counter-clockwise when `mClockwise` is false).
enum class FillOrigin { Left, Right, Bottom, Top };

/// The visible part of a filled image inside its rectangle, in unit coordinates of that rectangle:
/// x right 0..1, y down 0..1 (the frame's convention), with u, v the matching texture coordinates.
struct FillGeometry {
    /// Horizontal and vertical fills: the visible sub-rectangle [x0, x1] x [y0, y1].
    struct Rect {
        float x0, y0, x1, y1;
    };
    static Rect Linear(FillMethod method, FillOrigin origin, float amount);

    /// Radial fill: a triangle fan (centre first) as x, y pairs; the outline follows the rectangle's
    /// border so a square dial looks like a pie cut of the whole image. Empty when amount <= 0.
    static std::vector<float> Radial(float amount, bool clockwise);
};
