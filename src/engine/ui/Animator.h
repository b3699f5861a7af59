#pragma once
#include <map>
#include <vector>
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Tween.h"

/// The authored motions an animator state can play on its object.
enum class AnimPreset {
    None,    // holds still at the rest pose
    Pulse,   // breathes: scale up by mAmount and back, forever
    Bounce,  // hops: up by mAmount (local units) and back, forever
    Wobble,  // rocks: rotates ±mAmount degrees, forever
    Float,   // drifts up and down by mAmount, slowly, forever
    PopIn,   // grows from nothing to the rest scale once, overshooting a little
    Shake,   // a quick rotation shake of mAmount degrees, then rest
    Spin,    // turns full circles, forever
};

struct AnimatorState {
    AnimPreset mPreset = AnimPreset::None;
    float mAmount = 0.1f;    // scale fraction, distance or degrees, by preset
    float mDuration = 0.5f;  // seconds of one swing
    ::Ease mEase = ::Ease::InOutSine;
};

/// Plays a motion chosen by an integer state, as authored per object (a customer's idle, happy and
/// angry moves; a station's ready pulse). Setting a new state returns the object to its rest pose
/// and starts that state's motion; setting the state it already has changes nothing.
class Animator : public Component {
public:
    std::map<int, AnimatorState> mStates;
    /// Runs on real time, so a paused game still animates its menus.
    bool mRealtime = false;

    int State() const { return mState; }
    void SetState(int state);
    /// The rest pose the motions play around (taken when the first state is set).
    void SetRestPose(Vec2 localPosition, Vec2 localScale, float localRotation);
    bool IsPlaying() const;

    void OnShown() override;
    void OnHidden() override;

private:
    void Start();
    void StopTweens();
    void RestorePose();
    int mState = 0;
    bool mHasRest = false;
    Vec2 mRestPos, mRestScale{1, 1};
    float mRestRot = 0;
    std::vector<TweenHandle> mTweens;
};
