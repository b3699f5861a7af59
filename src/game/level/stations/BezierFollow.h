// Moves its object along cubic Bezier routes: the pay icons to the HUD, the HUD's power-up effects and
// the power-up pick-up on the level map.
//
// Each route is an object whose first four children are the control points p0..p3, read (as world
// positions) when the route starts, so moving them mid-flight does not bend a running route.
//
//   follow->mRoutes = {route};
//   follow->FCallStart(1.0f);    // the whole route takes 1 / speed seconds
//
// Routes chain in a quirky but long-standing way: after route k ends the next one starts only while
// k + 1 < routes - 1. One route is followed once; with two only the first is followed; with three the
// first two. Authored paths are built around this, so it is kept.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class SceneObject;

class BezierFollow : public Component {
public:
    std::vector<SceneObject*> mRoutes;
    float mSpeedModifier = 1.0f;
    int mRouteToGo = 0;
    float mTParam = 0.0f;
    Vec2 mObjectPosition;
    bool mCoroutineAllowed = false;

    void FCallStart(float speedModifier);
    void OnFrame(float dt) override;

    // Following a route now (as opposed to idle or waiting a frame for the next one).
    bool FIsFollowing() const { return mFollowing; }

    static Vec2 FPointOnCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

private:
    Sequence FGoByTheRoute(int routeNumber);
    bool mFollowing = false;
};
