/*
 * Moves the object along cubic curves, one sequence per route. FCallStart raises a flag, OnFrame
 * turns it into a running sequence, and the sequence raises the flag again when another route may
 * follow.
 */
#include "game/level/stations/BezierFollow.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

Vec2 BezierFollow::FPointOnCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

void BezierFollow::FCallStart(float speedModifier) {
    mRouteToGo = 0;
    mTParam = 0.0f;
    mSpeedModifier = speedModifier;
    mCoroutineAllowed = true;
}

void BezierFollow::OnFrame(float) {
    if (!mCoroutineAllowed) return;
    // An empty route list ends here, and the lowered flag makes later frames return at once.
    if (mRouteToGo < 0 || mRouteToGo >= static_cast<int>(mRoutes.size())) {
        mCoroutineAllowed = false;
        return;
    }
    StartSequence(FGoByTheRoute(mRouteToGo));
}

Sequence BezierFollow::FGoByTheRoute(int routeNumber) {
    // Lowered first, so that OnFrame does not start a second sequence for the same route on later
    // frames.
    mCoroutineAllowed = false;
    SceneObject* route = mRoutes[routeNumber];
    if (!route || route->ChildCount() < 4) {
        Log::Error("Bezier route %d of '%s' needs four control points", routeNumber,
                   Object()->Name().c_str());
        co_return;
    }
    const Vec2 p0 = route->Child(0)->Position();
    const Vec2 p1 = route->Child(1)->Position();
    const Vec2 p2 = route->Child(2)->Position();
    const Vec2 p3 = route->Child(3)->Position();
    mFollowing = true;
    while (mTParam < 1.0f) {
        // At speed 2 and a frame of 0.125 s the parameter grows by 0.25, so the route takes four
        // steps.
        mTParam += Time::DeltaTime() * mSpeedModifier;
        // The last step lands on p3 instead of overshooting it.
        mObjectPosition = FPointOnCurve(p0, p1, p2, p3, std::min(mTParam, 1.0f));
        Object()->SetPosition(mObjectPosition);
        co_await EndOfFrame();
    }
    mFollowing = false;
    mTParam = 0.0f;
    ++mRouteToGo;
    if (mRouteToGo < static_cast<int>(mRoutes.size()) - 1) mCoroutineAllowed = true;
}
