// Tweens: animated moves, scales and values, owned by their target object.
//
//   Tween::Move(obj, {2, 0}, 0.3f).Ease(Ease::OutBack).Delay(0.1f).OnComplete([] { ... });
//   Tween::Scale(obj, {1.2f, 1.2f}, 0.15f).Loops(2, LoopType::Yoyo);
//   Tween::Value(0, 1, 0.5f, [img](float v) { img->mFillAmount = v; }).Link(img->Object());
//   Tween::Kill(obj);                     // stops every tween of obj, no completion calls
//
// The start value is taken when the tween starts (after its delay). A tween advances from the frame
// after it was made; game tweens run on game time (frozen at time scale 0), Realtime(true) ones on
// real time. Loops(n): n runs in all (-1 forever); Yoyo runs every other one backwards. OnComplete is
// called once, after the last run. A tween dies with its target (or Link) object, without completing:
// link a value tween to the object its setter writes to, or the setter may outlive what it touches.
// Tweens keep running while their object is hidden.
#pragma once

#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/Math.h"

class SceneObject;
struct TweenData;

enum class LoopType { Restart, Yoyo };

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenData> d) : mData(std::move(d)) {}

    TweenHandle& Delay(float seconds);
    TweenHandle& Ease(::Ease ease);
    TweenHandle& Loops(int count, LoopType type = LoopType::Restart);
    TweenHandle& Realtime(bool realtime = true);
    TweenHandle& OnComplete(std::function<void()> fn);
    // Called after every update with the eased fraction (0..1, may overshoot).
    TweenHandle& OnUpdate(std::function<void(float)> fn);
    // Ties the tween's life to an object besides its target (for value tweens).
    TweenHandle& Link(SceneObject* owner);

    // Stops the tween; with complete, jumps to the end value and calls OnComplete first.
    void Kill(bool complete = false);
    // Not killed and not finished.
    bool IsActive() const;
    bool IsComplete() const;
    // Fraction of the current run (0..1, before easing).
    float Progress() const;

private:
    std::shared_ptr<TweenData> mData;
};

class Tween {
public:
    static TweenHandle Move(SceneObject* obj, Vec2 worldTo, float duration);
    static TweenHandle LocalMove(SceneObject* obj, Vec2 localTo, float duration);
    static TweenHandle Scale(SceneObject* obj, Vec2 to, float duration);
    static TweenHandle Scale(SceneObject* obj, float to, float duration) { return Scale(obj, Vec2{to, to}, duration); }
    // Local rotation, degrees.
    static TweenHandle Rotate(SceneObject* obj, float toDegrees, float duration);
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter);
    // Calls fn after delay seconds (a tween that only completes).
    static TweenHandle DelayedCall(float delay, std::function<void()> fn);

    // Kills every tween targeting or linked to obj; with complete they jump to their ends first.
    // Returns how many were killed.
    static int Kill(SceneObject* obj, bool complete = false);
    static bool IsTweening(SceneObject* obj);
    static int ActiveCount();
};
