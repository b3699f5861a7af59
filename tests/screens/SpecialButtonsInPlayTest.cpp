// The two special buttons of the real level scene, tapped through the pointer as a player taps them:
// with stock in the save (and the power-up unlocked) they work; without stock they do nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/UIInput.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/level/CustomerController.h"
#include "game/level/GameManager.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/level/ItemSpecialPowerData.h"
#include "game/ui/level/PageGamePlay.h"
#include "platform/AppInfo.h"
#include "scenes/GameScene.h"

namespace {

void Tap(SceneObject* uiObject) {
    UIInput::SetWindowSize({Letterbox::kCanvasW, Letterbox::kCanvasH});
    float wx, wy;
    Letterbox(Letterbox::kCanvasW, Letterbox::kCanvasH)
        .CanvasToWindow(uiObject->Position().x, uiObject->Position().y, wx, wy);
    UIInput::PointerDown({wx, wy});
    Engine::Step(1.0f / 60);
    UIInput::PointerUp({wx, wy});
    Engine::Step(1.0f / 60);
}

}  // namespace

TEST(SpecialButtonsInPlay, TapsUseTheSavedStock) {
    Engine::Reset();
    Modules::ResetState();
    AppInfo::SetDataPath(testing::TempDir() + "/special-buttons");
    std::string error;
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    ASSERT_TRUE(RegisterGameScene(SIZZLE_CONTENT_DIR, error)) << error;
    Modules::mLevelNoCurrent = 0;
    std::filesystem::remove_all(testing::TempDir() + "/special-buttons");
    SceneManager::Load("GameMain");
    Engine::Step(0);
    // The scene's save owner started from the first-start record; the player has come a long way since.
    SaveData& save = Modules::Save();
    save.mSubLevelCompleted[0] = 1;  // past the first tutorial
    save.mPowerUpsUnlocked.assign(Modules::mTotalPowerUps, 1);
    save.mPowerUpsAvailable.assign(Modules::mTotalPowerUps, 0);
    save.mPowerUpsAvailable[size_t(PowerUp::BigMagicPudding)] = 2;
    save.mIsFirstVisit = false;
    SceneManager::Load("GameMain");  // the level again, on that record
    Engine::Step(0);
    ASSERT_TRUE(Engine::RunUntil(
        [] {
            GameManager* gm = GameManager::Instance();
            return gm && gm->mIsPlay && !gm->FCustomersInRoom().empty();
        },
        60 * 30, 1.0f / 60));
    auto* hud = dynamic_cast<PageGamePlay*>(UIManagerMain::Instance()->FPageComponent(PagesMain::GamePlay));
    ASSERT_NE(hud, nullptr);
    ItemSpecialPowerData* pudding = hud->mItemSpecialPowerData[0];
    ItemSpecialPowerData* cupcake = hud->mItemSpecialPowerData[1];
    Engine::RunFrames(30, 1.0f / 60);  // the first customer reaches the counter

    Tap(cupcake->Object());  // no stock: nothing
    EXPECT_FALSE(cupcake->mShowTimer);
    Tap(pudding->Object());
    EXPECT_TRUE(pudding->mShowTimer);
    EXPECT_EQ(save.mPowerUpsAvailable[size_t(PowerUp::BigMagicPudding)], 1);
    for (CustomerController* c : GameManager::Instance()->FCustomersInRoom()) EXPECT_TRUE(c->mInHappy);

    Engine::Reset();
    Modules::ResetState();
    Time::SetTimeScale(1);
}
