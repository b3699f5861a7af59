/*
 * Checks when sequences, which are coroutines started on a component, run, wait, stop and get
 * freed. StartSequence runs one at once up to its first wait; later frames resume it, driven by
 * Engine::Step. The coroutines write to the shared log, many entries with the frame number added,
 * so the tests can name the exact frame of each step. Guards count destroyed coroutine frames,
 * which shows that a stopped sequence leaves nothing behind.
 */
#include "EngineFixture.h"

#include "engine/Sequence.h"

using Log_ = std::vector<std::string>;

namespace {
class Host : public Component {};

// Its destructor reports that the coroutine frame holding it is gone, whether the coroutine ran to
// its end or was stopped at a wait.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

// Adds the current frame number, so "a.end@1" means logged during the first Step and "@0" means
// before any Step.
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }

// The name is a value parameter and so is kept in the coroutine frame, where it can still be read
// after the wait.
Sequence WaitThenLog(Log_* log, std::string name, float seconds) {
    log->push_back(At(name + ".start"));
    co_await Wait(seconds);
    log->push_back(At(name + ".end"));
}

// Two equal waits give a test room to stop it after "step1" or "step2" and then to check that the
// rest never runs.
Sequence TwoSteps(Log_* log, int* destroyed, float seconds) {
    Guard g{destroyed};
    log->push_back("step1");
    co_await Wait(seconds);
    log->push_back("step2");
    co_await Wait(seconds);
    log->push_back("step3");
}

Sequence Realtime(Log_* log, float seconds) {
    co_await WaitRealtime(seconds);
    log->push_back(At("real"));
}

Sequence Frames(Log_* log) {
    co_await NextFrame();
    log->push_back(At("next"));
    co_await EndOfFrame();
    log->push_back(At("eof"));
}

Sequence Inner(Log_* log, int* destroyed) {
    Guard g{destroyed};
    log->push_back("inner.start");
    co_await Wait(1);
    log->push_back("inner.end");
}

Sequence Outer(Log_* log, int* destroyed) {
    log->push_back("outer.start");
    // The outer sequence stays suspended until the inner one has run to its end. The nested frame
    // belongs to this wait, so stopping the outer one must free it too.
    co_await Inner(log, destroyed);
    log->push_back(At("outer.end"));
}

Sequence Instant(Log_* log) {
    log->push_back("instant");
    // Without this the function would hold no coroutine keyword and would not be a coroutine at
    // all.
    co_return;
}

Sequence OuterOfInstant(Log_* log) {
    co_await Instant(log);
    co_await Instant(log);
    log->push_back(At("outer"));
}

// Ends its own object while it is running. A coroutine cannot be destroyed in the middle of its
// own code, so it goes on to the next co_await and is dropped there.
Sequence EndSelf(Log_* log, SceneObject* self, bool destroy) {
    co_await NextFrame();
    if (destroy)
        self->Destroy();
    else
        self->SetActive(false);
    log->push_back("after-hide");  // runs: the sequence stops at its next wait
    co_await NextFrame();
    log->push_back("never");
}
}  // namespace

class SequenceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = SceneObject::Create("host");
        host = obj->AddComponent<Host>();
    }
    SceneObject* obj = nullptr;
    Host* host = nullptr;
};

TEST_F(SequenceTest, RunsAtOnceUpToFirstWaitAndWaitZeroResumesNextFrame) {
    host->StartSequence(WaitThenLog(&log, "a", 0));
    // The start is logged inside StartSequence, at frame 0. Even a wait of zero seconds gives up
    // the rest of the current frame.
    EXPECT_EQ(log, (Log_{"a.start@0"}));
    Engine::Step(0.1f);
    EXPECT_EQ(log, (Log_{"a.start@0", "a.end@1"}));
}

