// The settings page opened from the level's HUD: the level stands still while it is open and runs on
// at normal speed once it closes.
#include "LevelFixture.h"
#include "engine/ui/Canvas.h"
#include "game/ui/meta/PageSettings.h"

namespace {
using namespace level_test;

class LevelSettingsTest : public LevelTest {};

TEST_F(LevelSettingsTest, TheGearStopsTheLevelUntilSettingsClose) {
    Build(MakeLevel(MakeSub(LevelType::Timer, TargetType::Coins, 50, Customers(2))));
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* settings = PageSettingsController::Build(canvas, PageSettingsController::Scene::Level);
    ui->mPages[size_t(PagesMain::Settings)] = Ref<SceneObject>(settings);
    settings->SetActive(false);
    StartPlay();

    ui->FButtonsGamePlay(int(UIManagerMain::ButtonsGamePlay::Settings));
    RunFor(0.5f);
    ASSERT_TRUE(PageShown(PagesMain::Settings));
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const double stopped = Time::GameTimeExact();
    RunFor(2.0f);
    EXPECT_EQ(Time::GameTimeExact(), stopped) << "the level clock stands while settings are open";

    settings->GetComponent<PageSettingsController>()->FButtons(int(PageSettingsController::ButtonsSettings::Close));
    RunFor(0.5f);
    EXPECT_FALSE(PageShown(PagesMain::Settings));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_GT(Time::GameTimeExact(), stopped);
}

}  // namespace
