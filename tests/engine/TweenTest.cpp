/*
 * Checks easing curves as plain functions and then tweens, which change an object or call a
 * function over time as Engine::Step advances. A tween is set up by chained calls and does nothing
 * until a frame updates it. The tests follow values from frame to frame and count completion
 * calls, including when objects die, tweens are killed or game time stands still. Most steps are
 * 0.25 s or 0.5 s, so the expected values can be worked out by hand.
 */
#include "EngineFixture.h"

#include "engine/Ease.h"
#include "engine/Tween.h"

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::OutBack, Ease::InBack, Ease::OutExpo, Ease::InExpo, Ease::InQuad,
                   Ease::OutQuad, Ease::InOutQuad, Ease::InOutSine}) {
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f) << int(e);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f) << int(e);
        // Times outside 0 to 1 are clamped, so a frame that runs past the end still gives exactly
        // the end value.
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f) << int(e);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f) << int(e);
    }
}

TEST(EaseTest, CurveShapes) {
    struct Case {
        Ease e;
        float t, expected;
    };
    // The exponential curves follow powers of two: halfway, InExpo is 2^-5 = 1/32 and OutExpo is 1
    // - 1/32. InQuad gives 0.5 * 0.5 = 0.25, and OutQuad mirrors it to 0.75.
    for (Case c : {Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32},
                   Case{Ease::InExpo, 0.5f, 1.0f / 32}, Case{Ease::InQuad, 0.5f, 0.25f},
                   Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::InOutSine, 0.5f, 0.5f}}) {
        EXPECT_NEAR(EaseValue(c.e, c.t), c.expected, 1e-5f) << int(c.e);
    }
    // The back curves overshoot: that is the bounce of a station's squash.
    float peak = 0, dip = 0;
    for (int i = 1; i < 100; ++i) {
        peak = std::max(peak, EaseValue(Ease::OutBack, i / 100.0f));
        dip = std::min(dip, EaseValue(Ease::InBack, i / 100.0f));
    }
    // OutBack rises about a tenth above 1 before settling, and InBack dips as far below 0 at its
    // start.
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_NEAR(dip, -0.1f, 0.01f);
}

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = SceneObject::Create("o");
    }
    SceneObject* obj = nullptr;
};

