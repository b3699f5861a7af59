// Internal to the engine core: tween storage and the per-frame update called by Engine::Step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

struct TweenData {
    enum class Kind { Move, LocalMove, Scale, Rotate, Value, Call };

    Kind mKind = Kind::Value;
    Ref<SceneObject> mTarget;
    Ref<SceneObject> mLink;
    bool mHasTarget = false;
    bool mHasLink = false;
    Vec2 mFrom2, mTo2;
    float mFrom = 0, mTo = 0;
    std::function<void(float)> mSetter;
    float mDuration = 0;
    float mDelay = 0;
    ::Ease mEase = ::Ease::Linear;
    int mLoops = 1;
    LoopType mLoopType = LoopType::Restart;
    bool mRealtime = false;
    std::function<void()> mOnComplete;
    std::function<void(float)> mOnUpdate;

    uint64_t mCreatedFrame = 0;
    float mDelayElapsed = 0;
    float mElapsed = 0;
    int mLoopIndex = 0;
    bool mStarted = false;
    bool mKilled = false;
    bool mComplete = false;
};

class TweenSystem {
public:
    static void Update(uint64_t frame, float gameDt, float realDt);
    static void Clear();
    static std::shared_ptr<TweenData> Add(TweenData::Kind kind, SceneObject* target, float duration);
    // Sets the tween's value at raw run fraction t of its current run.
    static void Apply(TweenData& t, float runFraction);
    static void Start(TweenData& t);
    static void Finish(TweenData& t);
};
