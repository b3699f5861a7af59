// The start-up meets the login screen until the player has come in once (as a guest, or with a login,
// even a refused one: the stored answer is what counts); the login screen then goes on to the
// start-up's next scene. The autoplayer gets past it as a player does, through the pointer.
#include "engine/ui/Toggle.h"
#include "platform/Settings.h"
#include "scenes/AutoplayLogin.h"
#include "services/ServicesFixture.h"
#include "social/LoginHandler.h"
#include "social/LoginSceneCalls.h"

namespace {

class StartupLoginTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        SceneManager::Register(LoginSceneCalls::kSceneName, [](Scene&) { LoginSceneCalls::Build(); });
    }
};

TEST_F(StartupLoginTest, TheLoginScreenComesFirstUntilThePlayerHasComeIn) {
    struct Case {
        const char* name;
        int stored;  // -1: nothing stored
        const char* scene;
    } cases[] = {
        {"a fresh start", -1, "Login"},
        {"a guest before", 0, "Next"},
        {"a refused social login before", 1, "Next"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.stored >= 0) Settings::SetInt(LoginHandler::kTypeKey, c.stored);
        StartServices();
        Engine::Step(1.0f / 60);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene);
        EXPECT_EQ(plugin->SceneAfterStartup(), c.scene);
    }
}

TEST_F(StartupLoginTest, TheGuestGoesOnToTheNextSceneAndIsNotAskedAgain) {
    StartServices();
    Engine::Step(1.0f / 60);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Login");
    LoginSceneCalls* scene = LoginSceneCalls::Current();
    ASSERT_TRUE(scene);
    scene->privacyPolicyCheckbox->SetIsOn(true, false);
    scene->userAgreementCheckbox->SetIsOn(true, false);
    scene->Guest();
    Engine::Step(1.0f / 60);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    // Any later call of the start-up's last step goes straight on.
    plugin->LoadNextScene();
    Engine::Step(1.0f / 60);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
}

TEST_F(StartupLoginTest, TheAutoplayerTicksBothBoxesAndPlaysAsAGuest) {
    StartServices();
    Engine::Step(1.0f / 60);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Login");
    AutoplayLogin* driver = AutoplayLogin::Attach();
    Ref<AutoplayLogin> kept(driver);
    ASSERT_TRUE(RunUntil([] { return SceneManager::ActiveSceneName() == "Next"; }, 10.0));
    EXPECT_TRUE(LoginHandler::isAuthenticated());
    EXPECT_EQ(Settings::GetInt(LoginHandler::kTypeKey, -1), 0);
    Engine::Step(1.0f / 60);
    EXPECT_FALSE(kept.Get()) << "the driver goes once the screen moved on";
}

}  // namespace
