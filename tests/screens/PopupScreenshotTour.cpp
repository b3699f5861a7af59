// Headless pictures of the level's popups (offers, pause, exit) for eyeballing: set SIZZLE_SHOTS=<dir>
// and run   screens_tests --gtest_filter=PopupScreenshotTour.*
// Without the variable the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/FrontEnd.h"
#include "support/PictureCheck.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/level/GameManager.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/level/ItemPausePowerData.h"
#include "game/ui/level/PagePause.h"
#include "platform/AppInfo.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"

namespace {

// Rounds to whole steps of a sixtieth: 0.6 s is 36 steps. Adding a half before the cut keeps a
// product just under a whole number from losing a step. Only the final state is drawn, once.
void Frames(FrontEnd& front, float seconds) {
    int n = int(seconds * 60 + 0.5f);
    for (int i = 0; i < n; ++i) Engine::Step(1.0f / 60);
    front.Render();
}

}  // namespace

TEST(PopupScreenshotTour, OffersPauseAndExit) {
    PictureCheck pictures("popups");
    if (!pictures.Enabled()) GTEST_SKIP() << "set SIZZLE_SHOTS to a folder to take the pictures";
    const std::string out = pictures.Folder();
    // A fresh save each time: the tour never writes its record back.
    std::filesystem::remove_all(out + "/popup-data");
    // Set before the content is loaded and before the save is first used here, so the tour works
    // on its own folder.
    AppInfo::SetDataPath(out + "/popup-data");
    FrontEnd front;
    FrontEndOptions fo;
    fo.mHeadless = true;
    ASSERT_TRUE(front.Open(fo)) << front.Error();
    std::string error;
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    ASSERT_TRUE(RegisterGameScene(SIZZLE_CONTENT_DIR, error)) << error;
    RegisterLoadingScene(SIZZLE_CONTENT_DIR);
    ASSERT_TRUE(RegisterMenuScene(SIZZLE_CONTENT_DIR, error)) << error;
    Modules::mLevelNoCurrent = 3;
    Modules::mPowerUpsSelected = {PowerUp::DoublePay};
    Modules::Save().mIsFirstVisit = false;
    Modules::Save().mVolumeSound = 0;
    SceneManager::Load("GameMain");
    Engine::Step(0);
    Frames(front, 6.0f);
    auto* ui = UIManagerMain::Instance();
    ASSERT_NE(ui, nullptr);

    const std::pair<PagesMain, const char*> offers[] = {{PagesMain::MoreCustomers, "more_customers.png"},
                                                        {PagesMain::MoreTime, "more_time.png"},
                                                        {PagesMain::SecondChance, "second_chance.png"}};
    // Without stock the MoreTime offer has to show its price in the picture.
    Modules::Save().mPowerUpsAvailable[size_t(PowerUp::MoreTime)] = 0;
    // Set by hand because the page is opened directly below; the condition decides the title of
    // the second chance page.
    Modules::mConditionSecondChance = Condition::NoBurning;
    for (auto& [page, file] : offers) {
        ui->FShowPage(page);
        Frames(front, 0.6f);
        pictures.Take(front, out + "/" + file);
        ui->FClosePage(page);
        // Time for the closed offer to pop out, so it does not show in the next picture.
        Frames(front, 0.4f);
    }
    // Boosters unlocked, one without stock, one picked on the page.
    for (int p = 0; p < 5; ++p) Modules::Save().mPowerUpsUnlocked[size_t(p)] = 1;
    // Has to come after the loop, which could otherwise unlock it again.
    Modules::Save().mPowerUpsUnlocked[size_t(PowerUp::HelpingHand)] = 0;
    Modules::Save().mPowerUpsAvailable[size_t(PowerUp::InstantCook)] = 0;
    ui->FShowPage(PagesMain::Pause);
    Frames(front, 0.6f);
    ui->FButtonsPause(0);  // music off
    ui->FButtonsPause(4);  // three taps
    // If the page is not the expected type the pick is skipped and the picture is taken all the
    // same.
    if (auto* pause = dynamic_cast<PagePause*>(ui->FPageComponent(PagesMain::Pause)))
        pause->mPowerUps[4]->FButtonPower();  // ComboExtender picked
    Frames(front, 0.1f);
    pictures.Take(front, out + "/pause.png");
    // Opened without closing the pause page, so the picture shows the question lying over it.
    ui->FShowPage(PagesMain::ExitLevel);
    Frames(front, 0.6f);
    pictures.Take(front, out + "/exit_level.png");
    // The scene is reset while the front end is still open, and the front end closes last. The
    // time scale is put back because the pause page was never continued, and a later test in the
    // same run would inherit it.
    Engine::Reset();
    Time::SetTimeScale(1);
    front.Close();
}
