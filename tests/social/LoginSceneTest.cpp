// The login screen: its agreements gate every login, and each way in ends by loading the next scene.
#include "engine/ui/Toggle.h"
#include "social/LoginHandler.h"
#include "social/LoginSceneCalls.h"
#include "social/SocialFixture.h"

namespace {

class LoginSceneTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        LoginSceneCalls::sLoadScene = [this](const std::string& name) { loaded.push_back(name); };
        scene = LoginSceneCalls::Build();
    }
    void TearDown() override {
        LoginSceneCalls::sLoadScene = nullptr;
        LoginHandler::sAuthenticateListener = nullptr;
        SocialTest::TearDown();
    }

    LoginSceneCalls* scene = nullptr;
    std::vector<std::string> loaded;
};

TEST_F(LoginSceneTest, EveryLoginWaitsForBothAgreements) {
    struct Case {
        bool privacy, agreement;
        const char* toast;
    } cases[] = {
        {false, false, "Please agree to the Privacy Policy"},
        {false, true, "Please agree to the Privacy Policy"},
        {true, false, "Please agree to the User Agreement"},
    };
    for (const Case& c : cases) {
        scene->privacyPolicyCheckbox->SetIsOn(c.privacy, false);
        scene->userAgreementCheckbox->SetIsOn(c.agreement, false);
        LoginSceneCalls* s = scene;
        const std::vector<std::function<void()>> presses = {[s] { s->Guest(); }, [s] { s->Facebook(); }, [s] { s->Twitter(); }};
        for (const auto& press : presses) {
            ToastController::Instance()->mToastMessages.clear();
            press();
            EXPECT_EQ(LastToast(), c.toast);
        }
    }
    EXPECT_FALSE(LoginHandler::isAuthenticated());
    EXPECT_TRUE(net->mCalls.empty());
    EXPECT_TRUE(loaded.empty());
}

TEST_F(LoginSceneTest, GuestIsStoredAndTheGameGoesOn) {
    scene->privacyPolicyCheckbox->SetIsOn(true, false);
    scene->userAgreementCheckbox->SetIsOn(true, false);
    scene->Guest();
    EXPECT_TRUE(LoginHandler::isAuthenticated());
    // Guest is stored as 0, so the fallback of -1 tells a stored guest from nothing stored.
    EXPECT_EQ(Settings::GetInt(LoginHandler::kTypeKey, -1), 0);
    EXPECT_EQ(loaded, std::vector<std::string>{"Next"});
    EXPECT_TRUE(scene->Loading->ActiveSelf());
}

TEST_F(LoginSceneTest, ASocialLoginGoesOnConfirmedOrRefused) {
    scene->privacyPolicyCheckbox->SetIsOn(true, false);
    scene->userAgreementCheckbox->SetIsOn(true, false);
    net->mLoginResult = SocialLoginResult::Denied;
    scene->Facebook();
    // A refusal is reported but does not hold the player: the type is stored as 1 and the next
    // scene still loads.
    EXPECT_EQ(LastToast(), "Authentication Failed");
    EXPECT_EQ(Settings::GetInt(LoginHandler::kTypeKey, -1), 1);
    ASSERT_EQ(loaded.size(), 1u);

    net->mLoginResult = SocialLoginResult::Confirmed;
    ToastController::Instance()->mToastMessages.clear();
    scene->Facebook();
    EXPECT_EQ(LastToast(), "");
    // The list still holds the refused login's scene, so 2 means one more load.
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(net->IsLoggedIn());
}

}  // namespace
