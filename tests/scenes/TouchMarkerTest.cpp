// The touch marker that every scene shows where the player presses.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "game/level/stations/FingerTouchController.h"
#include "scenes/LoadingScene.h"
#include "scenes/art/TouchMarkerArt.h"

namespace {
constexpr float kDt = 1.0f / 60.0f;

void Press(Vec2 world) {
    Engine::PointerDown(world);
    Engine::Step(kDt);
    Engine::PointerUp(world);
}

std::vector<SceneObject*> ShownMarkers(FingerTouchController* touch) {
    std::vector<SceneObject*> out;
    for (auto& ref : touch->mTouchPooled)
        if (SceneObject* m = ref.Get(); m && m->ActiveSelf()) out.push_back(m);
    return out;
}
}  // namespace

TEST(TouchMarker, ThePressShowsAMarkerAboveThePagesInEverySceneAndItFadesOnRealTime) {
    Engine::Reset();
    SceneManager::Register("A", [](Scene&) { EnsureRunServices(); });
    SceneManager::Register("B", [](Scene&) { EnsureRunServices(); });
    SceneManager::Load("A");
    Engine::Step(kDt);
    FingerTouchController* touch = FingerTouchController::Instance();
    ASSERT_TRUE(touch) << "the run's services bring the touch marker";
    ASSERT_TRUE(touch->mTouch);
    Engine::Step(kDt);
    EXPECT_TRUE(ShownMarkers(touch).empty());

    // A press on the room at (3, -2) shows the marker over it, on a canvas drawn above the pages.
    Press({3.0f, -2.0f});
    std::vector<SceneObject*> shown = ShownMarkers(touch);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->GetComponentInParent<Canvas>());
    EXPECT_EQ(shown[0]->Position(), (Vec2{300.0f, -200.0f}));
    EXPECT_GE(shown[0]->Order(), TouchMarkerArt::kOrder);

    // A second quick press needs a second marker; both fade and hide, also with the game held still.
    Press({-1.0f, 1.0f});
    EXPECT_EQ(ShownMarkers(touch).size(), 2u);
    Time::SetTimeScale(0.0f);
    Engine::RunFrames(int(TouchMarkerFade::kLife / kDt) + 2, kDt);
    EXPECT_TRUE(ShownMarkers(touch).empty());
    Time::SetTimeScale(1.0f);

    // The next scene keeps the same marker set and reuses its markers.
    SceneManager::Load("B");
    Engine::Step(kDt);
    Engine::Step(kDt);
    EXPECT_EQ(FingerTouchController::Instance(), touch);
    Press({0.0f, 0.0f});
    EXPECT_EQ(ShownMarkers(touch).size(), 1u);
    EXPECT_EQ(touch->mTouchPooled.size(), 2u);
    Engine::Reset();
}
