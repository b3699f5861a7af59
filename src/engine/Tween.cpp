/*
 * Stores tweens as shared records in one list and moves them forward with each Update call. A
 * factory adds a record through TweenSystem::Add, and the returned handle edits that same record,
 * so settings chained after creation are in place before the first update. Update takes a record
 * through its delay, Start, repeated Apply and Finish. Killing or finishing sets a flag; the list
 * drops flagged records at the end of Update, while a handle can keep one readable for longer.
 */
#include "engine/Tween.h"

#include <vector>

#include "engine/Time.h"
#include "engine/TweenSystem.h"

namespace {
// Summed float frame times can land a hair short of a delay or duration; this slack keeps such a
// tween from taking one extra frame.
constexpr float kTweenEpsilon = 1e-5f;

std::vector<std::shared_ptr<TweenData>>& Tweens() {
    static std::vector<std::shared_ptr<TweenData>> tweens;
    return tweens;
}

// The two flags tell a tween that never had a target or link from one whose object has died.
// Without them a plain value tween would count as dead.
bool Owned(const TweenData& t) {
    if (t.mHasTarget && !t.mTarget.Alive()) return false;
    if (t.mHasLink && !t.mLink.Alive()) return false;
    return true;
}
}  // namespace

std::shared_ptr<TweenData> TweenSystem::Add(TweenData::Kind kind, SceneObject* target, float duration) {
    auto d = std::make_shared<TweenData>();
    d->mKind = kind;
    if (target) {
        d->mTarget = target;
        d->mHasTarget = true;
    }
    d->mDuration = duration > 0 ? duration : 0;
    // Update skips the record until the frame number passes this one: a tween made during frame 5
    // first moves in frame 6.
    d->mCreatedFrame = Time::FrameCount();
    Tweens().push_back(d);
    return d;
}

void TweenSystem::Start(TweenData& t) {
    t.mStarted = true;
    SceneObject* o = t.mTarget.Get();
    switch (t.mKind) {
        case TweenData::Kind::Move: if (o) t.mFrom2 = o->Position(); break;
        case TweenData::Kind::LocalMove: if (o) t.mFrom2 = o->LocalPosition(); break;
        case TweenData::Kind::Scale: if (o) t.mFrom2 = o->LocalScale(); break;
        case TweenData::Kind::Rotate: if (o) t.mFrom = o->LocalRotation(); break;
        case TweenData::Kind::Value:
        case TweenData::Kind::Call: break;
    }
}

void TweenSystem::Apply(TweenData& t, float runFraction) {
    // Loop indices count from 0, so the odd ones are return trips. The fraction is mirrored before
    // easing: 0.25 into a return trip is eased as 0.75, which retraces the outward curve.
    bool backwards = t.mLoopType == LoopType::Yoyo && (t.mLoopIndex % 2) == 1;
    float k = EaseValue(t.mEase, backwards ? 1.0f - runFraction : runFraction);
    SceneObject* o = t.mTarget.Get();
    switch (t.mKind) {
        case TweenData::Kind::Move: if (o) o->SetPosition(Lerp(t.mFrom2, t.mTo2, k)); break;
        case TweenData::Kind::LocalMove: if (o) o->SetLocalPosition(Lerp(t.mFrom2, t.mTo2, k)); break;
        case TweenData::Kind::Scale: if (o) o->SetLocalScale(Lerp(t.mFrom2, t.mTo2, k)); break;
        case TweenData::Kind::Rotate: if (o) o->SetLocalRotation(Lerp(t.mFrom, t.mTo, k)); break;
        case TweenData::Kind::Value: if (t.mSetter) t.mSetter(Lerp(t.mFrom, t.mTo, k)); break;
        case TweenData::Kind::Call: break;
    }
    if (t.mOnUpdate) t.mOnUpdate(k);
}

void TweenSystem::Finish(TweenData& t) {
    t.mComplete = true;
    if (t.mOnComplete) {
        // Moved out before the call, so the function stays alive while it runs even if it sets a
        // new OnComplete through a handle.
        auto fn = std::move(t.mOnComplete);
        t.mOnComplete = nullptr;
        fn();
    }
}

void TweenSystem::Update(uint64_t frame, float gameDt, float realDt) {
    auto& all = Tweens();
    // The count is fixed up front because callbacks may append tweens, which then wait for a later
    // Update. Indexing also survives the vector reallocating, as iterators would not.
    const size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        // Hold a reference: a callback may kill or add tweens.
        std::shared_ptr<TweenData> tp = all[i];
        TweenData& t = *tp;
        if (t.mKilled || t.mComplete) continue;
        if (!Owned(t)) {
            t.mKilled = true;
            continue;
        }
        if (t.mCreatedFrame >= frame) continue;
        float d = t.mRealtime ? realDt : gameDt;
        if (t.mDelayElapsed < t.mDelay) {
            // With a delay of 0.1 and frames of 0.06, the first frame stops at 0.06; the second
            // reaches 0.12 and passes the remaining 0.02 on to the animation.
            t.mDelayElapsed += d;
            if (t.mDelayElapsed + kTweenEpsilon < t.mDelay) continue;
            d = t.mDelayElapsed - t.mDelay;  // what is left of this frame after the delay
            if (d < 0) d = 0;
            t.mDelayElapsed = t.mDelay;
        }
        if (!t.mStarted) Start(t);
        t.mElapsed += d;
        bool finished = false;
        // One long frame may cover several runs. With duration 0.5, three loops and 0.6 elapsed,
        // one run is taken off, leaving 0.1 at loop index 1, which is applied as fraction 0.2.
        while (t.mDuration <= 0 || t.mElapsed + kTweenEpsilon >= t.mDuration) {
            bool lastRun = t.mLoops >= 0 && t.mLoopIndex + 1 >= t.mLoops;
            if (lastRun || t.mDuration <= 0) {
                // A zero-length tween has nothing to repeat: it ends on its first update.
                Apply(t, 1.0f);
                finished = true;
                break;
            }
            t.mElapsed -= t.mDuration;
            ++t.mLoopIndex;
        }
        if (finished) {
            // Apply runs the setter and OnUpdate, either of which may have killed the tween; it
            // must not complete after that.
            if (!t.mKilled) Finish(t);
            continue;
        }
        Apply(t, t.mElapsed / t.mDuration);
    }
    std::erase_if(all, [](auto& t) { return t->mKilled || t->mComplete; });
}

