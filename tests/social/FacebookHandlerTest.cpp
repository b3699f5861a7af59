// The social handler and the login handler over a scripted network: login and its answers, the
// energy rules of gifts and asks, the daily tasks they count, the stored login keys.
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ui/meta/PageSettings.h"
#include "game/ui/widgets/ToastController.h"
#include "platform/social/ScriptedSocialNetwork.h"
#include "social/LoginHandler.h"
#include "social/SocialFixture.h"

namespace {

// Each test puts its answers into net first, then calls a handler and reads the recorded calls,
// the saved state and the toasts. The scripted answers arrive before the handler's call returns,
// so the tests check results straight away without stepping a frame.
class FacebookHandlerTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        fb = FacebookHandler_Torvane::Instance();
        login = LoginHandler::Instance();
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use these
        // pointers without checking them again.
        ASSERT_TRUE(fb && login && net);
        // Switches on the two tasks that the tests count. The list outlives the fixture, so
        // TearDown() empties it or later tests would inherit it.
        Modules::mDailyTasksActivated = {DailyTasksType::SendEnergy, DailyTasksType::InviteFriends};
    }
    void TearDown() override {
        Modules::mDailyTasksActivated.clear();
        SocialTest::TearDown();
    }
    // The enum's value is the index into the saved counters. A list too short for the type reads
    // as 0 instead of going out of range.
    static int Task(DailyTasksType type) {
        const auto& tasks = Modules::Save().mDailyTasks;
        const size_t i = static_cast<size_t>(type);
        return i < tasks.size() ? tasks[i] : 0;
    }
    static AppRequest Request(const std::string& id, const std::string& data, const std::string& fromId) {
        AppRequest r;
        r.id = id;
        r.data = data;
        r.from = {"Ann", fromId};
        return r;
    }
    // Compares the whole recorded string, verb and id together, so "DELETE g1" does not match a
    // call for another request.
    bool Called(const std::string& call) const {
        return std::find(net->mCalls.begin(), net->mCalls.end(), call) != net->mCalls.end();
    }

    FacebookHandler_Torvane* fb = nullptr;
    LoginHandler* login = nullptr;
};

