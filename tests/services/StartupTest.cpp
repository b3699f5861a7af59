/*
 * Checks service start-up, the network clock, the back key, native dialogs and sharing by driving
 * the ServicesTest fixture and reading the state and native calls that result. Tests that need a
 * host start a LoopbackServer, hand its authority to the start-up and step frames until the scene
 * "Next" is active before they read plugin. The others set plugin->isInternetAvailable by hand
 * after StartServices() and judge mBridge->mCalls, a log that keeps growing and so has to be
 * cleared before the step under test. The parser of the time text is tested alone, without the
 * fixture.
 */
#include <chrono>
#include <thread>

#include "ServicesFixture.h"
#include "engine/Input.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "services/config/GameConstants_Torvane.h"
#include "support/LoopbackServer.h"
#include "telemetry/InternetHandler.h"

namespace {

TEST_F(ServicesTest, OfflineStartGoesOnAtOnceAndCreatesTheFlagsFile) {
    // One frame: nothing waits on a probe or a timeout (the start-up benchmark measures how long it takes).
    StartServices();
    // A single step has to be enough. There is no RunUntil here, so a wait added to the offline
    // path fails the scene check below.
    Engine::Step(1.0f / 60);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    ASSERT_TRUE(plugin);
    EXPECT_FALSE(plugin->isInternetAvailable);
    EXPECT_TRUE(plugin->mStartupDone);
    auto* flags = GameDataHandler::Instance();
    ASSERT_TRUE(flags && flags->GameData);
    EXPECT_EQ(*flags->GameData, GameData{});
    EXPECT_TRUE(std::filesystem::exists(GameConstants_Torvane::LocalGameDataPath()));
    EXPECT_EQ(WebClient::InFlight(), 0) << "nothing is sent without a host";
}

TEST_F(ServicesTest, NetworkTimeComesFromTheHostAndFallsBackToTheDevice) {
    // Status and body must both be good for the host's time to count: the second row has status
    // 200 with text that does not parse, the third the right text with status 500.
    struct Case {
        const char* mBody;
        int mStatus;
        bool mFromServer;
    } cases[] = {{"5-11-2021#9:7:30", 200, true}, {"garbage", 200, false}, {"5-11-2021#9:7:30", 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mBody + std::string(" ") + std::to_string(c.mStatus));
        // The fixture has already been set up once for the test, so each row tears that down and
        // starts afresh. Otherwise a later row would find "Next" already active and the clock of
        // the row before.
        TearDown();
        SetUp();
        LoopbackServer server;
        server.Route("/", LoopbackServer::Reply(200, "ok", 50));
        server.Route("/time.php", LoopbackServer::Reply(c.mStatus, c.mBody, 50));
        StartServices(server.Authority());
        ASSERT_TRUE(RunUntil([] { return SceneManager::ActiveSceneName() == "Next"; }));
        EXPECT_TRUE(plugin->isInternetAvailable);
        // InFlight() is also 0 before the time request goes out, so the hit is asked for as well.
        // Together they mean the request was made and has ended; the short run after it gives the
        // answer frames to be handed over.
        ASSERT_TRUE(RunUntil([&] { return server.Hits("/time.php") > 0 && WebClient::InFlight() == 0; }));
        Run(0.05f);
        // The text puts the day first and LocalDateTime the year, so "5-11-2021#9:7:30" is 5
        // November 2021, 09:07:30.
        const LocalDateTime want{2021, 11, 5, 9, 7, 30};
        EXPECT_EQ(plugin->currentDateTime == want, c.mFromServer);
        if (!c.mFromServer) {
            // The device's clock differs from run to run, so the fallback is recognised by a year
            // that the host's 2021 cannot give.
            EXPECT_GE(plugin->currentDateTime.year, 2024);
        }
    }
}

TEST_F(ServicesTest, AProbeThatFailsReportsOfflineWithoutWaitingForTheTimeout) {
    LoopbackServer server;
    server.Route("/", LoopbackServer::Reply(200, "x", 0, LoopbackServer::Kind::Malformed));
    StartServices(server.Authority());
    // The limit of 2.0 is the point of the test: a broken answer must end the probe at once, and
    // one that sat out a longer timeout would miss it.
    ASSERT_TRUE(RunUntil([] { return SceneManager::ActiveSceneName() == "Next"; }, 2.0));
    EXPECT_FALSE(plugin->isInternetAvailable);
    // The time is asked for only after a probe that succeeded, so a failed one must leave this
    // route untouched.
    EXPECT_EQ(server.Hits("/time.php"), 0);
}

// The probe's limit is real time. Frames as short as a headless run steps them (here as fast as the
// machine goes) must not use it up before a slow host answers, and a host that never answers is given
// up once the limit has passed on the clock, not before.
TEST_F(ServicesTest, TheProbeWaitsOnRealTimeHoweverFastTheFramesRun) {
    struct Case {
        const char* mName;
        LoopbackServer::Answer mAnswer;
        float mLimit;
        bool mOnline;
    } cases[] = {
        {"answer after 400 ms, limit 1 s", LoopbackServer::Reply(200, "ok", 400), 1.0f, true},
        {"never an answer, limit 0.5 s", LoopbackServer::Reply(200, "", 0, LoopbackServer::Kind::Silent), 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        TearDown();
        SetUp();
        LoopbackServer server;
        server.Route("/", c.mAnswer);
        ServiceHosts::SetOverride(server.Authority(), "");
        GameScene_EnsureSave();
        EnsureRunServices();
        ServiceLayer::Create("", "Next", "Start");
        plugin = PluginManager::Instance();
        auto* probe = InternetHandler::Instance();
        ASSERT_TRUE(probe);
        // The limit can only be set here: the probe exists once ServiceLayer::Create has run, and
        // the first step below may already start counting. That is why the start-up is spelled out
        // instead of calling StartServices().
        probe->timeOut = c.mLimit;
        const auto started = std::chrono::steady_clock::now();
        int frames = 0;
        // The loop never sleeps, so 1/60 s of game time passes in however little real time a step
        // takes. A probe that added up frame times would use up a 1 s limit after 60 frames, well
        // before an answer due at 400 ms on a fast machine. The 5 s bound ends the loop if the
        // scene never changes.
        while (SceneManager::ActiveSceneName() != "Next" &&
               std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
            Engine::Step(1.0f / 60);
            ++frames;
        }
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ASSERT_EQ(SceneManager::ActiveSceneName(), "Next");
        EXPECT_EQ(plugin->isInternetAvailable, c.mOnline) << frames << " frames in " << waited << " s";
        if (!c.mOnline) {
            // With a limit of 0.5 s the wait must lie between 0.5 s and 1.5 s. The lower bound
            // catches giving up by frame count, the upper one a probe that hangs on after its
            // limit.
            EXPECT_GE(waited, c.mLimit) << "gave up after " << frames << " frames";
            EXPECT_LT(waited, c.mLimit + 1.0);
        }
    }
}

// Fields may have one digit or two and a line break may follow, but the date must exist: 29-2-2024
// passes because 2024 is a leap year, 30-2-2024 does not. A missing "#", year or seconds, an hour
// of 25, a letter or empty text gives no value instead of a partly filled one.
TEST(NetworkTimeText, ParsesDayMonthYearHashTime) {
    struct Case {
        const char* mText;
        bool mOk;
        LocalDateTime mWant;
    } cases[] = {
        {"5-11-2021#9:7:30", true, {2021, 11, 5, 9, 7, 30}},
        {"05-11-2021#09:07:30", true, {2021, 11, 5, 9, 7, 30}},
        {"29-2-2024#23:59:59\n", true, {2024, 2, 29, 23, 59, 59}},
        {"30-2-2024#1:2:3", false, {}},
        {"5-11-2021 9:7:30", false, {}},
        {"5-11#9:7:30", false, {}},
        {"5-11-2021#9:7", false, {}},
        {"5-11-2021#25:7:30", false, {}},
        {"a-11-2021#9:7:30", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        auto t = PluginManager::StringToDateTime(c.mText);
        EXPECT_EQ(t.has_value(), c.mOk) << c.mText;
        // Refused rows have an empty mWant, so the value is compared only when the text should
        // parse and did. A mismatch between the two is already reported above.
        if (t && c.mOk) {
            EXPECT_TRUE(*t == c.mWant) << c.mText;
        }
    }
}

// The back key on the top screen, by connectivity and exitPageAdType.
TEST_F(ServicesTest, BackKeyRulesAtTheTopScreen) {
    StartServices();
    auto* lib = TorvaneLibHandler_Torvane::Instance();
    ASSERT_TRUE(lib && mBridge);
    // Clears the log first and returns a copy, so each result holds the calls of that one press.
    auto press = [&] {
        mBridge->mCalls.clear();
        lib->OnBackKey();
        return mBridge->mCalls;
    };
    const std::string dialog = "showAlertDialog Sizzle Street|Do you want to exit?|Yes|No|false";
    // Offline the ad type makes no difference and the dialog opens for 5 and 1 alike. Online, 0
    // asks, 1 uses the web view and 5 makes no native call at all.
    struct Case {
        bool mOnline;
        int mType;
        // The second press follows with nothing reset in between: a web view that is showing gets
        // hidden, while the dialog is simply asked for again.
        std::vector<std::string> mFirst, mSecond;
    } cases[] = {
        {true, 0, {dialog}, {dialog}},
        {true, 1, {"showWebView"}, {"hideWebView"}},
        {true, 5, {}, {}},
        {false, 5, {dialog}, {dialog}},
        {false, 1, {dialog}, {dialog}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mOnline) + " type " + std::to_string(c.mType));
        plugin->isInternetAvailable = c.mOnline;
        ServerDataHandler::Instance()->BaseData.exitPageAdType = c.mType;
        // All rows share one handler, so the flag is put back; a web view still marked as shown
        // would change what the first press does.
        lib->isWebViewShown = false;
        EXPECT_EQ(press(), c.mFirst);
        EXPECT_EQ(press(), c.mSecond);
    }
    // A page's own back action comes first and the exit rules are not reached.
    SceneObject::Create("Back")->AddComponent<BackButtonHandler>();
    int pageBacks = 0;
    BackButtonHandler::FRegister([&] { ++pageBacks; });
    EXPECT_TRUE(press().empty());
    EXPECT_EQ(pageBacks, 1);
}

// One press of the key in a real frame: the page's action runs once (never twice through two readers),
// and with no page action left the top screen's exit dialog opens once.
TEST_F(ServicesTest, OneBackKeyPressActsOnce) {
    StartServices();
    Engine::Step(1.0f / 60);
    // Added only when there is none yet, so that the test does not itself put in a second reader
    // of the key.
    if (!BackButtonHandler::Instance()) SceneObject::Create("Back")->AddComponent<BackButtonHandler>();
    plugin->isInternetAvailable = false;
    int pageBacks = 0;
    BackButtonHandler::FRegister([&] { ++pageBacks; });
    mBridge->mCalls.clear();
    Input::PressBackKey();
    Engine::Step(1.0f / 60);
    EXPECT_EQ(pageBacks, 1);
    EXPECT_TRUE(mBridge->mCalls.empty());
    // With the page's action gone the same key reaches the exit rules. Being offline, they open
    // the dialog whatever exitPageAdType holds.
    BackButtonHandler::FUnregister();
    Input::PressBackKey();
    Engine::Step(1.0f / 60);
    EXPECT_EQ(pageBacks, 1);
    ASSERT_EQ(mBridge->mCalls.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the dialog's texts open.
    EXPECT_EQ(mBridge->mCalls[0].rfind("showAlertDialog", 0), 0u);
}

TEST_F(ServicesTest, DialogAnswersActByTheDialogsPurpose) {
    StartServices();
    auto* lib = TorvaneLibHandler_Torvane::Instance();
    plugin->isInternetAvailable = true;
    int quits = 0;
    // The hook is static and captures a local by reference, so it has to be cleared at the end,
    // before quits goes out of scope.
    PluginManager::mQuitApp = [&] { ++quits; };
    struct Case {
        NativeDialogType mType;
        const char* mAnswer;
        const char* mCall;  // expected native call, "" for none
        int mQuits;
    } cases[] = {
        {NativeDialogType::EXITPAGE, "no", "", 0},
        {NativeDialogType::EXITPAGE, "yes", "", 1},
        {NativeDialogType::SHAREPOPUP, "yes", "nativeIntentShare https://play.google.com/store/apps/details?id=com.sizzlestreet.game", 0},
        {NativeDialogType::RATEPOPUP, "yes", "openUrl market://details?id=com.sizzlestreet.game", 0},
        {NativeDialogType::RATEPOPUP, "no", "", 0},
        {NativeDialogType::WATCHVIDEO, "yes", "", 0},
    };
    for (const Case& c : cases) {
        mBridge->mCalls.clear();
        quits = 0;
        // The rows share one GameData. The "yes" to RATEPOPUP sets isRated, and without this reset
        // the "no" row after it would still find it true.
        GameDataHandler::Instance()->GameData->isRated = false;
        lib->ShowAlertDialog("m", "y", "n", c.mType);
        // Opening the dialog is itself a native call. Clearing again leaves only what the answer
        // causes.
        mBridge->mCalls.clear();
        mBridge->Answer("AlertCallback", c.mAnswer);
        EXPECT_EQ(quits, c.mQuits) << static_cast<int>(c.mType) << c.mAnswer;
        if (*c.mCall) {
            EXPECT_TRUE(mBridge->Called(c.mCall)) << c.mCall;
        } else {
            EXPECT_TRUE(mBridge->mCalls.empty()) << static_cast<int>(c.mType) << c.mAnswer;
        }
        EXPECT_EQ(GameDataHandler::Instance()->GameData->isRated,
                  c.mType == NativeDialogType::RATEPOPUP && std::string(c.mAnswer) == "yes");
    }
    // The update dialog's "no" clears the purpose and goes on to the next scene.
    lib->ShowAlertDialog("m", "y", "n", NativeDialogType::UPDATEPOPUP);
    mBridge->Answer("AlertCallback", "no");
    EXPECT_EQ(lib->nativeDialogType, NativeDialogType::NONE);
    // Any other web view answer is a package id whose store page opens.
    mBridge->mCalls.clear();
    mBridge->Answer("WebViewCallback", "com.sizzlestreet.noodlelane");
    EXPECT_TRUE(mBridge->Called("openUrl market://details?id=com.sizzlestreet.noodlelane"));
    mBridge->Answer("WebViewCallback", "close");
    // quits was last zeroed in the loop's final row, so 1 means a single quit over all the answers
    // since, the one that "close" asks for.
    EXPECT_EQ(quits, 1);
    PluginManager::mQuitApp = nullptr;
}

TEST_F(ServicesTest, SharingNeedsTheNetworkAndNamesEachTarget) {
    StartServices();
    auto* lib = TorvaneLibHandler_Torvane::Instance();
    // The services were started without a host, so sharing through plugin stops at the message.
    // The loop further down calls the library handler directly.
    plugin->NativeShare(NativeShare::WHATSAPP);
    EXPECT_TRUE(mBridge->Called("showMessage Internet Not Available"));
    plugin->isInternetAvailable = true;
    // The texts stand in the order Facebook, WhatsApp, Twitter. Instagram has none of its own and
    // is expected to send Facebook's.
    ServerDataHandler::Instance()->BaseData.Share = Share{"fb", "wa", "tw"};
    mBridge->mCalls.clear();
    for (NativeShare t : {NativeShare::FACEBOOK, NativeShare::TWITTER, NativeShare::WHATSAPP, NativeShare::INSTAGRAM})
        lib->NativeSharing(t);
    EXPECT_EQ(mBridge->mCalls, (std::vector<std::string>{"nativeShare com.facebook.katana fb", "nativeShare com.twitter.android tw",
                                                         "nativeShare com.whatsapp wa", "nativeShare com.instagram.android fb"}));
    mBridge->mCalls.clear();
    mBridge->Answer("OnShareAppNotFound", "com.whatsapp");
    mBridge->Answer("OnShareAppNotFound", "org.other");
    // Two answers give one message: com.whatsapp is matched to a name, org.other is not and is
    // passed over in silence. The double space belongs to the expected text.
    EXPECT_EQ(mBridge->mCalls, std::vector<std::string>{"showMessage WhatsApp  Not Installed"});
}

}  // namespace
