// The desktop's native class: what it opens in the browser, and its dialogs as in-game pages.
#include "ServicesFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "services/bridge/DesktopNativeBridge.h"

namespace {

// Replaces the opening of addresses with a list, so no browser starts, and records each callback
// as the method name, a space and its argument.
class DesktopBridgeTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        bridge.mOpen = [this](const std::string& url) { opened.push_back(url); };
        bridge.Initilize("PluginManager", [this](const std::string& m, const std::string& a) { answers.push_back(m + " " + a); });
    }
    DesktopNativeBridge bridge;
    std::vector<std::string> opened, answers;
};

TEST_F(DesktopBridgeTest, OnlyCheckedAddressesOpen) {
    NetPolicy::SetHosts({"sizzle.example"});
    // The whole address travels as one query value, so its own ? = and & are percent-encoded; a
    // bare & would end the text parameter after a=1.
    bridge.nativeShare("com.twitter.android", "https://sizzle.example/share?a=1&b=two words");
    bridge.nativeShare("com.instagram.android", "https://sizzle.example/share");
    bridge.openUrl("market://details?id=com.sizzlestreet.noodlelane");
    // Something after the package id is enough to refuse the address, even though the scheme is
    // accepted.
    bridge.openUrl("market://details?id=com.evil&x=1");
    bridge.openUrl("https://elsewhere.example/page");
    bridge.openUrl("https://sizzle.example/page");
    bridge.openUrl("file:///etc/passwd");
    bridge.showWebView("http://sizzle.example/exit.html", "PluginManager");
    bridge.showWebView("https://sizzle.example/exit.html", "PluginManager");
    // Nine calls leave four addresses. Instagram, the id with an extra parameter, the unlisted
    // host, the file scheme and the plain http page open nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "https://twitter.com/intent/tweet?text=https%3A%2F%2Fsizzle.example%2Fshare%3Fa%3D1%26b%3Dtwo%20words",
                          "https://play.google.com/store/apps/details?id=com.sizzlestreet.noodlelane",
                          "https://sizzle.example/page",
                          "https://sizzle.example/exit.html",
                      }));
    EXPECT_EQ(answers, std::vector<std::string>{"OnShareAppNotFound com.instagram.android"});
    EXPECT_FALSE(bridge.isAppInstalled("com.facebook.katana"));
}

// The last argument of showAlertDialog decides whether the text field appears and which callback
// carries the answer.
TEST_F(DesktopBridgeTest, DialogsAnswerAsTheNativeOnesWouldAndTheBackKeySaysNo) {
    SceneObject::Create("Back")->AddComponent<BackButtonHandler>();
    EnsureRunServices();
    bridge.showAlertDialog("Sizzle Street", "Do you want to exit?", "Yes", "No", false);
    SceneObject* page = bridge.DialogPage();
    ASSERT_TRUE(page && page->ActiveSelf());
    EXPECT_FALSE(Engine::FindObject("ServiceCanvas/NativeDialog/Pop/Card/FieldRow")->ActiveSelf());
    EXPECT_TRUE(BackButtonHandler::FPressBack());
    EXPECT_EQ(answers, std::vector<std::string>{"AlertCallback no"});
    // Answering also removes the back action; one left behind would swallow the next press of the
    // back key.
    EXPECT_TRUE(BackButtonHandler::Instance()->functions.empty());

    bridge.showAlertDialog("Sizzle Street", "Enter your promo code", "Apply", "Cancel", true);
    auto* field = Engine::FindObject("ServiceCanvas/NativeDialog/Pop/Card/FieldRow")->GetComponent<InputField>();
    ASSERT_TRUE(field);
    field->SetText("SIZZLE42");
    Engine::FindObject("ServiceCanvas/NativeDialog/Pop/Card/Yes")->GetComponent<Button>()->Click();
    // With the field shown, Yes sends the typed text to PromoCallback instead of a yes to
    // AlertCallback.
    EXPECT_EQ(answers.back(), "PromoCallback SIZZLE42");
    // The answer arrives with the click, while the page needs some frames to close.
    Run(0.5f);
    EXPECT_FALSE(page->ActiveSelf());
}

}  // namespace