// The order of steps protects the player. Energy is checked before the removal, so at the maximum
// the gift is not deleted and can be claimed later; it is added only after the removal succeeded,
// so a failure leaves 2 at 2 and the same gift cannot pay out twice.
TEST_F(FacebookHandlerTest, ClaimingAGiftNeedsRoomAndARemovedRequest) {
    struct Case {
        const char* name;
        int energy;
        bool deleteOk;
        bool claimed;
        int energyAfter;
        bool deleteAsked;
        const char* toast;
    } cases[] = {
        {"one below the maximum", Modules::mTotalEnergy - 1, true, true, Modules::mTotalEnergy, true, "Energy Added Successfully"},
        {"at the maximum", Modules::mTotalEnergy, true, false, Modules::mTotalEnergy, false, "Energy Is Full"},
        {"the removal fails", 2, false, false, 2, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        net->mLoggedIn = true;
        net->mCalls.clear();
        ToastController::Instance()->mToastMessages.clear();
        net->mAnswers["g1"] = GraphAnswer{c.deleteOk, c.deleteOk ? R"({"success":true})" : "", c.deleteOk ? "" : "down"};
        Modules::FTotalEnergy(c.energy);
        // Starts empty so that a callback saying false can be told from one that never came: the
        // refused rows must report false, not stay silent.
        std::optional<bool> claimed;
        fb->ClaimEnergy(Request("g1", "give", "7"), [&](bool ok) { claimed = ok; });
        EXPECT_EQ(claimed, c.claimed);
        EXPECT_EQ(Modules::FTotalEnergy(), c.energyAfter);
        EXPECT_EQ(Called("DELETE g1"), c.deleteAsked);
        EXPECT_EQ(LastToast(), c.toast);
    }
}

// The ask is deleted and the task counted only once the gift has really gone out. After a
// cancelled or refused dialog the ask stays, so the player can answer it again.
TEST_F(FacebookHandlerTest, SendingEnergyAnswersTheAskAndCountsTheTask) {
    struct Case {
        const char* name;
        // The values are the cancelled flag, the service's answer and the error text. The last row
        // is not cancelled and still counts as not sent, so the flag alone does not decide
        // success.
        AppRequestResult result;
        bool removed;
        int task;
    } cases[] = {
        {"sent", {false, R"({"request":"r"})", ""}, true, 1},
        {"cancelled", {true, "", ""}, false, 0},
        {"refused by the service", {false, "", "Graph error 200"}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Full length and all zeros for each row; otherwise the 1 counted by the "sent" row would
        // still be there for the two that expect 0.
        Modules::Save().mDailyTasks.assign(Modules::mTotalDailyTasks, 0);
        net->mLoggedIn = true;
        net->mCalls.clear();
        net->mRequests.clear();
        net->mRequestResult = c.result;
        net->mAnswers["a1"] = GraphAnswer{true, R"({"success":true})", ""};
        std::optional<bool> removed;
        fb->SendEnergy(Request("a1", "ask", "42"), [&](bool ok) { removed = ok; });
        // Fatal, because the checks below index the first request and would read past the end if
        // no dialog had been opened.
        ASSERT_EQ(net->mRequests.size(), 1u);
        // Two ids are in play: the energy goes to the sender, 42, while a1 names the request and
        // is what gets deleted.
        EXPECT_EQ(net->mRequests[0].mTo, std::vector<std::string>{"42"});
        EXPECT_EQ(net->mRequests[0].mData, "give");
        EXPECT_EQ(net->mRequests[0].mMessage, "Come play this great game!");
        EXPECT_EQ(removed, c.removed);
        EXPECT_EQ(Called("DELETE a1"), c.removed);
        EXPECT_EQ(Task(DailyTasksType::SendEnergy), c.task);
    }
}

TEST_F(FacebookHandlerTest, AsksAndInvitationsCarryTheirDataAndToastOnlyWhenSent) {
    net->mLoggedIn = true;
    Modules::Save().mDailyTasks.assign(Modules::mTotalDailyTasks, 0);
    net->mRequestResult = {true, "", ""};
    std::optional<bool> sent;
    fb->AskEnergy({}, [&](bool ok) { sent = ok; });
    EXPECT_EQ(sent, false);
    // An empty list of friends does not stop the ask. The dialog still opens, with no recipients
    // filled in.
    EXPECT_TRUE(net->mRequests.back().mTo.empty());
    EXPECT_EQ(LastToast(), "");

    net->mRequestResult = {false, R"({"request":"r"})", ""};
    fb->AskEnergy({"1", "2"}, [&](bool ok) { sent = ok; });
    EXPECT_EQ(sent, true);
    EXPECT_EQ(net->mRequests.back().mData, "ask");
    EXPECT_EQ(LastToast(), "Invitations Sent");

    fb->InviteFriends([&](bool ok) { sent = ok; });
    // A reference into the network's list of requests. The next InviteFriends() adds to that list
    // and can move its elements, so invite must not be read after it.
    const AppRequestDialog& invite = net->mRequests.back();
    EXPECT_EQ(invite.mData, "request");
    EXPECT_EQ(invite.mFilter, "app_non_users");
    EXPECT_EQ(invite.mTitle, "Vudirir Irid!");
    EXPECT_EQ(Task(DailyTasksType::InviteFriends), 1);
    net->mRequestResult = {true, "", ""};
    fb->InviteFriends([&](bool ok) { sent = ok; });
    // Still the 1 from the first invitation, since the cancelled one adds nothing.
    EXPECT_EQ(Task(DailyTasksType::InviteFriends), 1);
}

TEST_F(FacebookHandlerTest, AConfirmedLoginStoresTheTypeLoadsNameAndPictureThenCallsBack) {
    // The picture takes two fetches: the Graph answer only names an address, and the bytes are
    // then loaded from it. The address here and the key in mPictures must therefore be the same.
    net->mAnswers["/me/picture"] = GraphAnswer{true, R"({"data":{"url":"https://pics/me.jpg"}})", ""};
    net->mPictures["https://pics/me.jpg"] = "JPEGBYTES";
    net->mAnswers["me"] = GraphAnswer{true, R"({"name":"Dee"})", ""};
    std::string picture;
    // Called so that the bridge exists before the hook is replaced. If it were first created
    // during the login, its own hook could overwrite the one set below.
    BridgeManager_Torvane::Instance();
    fb->LoadPicture = [&](const std::string& bytes) { picture = bytes; };  // in place of the bridge's hook
    int calls = 0;
    login->Login(LoginType::FACEBOOK, [&] { ++calls; });
    EXPECT_EQ(net->mCalls.front(), "LOGIN public_profile,email,user_friends");
    EXPECT_EQ(calls, 1);
    // The default of -1 tells a missing key from a stored type: Facebook is stored as 1, and 0 is
    // a real value, the guest.
    EXPECT_EQ(Settings::GetInt(LoginHandler::kTypeKey, -1), 1);
    EXPECT_EQ(picture, "JPEGBYTES");
    EXPECT_EQ(fb->userName, "Dee");
    EXPECT_EQ(LoginHandler::getUserName(), "Dee");

    // Logged in already: nothing happens, not even the callback.
    net->mCalls.clear();
    login->Login(LoginType::FACEBOOK, [&] { ++calls; });
    EXPECT_TRUE(net->mCalls.empty());
    EXPECT_EQ(calls, 1);

    login->SignOut(LoginType::FACEBOOK, [&] { ++calls; });
    // From 1 to 2: a sign-out does run its callback, unlike the repeated login above.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(fb->IsLoggedIn());
    EXPECT_FALSE(LoginHandler::isAuthenticated());
    EXPECT_EQ(LoginHandler::getUserName(), "");
}

TEST_F(FacebookHandlerTest, AFailedOrOfflineLoginNeverCallsBack) {
    int calls = 0;
    net->mLoginResult = SocialLoginResult::Denied;
    login->Login(LoginType::FACEBOOK, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Settings::GetInt(LoginHandler::kTypeKey, -1), 1) << "a failed login still stores its type";

    // The denied login has left its type behind. It is removed so that the offline half starts
    // clean and isAuthenticated() below is not answered by the old key.
    Settings::DeleteKey(LoginHandler::kTypeKey);
    plugin->isInternetAvailable = false;
    net->mCalls.clear();
    login->Login(LoginType::FACEBOOK, [&] { ++calls; });
    EXPECT_EQ(LastToast(), "Network Not Available");
    // Each handler checks the connection for itself and has its own wording, which tells the two
    // apart here. Neither gets as far as the network.
    fb->Login([&] { ++calls; });
    EXPECT_EQ(LastToast(), "Internet Not Available");
    EXPECT_TRUE(net->mCalls.empty());
    EXPECT_FALSE(LoginHandler::isAuthenticated());
    EXPECT_EQ(calls, 0);
}

TEST_F(FacebookHandlerTest, GuestLoginIsStoredAndSignOutRemovesBothKeys) {
    int calls = 0;
    login->Login(LoginType::GUEST, [&] { ++calls; });
    // A guest login finishes without running its callback, so a caller must not wait for one.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(LoginHandler::isAuthenticated());
    EXPECT_EQ(LoginHandler::getAuthenticatedType(), 0);
    EXPECT_EQ(LoginHandler::getUserName(), "Guest");
    // The guest's sign-out must cope with having no callback.
    login->SignOut(LoginType::GUEST, nullptr);
    EXPECT_FALSE(Settings::HasKey(LoginHandler::kTypeKey));
    EXPECT_FALSE(Settings::HasKey(LoginHandler::kNameKey));
    EXPECT_TRUE(net->mCalls.empty());
}

TEST_F(FacebookHandlerTest, AppEventsReachTheNetworkAndStartUpReportsActivation) {
    FacebookHandler_Torvane::LogEvent("level_start_3_1");
    // The number travels as a parameter named "level" and as text, so 12 arrives as "12", while
    // the event name stays as given.
    FacebookHandler_Torvane::LogEvent("level_completed_", 12);
    ASSERT_GE(net->mEvents.size(), 2u);
    // Set-up may have logged events already, so the two are found from the end: size - 2 is the
    // first, back() the second. The size check above keeps the unsigned subtraction from wrapping
    // round.
    EXPECT_EQ(net->mEvents[net->mEvents.size() - 2].first, "level_start_3_1");
    EXPECT_EQ(net->mEvents.back().second.at("level"), "12");
    plugin->OnDataLoaded();
    EXPECT_TRUE(fb->isInitialized);
    EXPECT_EQ(net->mEvents.back().first, "fb_mobile_activate_app");
}

}  // namespace

namespace {

TEST_F(FacebookHandlerTest, TheSettingsButtonLogsInAndOutAndFollowsWithItsCaption) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* page = PageSettingsController::Build(canvas, PageSettingsController::Scene::Menu);
    page->SetActive(true);
    auto* settings = page->GetComponent<PageSettingsController>();
    settings->FPageData();
    ASSERT_TRUE(settings->mLoginButton->ActiveSelf());
    EXPECT_EQ(settings->FacebookText->mText, "Log in");
    // The same button serves both ways: whether it logs in or out depends on the current login
    // state, so this one call is repeated for each step and the caption has to be right as soon as
    // it returns.
    settings->FButtons(int(PageSettingsController::ButtonsSettings::FbLogin));
    EXPECT_TRUE(fb->IsLoggedIn());
    EXPECT_EQ(settings->FacebookText->mText, "Log out");
    settings->FButtons(int(PageSettingsController::ButtonsSettings::FbLogin));
    EXPECT_FALSE(fb->IsLoggedIn());
    EXPECT_EQ(settings->FacebookText->mText, "Log in");
    EXPECT_FALSE(LoginHandler::isAuthenticated());
    // A refused login leaves the caption as it was.
    net->mLoginResult = SocialLoginResult::Denied;
    settings->FButtons(int(PageSettingsController::ButtonsSettings::FbLogin));
    EXPECT_EQ(settings->FacebookText->mText, "Log in");
}

}  // namespace
