/*
 * Passes control between nested coroutines and records what a suspended one is waiting for. A
 * started sequence and those it awaits share one SequenceState, whose mLeaf is the innermost
 * coroutine: entering a child points it at the child, finishing points it back at the parent.
 * Nothing here resumes a parked coroutine.
 */
#include "engine/Sequence.h"

#include <exception>

#include "engine/EngineState.h"
#include "engine/Log.h"
#include "engine/Time.h"

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A nested sequence hands control straight back to the one awaiting it.
    if (auto cont = h.promise().mContinuation) {
        if (h.promise().mState) h.promise().mState->mLeaf = cont;
        return cont;
    }
    // An outermost sequence returns control to whoever resumed it. Its frame stays suspended at
    // the end, so Done() can still be read.
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    // Game logic does not throw; an escaping exception is a bug we want to see at once.
    Log::Error("an exception escaped a sequence");
    std::terminate();
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (mHandle) mHandle.destroy();
        mHandle = o.mHandle;
        o.mHandle = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (mHandle) mHandle.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    auto& child = mHandle.promise();
    // The state is handed down at each level, so a wait in a deeply nested sequence finds the same
    // entry. Returning the child's handle starts it.
    child.mState = parent.promise().mState;
    child.mContinuation = parent;
    if (child.mState) child.mState->mLeaf = mHandle;
    return mHandle;
}

namespace {
void Park(Sequence::Handle h, SequenceState::WaitKind kind, double target) {
    SequenceState* s = h.promise().mState;
    if (!s) {
        Log::Error("a sequence waited without being started by StartSequence");
        return;
    }
    s->mKind = kind;
    s->mTarget = target;
    s->mFrame = Time::FrameCount();
    s->mLeaf = h;
}
}  // namespace

void WaitAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    // The target is an absolute clock time: Wait(2.5) at game time 10 stores 12.5. Negative
    // seconds count as 0.
    double secs = mSeconds > 0 ? mSeconds : 0;
    if (mRealtime)
        Park(h, SequenceState::WaitKind::RealTime, Time::RealTimeExact() + secs);
    else
        Park(h, SequenceState::WaitKind::GameTime, Time::GameTimeExact() + secs);
}

void NextFrameAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    Park(h, SequenceState::WaitKind::NextFrame, 0);
}

void EndOfFrameAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    Park(h, SequenceState::WaitKind::EndOfFrame, 0);
}

void UntilAwaiter::await_suspend(Sequence::Handle h) {
    Park(h, SequenceState::WaitKind::Until, 0);
    // Without a state Park has already logged the error, and there is nowhere to keep the
    // predicate.
    if (SequenceState* s = h.promise().mState) s->mPredicate = mPredicate;
}
