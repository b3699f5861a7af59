// A body that moves its object along one axis under force, with drag and a speed cap: the scrolling
// level map.
//
//   auto* body = map->AddComponent<Body1D>();
//   body->mMass = 1; body->mDrag = 2; body->mMaxSpeed = 40;
//   body->AddForce(-dir * interval * 5000);   // applied at the next physics step
//   body->Stop();
//
// The engine steps all bodies once per frame after the OnFrame hooks, on game time:
//   v += F / m * dt;  v *= 1 / (1 + drag * dt);  |v| <= max speed;  position += v * dt.
#pragma once

#include <limits>

#include "engine/Component.h"

class Body1D : public Component {
public:
    enum class Axis { X, Y };

    Body1D();
    ~Body1D() override;

    Axis mAxis = Axis::X;
    float mMass = 1.0f;
    float mDrag = 0.0f;
    float mMaxSpeed = std::numeric_limits<float>::infinity();
    float mVelocity = 0.0f;
    bool mSimulated = true;

    void AddForce(float force) { mForce += force; }
    void Stop() { mVelocity = 0; mForce = 0; }
    float Velocity() const { return mVelocity; }
    void SetVelocity(float v) { mVelocity = v; }
    float PendingForce() const { return mForce; }

    // One physics step; called by the engine.
    void Integrate(float dt);

private:
    float mForce = 0.0f;
};
