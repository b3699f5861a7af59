/*
 * Samples the curve set by the four control points' current positions into a list of dots for
 * drawing.
 */
#include "game/level/stations/BezierRoute.h"

#include "engine/SceneObject.h"
#include "game/level/stations/BezierFollow.h"

std::vector<Vec2> BezierRoute::FGizmoPoints() {
    std::vector<Vec2> points;
    for (SceneObject* p : mControlPoints)
        if (!p) return points;
    const Vec2 p0 = mControlPoints[0]->Position(), p1 = mControlPoints[1]->Position(),
               p2 = mControlPoints[2]->Position(), p3 = mControlPoints[3]->Position();
    // Integer steps so 1.0 itself is included despite float drift.
    for (int i = 0; i <= 20; ++i) {
        // Steps 0 to 20 give 21 points; i = 5 samples the curve at 0.25.
        mGizmosPosition = BezierFollow::FPointOnCurve(p0, p1, p2, p3, i * kGizmoStep);
        points.push_back(mGizmosPosition);
    }
    return points;
}