TEST_F(SequenceTest, GameTimeWaitsEndOnTheFrameTheirTimeIsReached) {
    // endFrame is the wait divided by the step, rounded up: 1 / 0.25 = 4, 7 / 0.7 = 10, and 0.05
    // with steps of 0.1 ends on frame 1.
    struct Case {
        float wait, dt;
        uint64_t endFrame;
    };
    // 0.7 is not exact in float: ten frames of it must still count as 7 s.
    for (Case c : {Case{1.0f, 0.25f, 4}, Case{1.0f, 1.0f / 60, 60}, Case{7.0f, 0.7f, 10}, Case{0.05f, 0.1f, 1}}) {
        // Sets the frame count back to 0, which the expected "w.end@N" relies on. It also deletes
        // the fixture's object, so obj and host have to be made anew.
        Engine::Reset();
        obj = SceneObject::Create("host");
        host = obj->AddComponent<Host>();
        log.clear();
        host->StartSequence(WaitThenLog(&log, "w", c.wait));
        // Stops one frame short of the end: the log must still hold nothing but the start entry.
        Engine::RunFrames(int(c.endFrame) - 1, c.dt);
        EXPECT_EQ(log.size(), 1u) << "wait " << c.wait << " dt " << c.dt;
        Engine::Step(c.dt);
        EXPECT_EQ(log.back(), "w.end@" + std::to_string(c.endFrame)) << "wait " << c.wait << " dt " << c.dt;
    }
}

TEST_F(SequenceTest, HidingTheObjectStopsWithoutRemainingStepsAndFreesTheFrame) {
    int destroyed = 0;
    host->StartSequence(TwoSteps(&log, &destroyed, 1));
    // One second of frames ends the first wait, so the sequence is now inside its second one.
    Engine::RunFrames(10, 0.1f);
    EXPECT_EQ(log, (Log_{"step1", "step2"}));
    obj->SetActive(false);
    // Checked before any further Step: hiding frees the coroutine frame at once.
    EXPECT_EQ(destroyed, 1) << "the coroutine's locals are destroyed when it stops";
    obj->SetActive(true);
    // Three seconds are well past the one second that was left, so "step3" would show up if the
    // sequence had been resumed.
    Engine::RunFrames(30, 0.1f);
    EXPECT_EQ(log, (Log_{"step1", "step2"})) << "showing again does not resume it";
    EXPECT_EQ(host->RunningSequenceCount(), 0);
}

TEST_F(SequenceTest, HidingAParentOrDestroyingStopsToo) {
    int destroyed = 0;
    SceneObject* child = SceneObject::Create("child", obj);
    auto* childHost = child->AddComponent<Host>();
    childHost->StartSequence(TwoSteps(&log, &destroyed, 1));
    host->StartSequence(TwoSteps(&log, &destroyed, 1));
    obj->SetActive(false);
    // Hiding the parent stops its own sequence and that of the child, hence 2.
    EXPECT_EQ(destroyed, 2);

    obj->SetActive(true);
    log.clear();
    host->StartSequence(TwoSteps(&log, &destroyed, 1));
    obj->Destroy();
    // Destroying stops sequences at once as well, although the object itself is deleted only at
    // the end of the frame.
    EXPECT_EQ(destroyed, 3);
    Engine::RunFrames(30, 0.1f);
    EXPECT_EQ(log, (Log_{"step1"}));
}

TEST_F(SequenceTest, SequenceHidingOrDestroyingItsOwnObjectRunsToItsNextWaitThenStops) {
    for (bool destroy : {false, true}) {
        log.clear();
        SceneObject* self = SceneObject::Create("self");
        self->AddComponent<Host>()->StartSequence(EndSelf(&log, self, destroy));
        Engine::RunFrames(5, 0.1f);
        EXPECT_EQ(log, (Log_{"after-hide"})) << (destroy ? "destroy" : "hide");
    }
}

TEST_F(SequenceTest, AwaitingASequenceThatNeverWaitsContinuesAtOnce) {
    host->StartSequence(OuterOfInstant(&log));
    EXPECT_EQ(log, (Log_{"instant", "instant", "outer@0"}));
    // The whole chain ran to its end inside StartSequence, so nothing is left to count.
    EXPECT_EQ(host->RunningSequenceCount(), 0);
}

TEST_F(SequenceTest, SequencesResumedInOneFrameContinueInStartOrder) {
    SceneObject* other = SceneObject::Create("other");
    auto* otherHost = other->AddComponent<Host>();
    // Different owners and different wait lengths that end on the same frame.
    otherHost->StartSequence(WaitThenLog(&log, "first", 0.3f));
    host->StartSequence(WaitThenLog(&log, "second", 0.2f));
    otherHost->StartSequence(WaitThenLog(&log, "third", 0.25f));
    log.clear();
    Engine::RunFrames(3, 0.1f);
    // On frame 3 "first" comes before "third" although its wait of 0.3 s is longer than 0.25 s:
    // the order of starting decides, not the time at which a wait was due. "second" is alone on
    // frame 2.
    EXPECT_EQ(log, (Log_{"second.end@2", "first.end@3", "third.end@3"}));
}