TEST_F(TweenTest, MoveReachesTargetExactlyAtItsDurationAndCompletesOnce) {
    int completed = 0;
    auto t = Tween::Move(obj, {4, 0}, 1.0f).OnComplete([&] { ++completed; });
    Engine::RunFrames(2, 0.25f);
    // Half the duration gives half the way, 2 of 4, so the default easing is linear.
    EXPECT_NEAR(obj->Position().x, 2.0f, 1e-5f);
    EXPECT_TRUE(t.IsActive());
    Engine::RunFrames(2, 0.25f);
    // Compared exactly: the last update must set the target itself, not a rounded sum. The handle
    // still answers after the tween has ended.
    EXPECT_EQ(obj->Position(), (Vec2{4, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(t.IsComplete());
    Engine::RunFrames(4, 0.25f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StartValueIsTakenAfterTheDelay) {
    Tween::LocalMove(obj, {10, 0}, 1.0f).Delay(0.5f);
    Engine::Step(0.25f);
    obj->SetLocalPosition({5, 0});  // moved while the tween waits
    Engine::Step(0.25f);
    // The delay is used up by this second Step, and the tween takes its start value 5 from here.
    EXPECT_EQ(obj->LocalPosition().x, 5.0f);
    Engine::Step(0.5f);
    // Halfway between 5 and 10 is 7.5. A start value of 0, taken when the tween was made, would
    // give 5.
    EXPECT_NEAR(obj->LocalPosition().x, 7.5f, 1e-4f);
    Engine::Step(0.5f);
    EXPECT_EQ(obj->LocalPosition().x, 10.0f);
}

TEST_F(TweenTest, ZeroDurationEndsOnFirstUpdate) {
    bool done = false;
    Tween::Scale(obj, 3.0f, 0).OnComplete([&] { done = true; });
    EXPECT_EQ(obj->LocalScale().x, 1.0f) << "nothing happens before the next frame";
    Engine::Step(0.01f);
    EXPECT_EQ(obj->LocalScale(), (Vec2{3, 3}));
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    std::vector<float> seen;
    // Two yoyo loops are one way there and one way back: 0.5, 1, 0.5, 0. The fifth frame comes
    // after the end and adds no value.
    Tween::Value(0, 1, 1.0f, [&](float v) { seen.push_back(v); }).Loops(2, LoopType::Yoyo);
    Engine::RunFrames(5, 0.5f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f})) << "yoyo ends back at the start";

    seen.clear();
    int completed = 0;
    Tween::Value(0, 1, 1.0f, [&](float v) { seen.push_back(v); })
        .Loops(3, LoopType::Restart)
        .OnComplete([&] { ++completed; });
    Engine::RunFrames(7, 0.5f);
    // At the end of a loop that is not the last, the value seen is the 0 of the next loop, not 1.
    // Only the third loop shows its end value.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(completed, 1);

    auto forever = Tween::Value(0, 1, 0.1f, [](float) {}).Loops(-1);
    // 100 frames of 0.05 s are 5 s, that is 50 rounds of 0.1 s, and the tween is still running.
    Engine::RunFrames(100, 0.05f);
    EXPECT_TRUE(forever.IsActive());
    forever.Kill();
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTweensButNotRealtimeOnes) {
    SceneObject* ui = SceneObject::Create("ui");
    Tween::Move(obj, {1, 0}, 1.0f);
    Tween::Move(ui, {1, 0}, 1.0f).Realtime();
    Time::SetTimeScale(0);
    Engine::RunFrames(4, 0.25f);
    EXPECT_EQ(obj->Position().x, 0.0f);
    // Four real steps of 0.25 s fill the whole second even though game time stands still.
    EXPECT_EQ(ui->Position().x, 1.0f);
    Time::SetTimeScale(2);
    // At double speed two steps of 0.25 s count as one second of game time, so the frozen tween
    // now runs from start to end.
    Engine::RunFrames(2, 0.25f);
    EXPECT_EQ(obj->Position().x, 1.0f);
}

TEST_F(TweenTest, TweensDieWithTheirObjectWithoutCompleting) {
    int completed = 0;
    SceneObject* owner = SceneObject::Create("owner");
    Tween::Move(obj, {1, 0}, 1.0f).OnComplete([&] { ++completed; });
    // A value tween has no object of its own; Link ties its life to that of the owner.
    Tween::Value(0, 1, 1.0f, [&](float) {}).Link(owner).OnComplete([&] { ++completed; });
    Engine::Step(0.25f);
    obj->Destroy();
    owner->Destroy();
    Engine::RunFrames(8, 0.25f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillByObjectOptionallyCompletes) {
    int completed = 0;
    Tween::Scale(obj, 2.0f, 1.0f).OnComplete([&] { ++completed; });
    Tween::Rotate(obj, 90, 1.0f).OnComplete([&] { ++completed; });
    Engine::Step(0.25f);
    EXPECT_TRUE(Tween::IsTweening(obj));
    // With true, Kill moves both tweens to their end values and runs their completion calls. It
    // returns the number of tweens killed.
    EXPECT_EQ(Tween::Kill(obj, true), 2);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(obj->LocalScale(), (Vec2{2, 2}));
    EXPECT_EQ(obj->LocalRotation(), 90.0f);

    Tween::Move(obj, {9, 9}, 1.0f).OnComplete([&] { ++completed; });
    // Without it, the tween stops where it is. No frame has passed, so the object is still at
    // (0,0) and the counter stays at 2.
    EXPECT_EQ(Tween::Kill(obj), 1);
    Engine::RunFrames(8, 0.25f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(obj->Position(), (Vec2{0, 0}));
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
    // The squash of a station: scale up, then back down from the completion call.
    Tween::Scale(obj, 1.2f, 0.5f).OnComplete([this] { Tween::Scale(obj, 1.0f, 0.5f); });
    Engine::RunFrames(2, 0.25f);
    // The completion call has already started the second tween during this update, but that one
    // has not moved the scale yet.
    EXPECT_NEAR(obj->LocalScale().x, 1.2f, 1e-5f);
    Engine::RunFrames(2, 0.25f);
    EXPECT_NEAR(obj->LocalScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayedCallAndEasedValue) {
    bool called = false;
    Tween::DelayedCall(0.5f, [&] { called = true; });
    float v = -1;
    Tween::Value(0, 10, 1.0f, [&](float x) { v = x; }).Ease(Ease::OutExpo);
    Engine::Step(0.25f);
    EXPECT_FALSE(called);
    Engine::Step(0.25f);
    EXPECT_TRUE(called);
    // Halfway through, the eased value is 10 * (1 - 1/32) = 9.6875, not 5.
    EXPECT_NEAR(v, 10 * EaseValue(Ease::OutExpo, 0.5f), 1e-4f);
}

namespace {
class Squasher : public Component {
public:
    void OnFrame(float) override {
        // A new tween would be started in each frame without this flag.
        if (mStarted) return;
        mStarted = true;
        Tween::Scale(Object(), 2.0f, 0.5f);
    }
    bool mStarted = false;
};
}  // namespace

TEST_F(TweenTest, TweenMadeDuringAFrameAdvancesFromTheNextFrame) {
    obj->AddComponent<Squasher>();
    Engine::Step(0.25f);
    // Made in the frame hook of this Step, the tween gets none of its time. The next Step then
    // brings it to 0.25 / 0.5, half the way from 1 to 2.
    EXPECT_EQ(obj->LocalScale().x, 1.0f);
    Engine::Step(0.25f);
    EXPECT_NEAR(obj->LocalScale().x, 1.5f, 1e-5f);
    Engine::Step(0.25f);
    EXPECT_EQ(obj->LocalScale().x, 2.0f);
}
