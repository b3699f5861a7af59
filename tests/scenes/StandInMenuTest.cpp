// The stand-in menu hands a level over as the target page will: the sub-level's free power-ups go
// with it whoever plays, and a level left paused starts running again there.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "scenes/StandInMenu.h"

namespace {

SceneObject* FindNamed(SceneObject* o, const std::string& name) {
    if (!o) return nullptr;
    if (o->Name() == name) return o;
    for (size_t i = 0; i < o->ChildCount(); ++i)
        if (SceneObject* hit = FindNamed(o->Child(i), name)) return hit;
    return nullptr;
}

}  // namespace

TEST(StandInMenu, PlayHandsOverTheFreePowerUpsOfTheNextSubLevel) {
    Engine::Reset();
    Modules::ResetState();
    std::string error;
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    ASSERT_GE(Modules::mLevelData.size(), 9u);
    SaveData save;
    save.mSubLevelCompleted.assign(Modules::mTotalLevels, 0);
    save.mPowerUpsAvailable.assign(Modules::mTotalPowerUps, 3);
    for (int l = 0; l < 8; ++l) save.mSubLevelCompleted[size_t(l)] = 3;
    save.mSubLevelCompleted[8] = 1;  // level 9, its second sub-level is next
    Modules::BindSaveData(&save);
    const FreePowerData& free = Modules::mLevelData[8].mSubLevelData[1].mFreePowerData;
    ASSERT_FALSE(free.mPowerUp.empty()) << "the content gives this sub-level a free power-up";

    Time::SetTimeScale(0);  // as a level left from its pause page hands it over
    Modules::mPowerUpsSelected = {PowerUp::DoublePay};  // left over from an earlier level
    RegisterStandInMenu();
    SceneManager::Register("GameMain", [](Scene&) {});
    SceneManager::Load("GameMenu");
    Engine::Step(0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    SceneObject* play = nullptr;
    for (const auto& root : SceneManager::ActiveScene()->Roots())
        if ((play = FindNamed(root.get(), "Play"))) break;
    ASSERT_NE(play, nullptr);
    play->GetComponent<Button>()->Click();
    EXPECT_EQ(Modules::mLevelNoCurrent, 8);
    EXPECT_EQ(Modules::mFreePowerUpsSelected, free.mPowerUp);
    EXPECT_EQ(Modules::mTimerFreePowerUps, float(free.mTimer));
    EXPECT_TRUE(Modules::mPowerUpsSelected.empty());

    Engine::Reset();
    Modules::BindSaveData(nullptr);
    Modules::ResetState();
}
