/*
 * Plays one looping or one-shot tween per integer state, with motions measured from a stored rest
 * pose. SetState records the state, stops the running tweens, puts the rest pose back and calls
 * Start, which picks the tween from the state's preset. Hiding stops the motion and restores the
 * pose, and showing starts the stored state again.
 */
#include "engine/ui/Animator.h"

#include "engine/SceneObject.h"

void Animator::SetRestPose(Vec2 p, Vec2 s, float r) {
    mRestPos = p;
    mRestScale = s;
    mRestRot = r;
    mHasRest = true;
}

bool Animator::IsPlaying() const {
    for (const TweenHandle& t : mTweens)
        if (t.IsActive()) return true;
    return false;
}

void Animator::StopTweens() {
    for (TweenHandle& t : mTweens) t.Kill();
    mTweens.clear();
}

void Animator::RestorePose() {
    SceneObject* o = Object();
    if (!o || !mHasRest) return;
    o->SetLocalPosition(mRestPos);
    o->SetLocalScale(mRestScale);
    o->SetLocalRotation(mRestRot);
}

void Animator::SetState(int state) {
    SceneObject* o = Object();
    if (!o) return;
    // The pose must be captured before any tween moves the object, or a mid-motion pose would
    // become the rest pose. A pose given earlier through SetRestPose is kept.
    if (!mHasRest) SetRestPose(o->LocalPosition(), o->LocalScale(), o->LocalRotation());
    // The same state is skipped only while its tween is active, so setting a finished PopIn again
    // replays it.
    if (state == mState && IsPlaying()) return;
    // Stored before Start, which does nothing on an inactive object; OnShown then plays this state
    // later.
    mState = state;
    StopTweens();
    RestorePose();
    Start();
}

void Animator::OnShown() {
    if (mHasRest) Start();
}

void Animator::OnHidden() {
    StopTweens();
    RestorePose();
}

void Animator::Start() {
    SceneObject* o = Object();
    auto it = mStates.find(mState);
    if (!o || it == mStates.end() || !o->ActiveInHierarchy()) return;
    const AnimatorState& s = it->second;
    const float d = s.mDuration > 0 ? s.mDuration : 0.5f;
    TweenHandle h;
    switch (s.mPreset) {
        case AnimPreset::None:
            return;
        case AnimPreset::Pulse:
            h = Tween::Scale(o, mRestScale * (1 + s.mAmount), d).Ease(s.mEase).Loops(-1, LoopType::Yoyo);
            break;
        case AnimPreset::Bounce:
            h = Tween::LocalMove(o, mRestPos + Vec2{0, s.mAmount}, d).Ease(Ease::OutQuad).Loops(-1, LoopType::Yoyo);
            break;
        case AnimPreset::Float:
            h = Tween::LocalMove(o, mRestPos + Vec2{0, s.mAmount}, d).Ease(Ease::InOutSine).Loops(-1, LoopType::Yoyo);
            break;
        case AnimPreset::Wobble:
            // Starting at one extreme makes the swing symmetric: rest 0 and amount 10 rock between
            // -10 and 10.
            o->SetLocalRotation(mRestRot - s.mAmount);
            h = Tween::Rotate(o, mRestRot + s.mAmount, d).Ease(Ease::InOutSine).Loops(-1, LoopType::Yoyo);
            break;
        case AnimPreset::PopIn:
            o->SetLocalScale(Vec2{0.01f, 0.01f});
            h = Tween::Scale(o, mRestScale, d).Ease(Ease::OutBack);
            break;
        case AnimPreset::Shake:
            // Six yoyo legs share the duration, so 0.6 s gives 0.1 s each, and the even count ends
            // back at rest.
            h = Tween::Rotate(o, mRestRot + s.mAmount, d / 6).Loops(6, LoopType::Yoyo).OnComplete([this] { RestorePose(); });
            break;
        case AnimPreset::Spin:
            h = Tween::Rotate(o, mRestRot - 360.f, d).Ease(Ease::Linear).Loops(-1, LoopType::Restart);
            break;
    }
    h.Realtime(mRealtime);
    mTweens.push_back(h);
}
