/*
 * Holds the parts of a component that reach into the shared engine state: switching on and off,
 * deferred destruction and sequences. Requests are recorded there, and the engine's frame step
 * finishes them.
 */
#include "engine/Component.h"

#include "engine/EngineState.h"
#include "engine/Log.h"

Component::~Component() { EngineState::Get().Unregister(this); }

bool Component::IsDestroyed() const { return mDestroyed || (mObject && mObject->IsDestroyed()); }

bool Component::IsActiveAndEnabled() const {
    return mEnabled && !IsDestroyed() && mObject && mObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    EngineState::Get().UpdateShown(this);
}

void Component::Destroy() {
    if (mDestroyed) return;
    // Frame and event hooks stop reaching the component from here on. Deletion waits for the end
    // of the frame, because one of its own hooks may be what called this.
    mDestroyed = true;
    EngineState& e = EngineState::Get();
    e.StopSequences(this);
    e.mPendingComponents.emplace_back(this);
}

SequenceId Component::StartSequence(Sequence sequence) {
    if (!sequence.Valid() || sequence.Done()) return 0;
    if (IsDestroyed() || !mObject || !mObject->ActiveInHierarchy()) {
        Log::Error("StartSequence: '%s' is not active; the sequence is dropped",
                   mObject ? mObject->Name().c_str() : "?");
        return 0;
    }
    EngineState& e = EngineState::Get();
    auto state = std::make_unique<SequenceState>();
    SequenceState* s = state.get();
    s->mId = ++e.mNextSequenceId;
    s->mOwner = this;
    s->mRoot = sequence.Release();
    s->mRoot.promise().mState = s;
    s->mLeaf = s->mRoot;
    // Listed before it first runs, so that a stop call made from inside the sequence can find it.
    // The list holds pointers, so s stays valid if that run starts more sequences and the list
    // grows.
    e.mSequences.push_back(std::move(state));
    SequenceId id = s->mId;
    e.ResumeSequence(s);
    return id;
}

void Component::StopSequence(SequenceId id) {
    EngineState& e = EngineState::Get();
    for (size_t i = 0; i < e.mSequences.size(); ++i) {
        SequenceState* s = e.mSequences[i].get();
        if (s->mId == id && s->mOwner == this) e.StopSequence(s);
    }
}

void Component::StopAllSequences() { EngineState::Get().StopSequences(this); }

int Component::RunningSequenceCount() const {
    int n = 0;
    // A sequence that was told to stop while running no longer counts, even though its frame still
    // exists.
    for (auto& s : EngineState::Get().mSequences)
        if (s->mOwner == this && !s->mDead && !s->mStopRequested) ++n;
    return n;
}
