#include <gtest/gtest.h>

// The showcase scene is built with the app; compiled in here to play it without a window.
#include "app/Showcase.cpp"

#include "RenderFixture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextCache.h"

using ShowcaseTest = FrameTest;

TEST_F(ShowcaseTest, EveryWidgetCanBeUsedWhileTheSceneRunsAndDraws) {
    ASSERT_TRUE(mDevice->Texts().Open("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"));
    Showcase::Register();
    SceneManager::Load(Showcase::kSceneName);
    Engine::Step(0);
    Engine::RunFrames(30);

    // Press every button through the pointer, as a player would.
    std::vector<Button*> buttons;
    for (Scene* s : Engine::Scenes())
        for (auto& root : s->Roots())
            for (Button* b : root->GetComponentsInChildren<Button>()) buttons.push_back(b);
    ASSERT_GE(buttons.size(), 5u);
    int clicks = 0;
    auto token = Button::AnyClick().Subscribe([&](Button&) { ++clicks; });
    int reachable = 0;
    for (Button* b : buttons) {
        Vec2 at = b->CanvasCenter();
        if (UIInput::HitTest(at) != b) continue;  // rows scrolled out of the list
        ++reachable;
        UIInput::PointerDownCanvas(at);
        UIInput::PointerUpCanvas(at);
        Engine::Step(1.f / 60);
    }
    Button::AnyClick().Unsubscribe(token);
    EXPECT_EQ(clicks, reachable - 1) << "all but the locked button click";

    // Drive the other widgets and keep drawing frames.
    for (Scene* s : Engine::Scenes())
        for (auto& root : s->Roots()) {
            for (Toggle* t : root->GetComponentsInChildren<Toggle>()) t->SetIsOn(!t->IsOn());
            for (Slider* sl : root->GetComponentsInChildren<Slider>()) sl->SetValue(12);
            for (InputField* f : root->GetComponentsInChildren<InputField>()) {
                f->Focus();
                f->Insert(" Jr.");
                SceneRenderer::RenderFrame(*mDevice);  // with the caret showing
            }
            for (Dropdown* d : root->GetComponentsInChildren<Dropdown>()) {
                d->Show();
                SceneRenderer::RenderFrame(*mDevice);  // with the list open over everything
                d->PressWhileOpen(d->CanvasCenter() - Vec2{0, d->mSize.y * 1.9f});
                EXPECT_EQ(d->Value(), 1);
            }
            for (ScrollView* v : root->GetComponentsInChildren<ScrollView>()) v->SetNormalizedPosition({0, 0});
        }
    for (int i = 0; i < 3; ++i) {
        Engine::RunFrames(20);
        SceneRenderer::RenderFrame(*mDevice);
    }
    EXPECT_GT(SceneRenderer::LastDrawCount(), 150);
}
