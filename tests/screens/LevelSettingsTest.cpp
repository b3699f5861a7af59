// The settings page opened in a level: the level stands still while it is open and runs on after.
#include "screens/LevelScreensFixture.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/meta/PageSettings.h"

namespace {
using namespace level_test;

TEST_F(LevelScreensTest, SettingsStopTheLevelUntilTheyAreClosed) {
    BuildScreens(MakeLevel(MakeSub(LevelType::Timer, TargetType::Coins, 100, Customers(3))));
    RunFor(0.5f);
    ui->FShowPage(PagesMain::Settings);
    RunFor(0.5f);
    ASSERT_TRUE(ui->FIsPageOpen(PagesMain::Settings));
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const float gameTime = Time::GameTime();
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(Time::GameTime(), gameTime) << "the level's clock stands still";
    ASSERT_TRUE(BackButtonHandler::FPressBack());
    RunFor(0.5f);
    EXPECT_FALSE(ui->FIsPageOpen(PagesMain::Settings));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_GT(Time::GameTime(), gameTime);
}

}  // namespace
