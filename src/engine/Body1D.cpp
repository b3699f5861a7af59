/*
 * Each body lists itself in the engine state while it exists, and the frame step walks that list
 * to turn gathered force into movement along one axis.
 */
#include "engine/Body1D.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineState.h"

Body1D::Body1D() { EngineState::Get().mBodies.push_back(this); }

Body1D::~Body1D() { std::erase(EngineState::Get().mBodies, this); }

void Body1D::Integrate(float dt) {
    float mass = mMass > 0 ? mMass : 1.0f;
    mVelocity += mForce / mass * dt;
    // Force counts for one step, so a steady push has to be added again every frame.
    mForce = 0;
    if (mDrag > 0) mVelocity *= 1.0f / (1.0f + mDrag * dt);
    if (std::fabs(mVelocity) > mMaxSpeed) mVelocity = std::copysign(mMaxSpeed, mVelocity);
    if (mVelocity == 0 || !Object()) return;
    Vec2 p = Object()->Position();
    if (mAxis == Axis::X)
        p.x += mVelocity * dt;
    else
        p.y += mVelocity * dt;
    Object()->SetPosition(p);
}
