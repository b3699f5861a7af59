// Headless pictures of the level screens for eyeballing: set SIZZLE_SHOTS=<dir> and run
//   screens_tests --gtest_filter=ScreenshotTour.*
// Without the variable the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/FrontEnd.h"
#include "support/PictureCheck.h"
#include "game/data/LoadDataHandler.h"
#include "platform/AppInfo.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/level/GameManager.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/level/ItemPowerController.h"
#include "game/ui/level/PageGamePlay.h"
#include "game/ui/widgets/ToastController.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"

namespace {

// Advances in fixed steps of a sixtieth, so the same duration always gives the same number of
// steps: 0.9 s is 54. Nothing is drawn until the last step is done, so a picture shows the end of
// the span.
void Frames(FrontEnd& front, float seconds) {
    int n = int(seconds * 60 + 0.5f);
    for (int i = 0; i < n; ++i) Engine::Step(1.0f / 60);
    front.Render();
}

}  // namespace

TEST(ScreenshotTour, LevelScreens) {
    PictureCheck pictures("level");
    if (!pictures.Enabled()) GTEST_SKIP() << "set SIZZLE_SHOTS to a folder to take the pictures";
    const std::string out = pictures.Folder();
    AppInfo::SetDataPath(out + "/data");  // the tour never touches the player's own save
    FrontEnd front;
    FrontEndOptions fo;
    fo.mHeadless = true;
    ASSERT_TRUE(front.Open(fo)) << front.Error();
    std::string error;
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    ASSERT_TRUE(RegisterGameScene(SIZZLE_CONTENT_DIR, error)) << error;
    RegisterLoadingScene(SIZZLE_CONTENT_DIR);
    ASSERT_TRUE(RegisterMenuScene(SIZZLE_CONTENT_DIR, error)) << error;
    // The level can be chosen from outside; without the variable it is 3. Text that is not a
    // number gives 0, as std::atoi reports no error.
    const char* levelEnv = std::getenv("SIZZLE_SHOT_LEVEL");
    Modules::mLevelNoCurrent = levelEnv ? std::atoi(levelEnv) : 3;
    Modules::mPowerUpsSelected = {PowerUp::DoublePay, PowerUp::ComboExtender};

    Modules::Save().mIsFirstVisit = false;
    // The next 0.4 s are 24 steps, fewer than these 40 frames, so the load is still going when the
    // picture is taken.
    SceneManager::SetBackgroundLoadFrames(40);  // slow enough to catch the bar half way
    SceneManager::Load(kLoadingSceneName);
    Engine::Step(0);
    Frames(front, 0.4f);
    pictures.Take(front, out + "/loading.png");
    // Lowered again so that the rest of the load ends well within the following second and the
    // title can be shown.
    SceneManager::SetBackgroundLoadFrames(2);
    Frames(front, 1.0f);
    pictures.Take(front, out + "/title.png");

    SceneManager::Load("GameMain");
    Engine::Step(0);
    Frames(front, 0.9f);
    pictures.Take(front, out + "/level_start.png");
    if (auto* gm = GameManager::Instance()) gm->mTimerPowerUp[size_t(PowerUp::DoublePay)] = 30;
    Frames(front, 7.0f);  // card, welcome and the first customers
    auto* ui = UIManagerMain::Instance();
    ASSERT_NE(ui, nullptr);
    if (auto* gm = GameManager::Instance()) {
        int target = gm->MSubLevel().mTarget;
        // Raises the progress in four parts, each starting where the last one ended: for a target
        // of 100 that is 15, 30, 45 and 60. The frames between give each rise time to show.
        ui->FProgressData(0, float(target) * 0.15f);
        Frames(front, 0.3f);
        ui->FProgressData(float(target) * 0.15f, float(target) * 0.3f);
        Frames(front, 0.3f);
        ui->FProgressData(float(target) * 0.3f, float(target) * 0.45f);
        Frames(front, 0.3f);
        ui->FProgressData(float(target) * 0.45f, float(target) * 0.6f);
    }
    Frames(front, 1.2f);
    // Shown shortly before the picture, so the message is on screen together with the HUD.
    if (auto* t = ToastController::Instance()) t->FShowToast("50 Coins Added Successfully");
    Frames(front, 0.3f);
    pictures.Take(front, out + "/hud.png");
    // The short wait after this catches the penalty while it is still being shown.
    if (auto* gm = GameManager::Instance()) gm->FDeductPayment(3);  // an angry customer's penalty
    Frames(front, 0.3f);
    pictures.Take(front, out + "/penalty.png");

    // Has to be set before the page opens, because the page works out its coins from it on
    // opening. The 2.1 s that follow let the coin count run to its end.
    if (auto* gm = GameManager::Instance()) gm->mLevelPayment = 180;
    ui->FShowPage(PagesMain::LevelComplete);
    Frames(front, 2.1f);
    pictures.Take(front, out + "/complete.png");
    // Closed and given half a second to leave, so the fail page is not pictured over it.
    ui->FClosePage(PagesMain::LevelComplete);
    Frames(front, 0.5f);
    ui->FShowPage(PagesMain::LevelFail);
    Frames(front, 1.6f);
    pictures.Take(front, out + "/fail.png");
    // The scene is reset before the front end that draws it is closed.
    Engine::Reset();
    front.Close();
}