TEST_F(SequenceTest, TimeScaleZeroFreezesGameWaitsButNotRealtimeWaits) {
    host->StartSequence(WaitThenLog(&log, "game", 0.5f));
    host->StartSequence(Realtime(&log, 0.5f));
    log.clear();
    Time::SetTimeScale(0);
    Engine::RunFrames(10, 0.1f);
    // Real time reaches 0.5 s on frame 5, while game time stays at 0 for all ten frames.
    EXPECT_EQ(log, (Log_{"real@5"}));
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.0f);
    EXPECT_NEAR(Time::RealTime(), 1.0f, 1e-5f);
    Time::SetTimeScale(1);
    Engine::RunFrames(5, 0.1f);
    // The game wait has lost nothing of its 0.5 s, so it needs five more frames after the ten
    // frozen ones and ends on frame 15.
    EXPECT_EQ(log, (Log_{"real@5", "game.end@15"}));
}

TEST_F(SequenceTest, NextFrameAndEndOfFrame) {
    host->StartSequence(Frames(&log));
    Engine::Step(0.1f);
    EXPECT_EQ(log, (Log_{"next@1", "eof@1"})) << "end of frame is later in the same frame";
}

TEST_F(SequenceTest, UntilContinuesAtOnceIfTrueElseOnTheFrameItBecomesTrue) {
    bool flag = true;
    // The lambda captures nothing and takes pointers as parameters, because parameters are copied
    // into the coroutine frame, whereas captures would stay in the lambda object.
    auto waiter = [](Log_* log, bool* flag) -> Sequence {
        co_await Until([flag] { return *flag; });
        log->push_back(At("done"));
    };
    host->StartSequence(waiter(&log, &flag));
    EXPECT_EQ(log, (Log_{"done@0"}));
    flag = false;
    host->StartSequence(waiter(&log, &flag));
    Engine::RunFrames(3, 0.1f);
    // Set between frames 3 and 4, so the condition is first seen true in frame 4.
    flag = true;
    Engine::Step(0.1f);
    EXPECT_EQ(log, (Log_{"done@0", "done@4"}));
}

TEST_F(SequenceTest, NestedSequenceRunsToItsEndThenOuterContinuesAndStopFreesBoth) {
    int destroyed = 0;
    host->StartSequence(Outer(&log, &destroyed));
    EXPECT_EQ(log, (Log_{"outer.start", "inner.start"}));
    Engine::RunFrames(10, 0.1f);
    // The inner wait of 1 s ends on frame 10, and the outer sequence continues in that same frame.
    EXPECT_EQ(log, (Log_{"outer.start", "inner.start", "inner.end", "outer.end@10"}));
    // Only Inner holds a Guard, so a finished run counts 1.
    EXPECT_EQ(destroyed, 1);

    log.clear();
    host->StartSequence(Outer(&log, &destroyed));
    Engine::RunFrames(3, 0.1f);
    host->StopAllSequences();
    EXPECT_EQ(destroyed, 2) << "stopping the outer sequence frees the nested one";
    Engine::RunFrames(20, 0.1f);
    EXPECT_EQ(log, (Log_{"outer.start", "inner.start"}));
}

TEST_F(SequenceTest, StopByIdAndStartOnInactiveObjectIsDropped) {
    int destroyed = 0;
    SequenceId a = host->StartSequence(TwoSteps(&log, &destroyed, 1));
    host->StartSequence(WaitThenLog(&log, "b", 1));
    // Stops just the sequence with this id; the other one on the same component keeps waiting.
    host->StopSequence(a);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(host->RunningSequenceCount(), 1);

    obj->SetActive(false);
    log.clear();
    // An id of 0 means not started. "c.start" would be logged before the first wait, so the empty
    // log shows that the body was never entered.
    EXPECT_EQ(host->StartSequence(WaitThenLog(&log, "c", 0)), 0u);
    EXPECT_TRUE(log.empty()) << "not started at all on an inactive object";
}

TEST_F(SequenceTest, EngineResetFreesPendingSequences) {
    int destroyed = 0;
    // The wait of 100 s is far from over, so only the reset can free this frame. It must do so
    // before the local counter goes out of scope.
    host->StartSequence(TwoSteps(&log, &destroyed, 100));
    Engine::Reset();
    EXPECT_EQ(destroyed, 1);
}