void TweenSystem::Clear() {
    for (auto& t : Tweens()) t->mKilled = true;
    Tweens().clear();
}

// ---------------------------------------------------------------- handle

TweenHandle& TweenHandle::Delay(float seconds) {
    if (mData) mData->mDelay = seconds > 0 ? seconds : 0;
    return *this;
}
TweenHandle& TweenHandle::Ease(::Ease ease) {
    if (mData) mData->mEase = ease;
    return *this;
}
TweenHandle& TweenHandle::Loops(int count, LoopType type) {
    if (mData) {
        mData->mLoops = count < 0 ? -1 : (count == 0 ? 1 : count);
        mData->mLoopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::Realtime(bool realtime) {
    if (mData) mData->mRealtime = realtime;
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (mData) mData->mOnComplete = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> fn) {
    if (mData) mData->mOnUpdate = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::Link(SceneObject* owner) {
    if (mData && owner) {
        mData->mLink = owner;
        mData->mHasLink = true;
    }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (!mData || mData->mKilled || mData->mComplete) return;
    // When the target or link has died, a completing kill turns into a plain one and OnComplete is
    // not called.
    if (complete && Owned(*mData)) {
        if (!mData->mStarted) TweenSystem::Start(*mData);
        // Skips to the last run so that a Yoyo tween ends on the right side: Loops(2) finishes at
        // index 1, back at its start value. An endless tween ends its current run instead.
        if (mData->mLoops > 0) mData->mLoopIndex = mData->mLoops - 1;
        TweenSystem::Apply(*mData, 1.0f);
        mData->mKilled = true;
        TweenSystem::Finish(*mData);
        return;
    }
    mData->mKilled = true;
}

bool TweenHandle::IsActive() const { return mData && !mData->mKilled && !mData->mComplete && Owned(*mData); }
bool TweenHandle::IsComplete() const { return mData && mData->mComplete; }
float TweenHandle::Progress() const {
    if (!mData) return 0;
    if (mData->mComplete) return 1;
    return mData->mDuration > 0 ? Clamp01(mData->mElapsed / mData->mDuration) : 0;
}

// ---------------------------------------------------------------- factories

namespace {
// Every object tween starts the same way; one without an object is born dead so callers need no check.
std::shared_ptr<TweenData> AddObjectTween(TweenData::Kind kind, SceneObject* obj, float duration) {
    auto d = TweenSystem::Add(kind, obj, duration);
    if (!obj) d->mKilled = true;
    return d;
}
}  // namespace

TweenHandle Tween::Move(SceneObject* obj, Vec2 worldTo, float duration) {
    auto d = AddObjectTween(TweenData::Kind::Move, obj, duration);
    d->mTo2 = worldTo;
    return TweenHandle(d);
}

TweenHandle Tween::LocalMove(SceneObject* obj, Vec2 localTo, float duration) {
    auto d = AddObjectTween(TweenData::Kind::LocalMove, obj, duration);
    d->mTo2 = localTo;
    return TweenHandle(d);
}

TweenHandle Tween::Scale(SceneObject* obj, Vec2 to, float duration) {
    auto d = AddObjectTween(TweenData::Kind::Scale, obj, duration);
    d->mTo2 = to;
    return TweenHandle(d);
}

TweenHandle Tween::Rotate(SceneObject* obj, float toDegrees, float duration) {
    auto d = AddObjectTween(TweenData::Kind::Rotate, obj, duration);
    d->mTo = toDegrees;
    return TweenHandle(d);
}

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> setter) {
    auto d = TweenSystem::Add(TweenData::Kind::Value, nullptr, duration);
    d->mFrom = from;
    d->mTo = to;
    d->mSetter = std::move(setter);
    return TweenHandle(d);
}

TweenHandle Tween::DelayedCall(float delay, std::function<void()> fn) {
    // Zero duration makes the first update after the delay the last one, and Finish then runs fn.
    // Even with no delay this happens in a later frame, not inside this call.
    auto d = TweenSystem::Add(TweenData::Kind::Call, nullptr, 0);
    d->mDelay = delay > 0 ? delay : 0;
    d->mOnComplete = std::move(fn);
    return TweenHandle(d);
}

int Tween::Kill(SceneObject* obj, bool complete) {
    if (!obj) return 0;
    int n = 0;
    // Copy: completion callbacks may start new tweens.
    auto all = Tweens();
    for (auto& t : all) {
        if (t->mKilled || t->mComplete) continue;
        if (t->mTarget.Get() == obj || t->mLink.Get() == obj) {
            TweenHandle(t).Kill(complete);
            ++n;
        }
    }
    return n;
}

bool Tween::IsTweening(SceneObject* obj) {
    for (auto& t : Tweens())
        if (!t->mKilled && !t->mComplete && (t->mTarget.Get() == obj || t->mLink.Get() == obj)) return true;
    return false;
}

int Tween::ActiveCount() {
    int n = 0;
    // Owned is checked as well because a tween whose object has died stays unflagged until the
    // next Update.
    for (auto& t : Tweens()) n += !t->mKilled && !t->mComplete && Owned(*t);
    return n;
}
