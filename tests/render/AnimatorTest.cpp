/*
 * Drives an Animator through its numbered states and checks the pose of its object after each
 * switch. SetState picks a motion from mStates, Engine::RunFrames advances it, and the position,
 * scale and rotation show what it did. The pose the object had beforehand is the rest pose that a
 * motion must give back.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Tween.h"
#include "engine/ui/Animator.h"

using AnimatorTest = UITest;

TEST_F(AnimatorTest, StatesSwitchMotionsAndAlwaysStartFromTheRestPose) {
    SceneObject* o = SceneObject::Create("Customer", mCanvas);
    o->SetLocalPosition({10, 20});
    auto* a = o->AddComponent<Animator>();
    a->mStates[1] = {AnimPreset::Bounce, 30, 0.25f};
    a->mStates[2] = {AnimPreset::Pulse, 0.5f, 0.25f};
    a->mStates[3] = {AnimPreset::Wobble, 10, 0.25f};

    a->SetState(1);
    Engine::RunFrames(8);
    EXPECT_GT(o->LocalPosition().y, 20.5f) << "bouncing up";
    const Vec2 midBounce = o->LocalPosition();

    a->SetState(1);  // the state it already has: keeps going, no restart
    Engine::RunFrames(1);
    EXPECT_NE(o->LocalPosition(), Vec2(10, 20));

    a->SetState(2);
    // No frame has run since SetState, so the switch itself must restore the pose.
    EXPECT_EQ(o->LocalPosition(), Vec2(10, 20)) << "back at rest before the next motion";
    Engine::RunFrames(8);
    // Pulse shows in the scale, so a shifted position here would be left over from Bounce.
    EXPECT_EQ(o->LocalPosition(), Vec2(10, 20)) << "the old bounce is gone";
    EXPECT_GT(o->LocalScale().x, 1.1f);
    EXPECT_EQ(a->State(), 2);

    a->SetState(7);  // no motion authored for it: holds still at rest
    Engine::RunFrames(10);
    EXPECT_EQ(o->LocalScale(), Vec2(1, 1));
    EXPECT_FALSE(a->IsPlaying());
    (void)midBounce;

    a->SetState(3);
    Engine::RunFrames(5);
    EXPECT_NE(o->LocalRotation(), 0.f);
    o->SetActive(false);  // hiding stops the motion at the rest pose
    EXPECT_EQ(o->LocalRotation(), 0.f);
    Engine::RunFrames(5);
    EXPECT_EQ(o->LocalRotation(), 0.f);
    o->SetActive(true);  // and showing again resumes the current state
    Engine::RunFrames(5);
    EXPECT_NE(o->LocalRotation(), 0.f);
}

TEST_F(AnimatorTest, OneShotStatesEndAtTheRestPose) {
    SceneObject* o = SceneObject::Create("Star", mCanvas);
    // A rest scale other than 1 shows that PopIn ends at the object's own scale.
    o->SetLocalScale(2.f);
    auto* a = o->AddComponent<Animator>();
    a->mStates[1] = {AnimPreset::PopIn, 0, 0.3f};
    a->mStates[2] = {AnimPreset::Shake, 12, 0.3f};
    a->SetState(1);
    EXPECT_LT(o->LocalScale().x, 0.1f);
    // 40 frames are about 0.67 s, well past the 0.3 set for either motion.
    Engine::RunFrames(40);
    EXPECT_NEAR(o->LocalScale().x, 2.f, 1e-4);
    a->SetState(2);
    Engine::RunFrames(40);
    EXPECT_FLOAT_EQ(o->LocalRotation(), 0.f);
    EXPECT_FALSE(a->IsPlaying());
}
