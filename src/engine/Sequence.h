// Timed sequences: C++20 coroutines owned by the component that starts them.
//
//   Sequence GameManager::FCallCustomerIn(float delay) {
//       co_await Wait(delay);              // game seconds; Wait(0) resumes on the next frame
//       if (!mIsPlay) co_return;
//       co_await FOtherSteps();            // a nested sequence runs to its end, then this continues
//       ...
//   }
//   StartSequence(FCallCustomerIn(2.5f));  // runs at once up to the first wait
//
// Awaitables (only inside a Sequence):
//   Wait(s)          game time; frozen while the time scale is 0 (Wait(0) still ends next frame)
//   WaitRealtime(s)  real time; goes on while the time scale is 0
//   NextFrame()      the next frame
//   EndOfFrame()     later in this frame, after hooks, sequences, tweens and contacts
//   Until(pred)      continues at once if pred() already holds, else on the first frame it holds
//
// A sequence stops, without its remaining steps, when its component's object is hidden or destroyed,
// when the component is destroyed or on StopSequence/StopAllSequences; its coroutine frame (and its
// locals) is destroyed. A sequence that hides its own object runs on to its next wait, then stops.
// Sequences resumed in one frame continue in the order in which they were started.
// A sequence's parameters live in its frame: take them by value (a reference parameter to a
// temporary dangles after the first wait), and prefer member functions to capturing lambdas.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

struct SequenceState;  // the scheduler's entry of a running sequence (internal)

class Sequence {
public:
    struct promise_type {
        SequenceState* mState = nullptr;
        std::coroutine_handle<> mContinuation;  // the sequence awaiting this one, if nested

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : mHandle(h) {}
    Sequence(Sequence&& o) noexcept : mHandle(o.mHandle) { o.mHandle = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool Valid() const { return bool(mHandle); }
    bool Done() const { return !mHandle || mHandle.done(); }

    // co_await on a sequence runs it nested inside the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    // For the scheduler: gives up the frame without destroying it.
    Handle Release() {
        Handle h = mHandle;
        mHandle = {};
        return h;
    }

private:
    Handle mHandle;
};

// Identifies a started sequence for StopSequence; 0 means none.
using SequenceId = uint64_t;

struct WaitAwaiter {
    double mSeconds;
    bool mRealtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> mPredicate;
    bool await_ready() const { return !mPredicate || mPredicate(); }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(float seconds) { return {seconds, false}; }
inline WaitAwaiter WaitRealtime(float seconds) { return {seconds, true}; }
inline NextFrameAwaiter NextFrame() { return {}; }
inline EndOfFrameAwaiter EndOfFrame() { return {}; }
inline UntilAwaiter Until(std::function<bool()> predicate) { return {std::move(predicate)}; }
