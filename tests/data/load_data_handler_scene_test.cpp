// The handler as the engine runs it: it copies on its first frame, and a scene loaded again or a
// second scene with its own handler leaves the tables of the first load in place.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"

namespace {

GameContent WithFriesPay(int pay) {
    GameContent c;
    c.mItemDetails = {{"Fries", TableDishes::BurgerShopFries, {pay, pay + 1, pay + 2}, {100, 250}}};
    c.mPowerUpUnlockLevels = {pay};
    c.mLevelData.resize(static_cast<size_t>(pay));
    return c;
}

class LoadDataHandlerScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Modules::ResetState();
    }
    void TearDown() override {
        Engine::Reset();
        Modules::ResetState();
    }
    static void Build(const char* name, int pay) {
        SceneManager::Register(name, [pay](Scene&) {
            SceneObject* o = SceneObject::Create("Data");
            o->AddComponent<LoadDataHandler>()->SetContent(WithFriesPay(pay));
        });
    }
};

TEST_F(LoadDataHandlerScene, CopiesOnItsFirstFrameOnlyOncePerRun) {
    Build("First", 5);
    Build("Second", 50);
    SceneManager::Load("First");
    Engine::Step(1.0f / 60);  // the switch happens at the end of this frame
    EXPECT_FALSE(Modules::mDataLoaded);
    Engine::Step(1.0f / 60);  // the handler's first frame
    ASSERT_TRUE(Modules::mDataLoaded);
    EXPECT_EQ(Modules::mDishPay["13"], (std::vector<int>{5, 6, 7}));

    for (const char* next : {"Second", "First"}) {
        SceneManager::Load(next);
        Engine::RunFrames(3);
        EXPECT_EQ(SceneManager::ActiveSceneName(), next);
        EXPECT_EQ(Modules::mDishPay["13"], (std::vector<int>{5, 6, 7})) << next;
        EXPECT_EQ(Modules::mPowerUpUnlockLevels, std::vector<int>{5}) << next;
        EXPECT_EQ(Modules::mLevelData.size(), 5u) << next;
    }
}

TEST_F(LoadDataHandlerScene, AHandlerTakesTheContentReadAtStart) {
    std::string error;
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    SceneObject* o = SceneObject::Create("Data");
    auto* handler = o->AddComponent<LoadDataHandler>();
    EXPECT_EQ(handler->mItemDetails.size(), 112u);
    EXPECT_EQ(handler->mAchievementsReward, Modules::mAchievementsReward);
}

}  // namespace
