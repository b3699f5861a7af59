// The touch marker that every scene shows where the player presses.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIInput.h"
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

TEST(TouchMarker, APressOnAPageButtonShowsItTooOncePerPress) {
    Engine::Reset();
    UIInput::Reset();
    UIInput::SetWindowSize({960.0f, 540.0f});  // half the canvas: window pixels count double
    EnsureRunServices();
    FingerTouchController* touch = FingerTouchController::Instance();
    ASSERT_TRUE(touch);
    SceneObject* canvas = SceneObject::Create("Page");
    canvas->AddComponent<Canvas>();
    SceneObject* buttonObj = SceneObject::Create("Button", canvas);
    buttonObj->SetLocalPosition({300.0f, 200.0f});
    auto* button = buttonObj->AddComponent<Button>();
    button->mSize = {200.0f, 200.0f};
    button->mRaycastTarget = true;
    Engine::Step(kDt);

    // (630, 170) in the window is canvas (300, 200): the button.
    UIInput::PointerDown({630.0f, 170.0f});
    ASSERT_EQ(UIInput::Pressed(), button);
    Engine::RunFrames(5, kDt);  // held for a few frames: one marker
    std::vector<SceneObject*> shown = ShownMarkers(touch);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Position(), (Vec2{300.0f, 200.0f}));
    UIInput::PointerUp({630.0f, 170.0f});
    Engine::Step(kDt);

    // A press beside the button reaches the room: one marker for it as well, not two.
    UIInput::PointerDown({480.0f, 270.0f});
    Engine::Step(kDt);
    UIInput::PointerUp({480.0f, 270.0f});
    EXPECT_EQ(ShownMarkers(touch).size(), 2u);
    UIInput::Reset();
    UIInput::SetWindowSize({1920.0f, 1080.0f});
    Engine::Reset();
}
