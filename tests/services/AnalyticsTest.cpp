/*
 * Checks how reports leave the game: analytics events that go to a social log and an attribution
 * service, and the install count sent over HTTP. The first group swaps both services for recorders
 * and compares names and fields. The second runs the real HTTP attribution service against a
 * loopback server and waits for its sender to go idle before counting requests. The last group
 * goes through the real start-up, where the install counter depends on a setting that outlives an
 * engine reset. Hooks are static, so they have to be in place before start-up or right after it,
 * and cleared at the end.
 */
#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "game/ui/level/ResultReports.h"
#include "platform/analytics/HttpAttributionService.h"
#include "platform/analytics/RecordingAttributionService.h"
#include "services/bridge/AppIdentity.h"
#include "services/config/GameConstants_Torvane.h"
#include "support/LoopbackServer.h"
#include "telemetry/AnalyticsHandler_Torvane.h"
#include "telemetry/AppsFlyerHandler.h"
#include "telemetry/TrackInstallsHandler.h"

namespace {

using Page = AnalyticsHandler_Torvane::Page;

class AnalyticsTest : public ServicesTest {
protected:
    // The factory has to be set before StartServices, because start-up is what calls it. The
    // handler receives the recorder through a unique_ptr; mAttribution is only a view of it and is
    // valid no longer than the service itself.
    void SetUp() override {
        ServicesTest::SetUp();
        AppsFlyerHandler::sMakeService = [this] {
            auto s = std::make_unique<RecordingAttributionService>();
            mAttribution = s.get();
            return s;
        };
    }
    // The layer connects the real social network on start-up; the recording doubles replace it after.
    void StartServices(const std::string& webHost = "") {
        ServicesTest::StartServices(webHost);
        AnalyticsHandler_Torvane::sSocialSdkStarted = [this] { return mSocialStarted; };
        // Events are copied into mSocial. mSocialStarted is read again through the other hook on
        // each call, so a test can choose the answer by setting the member.
        AnalyticsHandler_Torvane::sLogAppEvent = [this](const AppEvent& e) { mSocial.push_back(e); };
    }
    // The hooks capture this test object, so they must be gone before it is destroyed, or a later
    // test would call into a dead one.
    void TearDown() override {
        AppsFlyerHandler::sMakeService = nullptr;
        AnalyticsHandler_Torvane::sSocialSdkStarted = nullptr;
        AnalyticsHandler_Torvane::sLogAppEvent = nullptr;
        ServicesTest::TearDown();
    }

    // Null until start-up has called the factory, hence the assertions on it before use.
    RecordingAttributionService* mAttribution = nullptr;
    bool mSocialStarted = true;
    std::vector<AppEvent> mSocial;
};

TEST_F(AnalyticsTest, EachFormFansOutToBothServicesWithItsNameAndFields) {
    StartServices();
    ASSERT_TRUE(plugin && mAttribution);
    EXPECT_EQ(mAttribution->mAppId, AppIdentity::kPackageName);
    EXPECT_TRUE(mAttribution->mTracking);
    using Params = std::map<std::string, std::variant<int, std::string>>;
    // One report and what each service should receive. With a value, the social log gets it as a
    // number under the event's name and the attribution service gets it as text: 4 becomes
    // {"Level_Completed", 4} and "4". Without one, the social parameters are empty and the
    // attribution value is the fixed word.
    struct Case {
        std::function<void()> mReport;
        std::string mName;
        Params mSocialParams;
        std::string mAttributionValue;
    } cases[] = {
        {[&] { plugin->SetReachedPage(Page::LF_page); }, "LF_page", {}, "Torvane"},
        {[&] { plugin->SetReachedPage("level_failed_3_2"); }, "level_failed_3_2", {}, "Torvane"},
        {[&] { plugin->SetReachedPage(Page::Level_Completed, 4); }, "Level_Completed", {{"Level_Completed", 4}}, "4"},
        {[&] { plugin->SetReachedPage("Revive", 12); }, "Revive", {{"Revive", 12}}, "12"},
        {[&] { plugin->SetReachedPage(Page::None); }, "None", {}, "Torvane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        // Both recorders are emptied so that each row sees only its own event and the count of one
        // is exact.
        mSocial.clear();
        mAttribution->mEvents.clear();
        c.mReport();
        ASSERT_EQ(mSocial.size(), 1u);
        EXPECT_EQ(mSocial[0].mName, c.mName);
        // The sum value is 1 for each row, even where the report carries 12; the number travels
        // only in the parameters.
        EXPECT_EQ(mSocial[0].mValueToSum, 1);
        EXPECT_EQ(mSocial[0].mParameters, c.mSocialParams);
        ASSERT_EQ(mAttribution->mEvents.size(), 1u);
        EXPECT_EQ(mAttribution->mEvents[0].first, c.mName);
        EXPECT_EQ(mAttribution->mEvents[0].second, (AttributionService::Parameters{{c.mName, c.mAttributionValue}}));
    }
}

TEST_F(AnalyticsTest, BeforeTheSocialSdkStartsOnlyTheAttributionHalfIsSent) {
    // The attribution half does not depend on this flag, so its event still goes out while the
    // social one is left out.
    mSocialStarted = false;
    StartServices();
    plugin->SetReachedPage(Page::LF_page);
    EXPECT_TRUE(mSocial.empty());
    ASSERT_EQ(mAttribution->mEvents.size(), 1u);
    EXPECT_EQ(mAttribution->mEvents[0].first, "LF_page");
}

TEST_F(AnalyticsTest, TheLevelScreensAndLevelEndAdsReachTheFanOut) {
    StartServices();
    ResultReports::SetReachedPage(ResultReports::PageName("level_start_", 0, 0));
    // PageName takes indices from zero and prints them from one: (2, 1) becomes level_failed_3_2.
    ResultReports::SetReachedPage(ResultReports::PageName("level_failed_", 2, 1));
    // No frame is stepped before the check, so the page reports go out in the call itself and
    // don't wait for the ad.
    plugin->ShowLevelCompletedInterstitialAd();
    plugin->ShowPauseToHomeInterstitalAd();
    std::vector<std::string> names;
    for (const auto& [name, params] : mAttribution->mEvents) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"level_start_1_1", "level_failed_3_2", "LC_page", "Pause_To_Home"}));
    EXPECT_EQ(mAttribution->mEvents[1].second, (AttributionService::Parameters{{"level_failed_3_2", "Torvane"}}));
}

// The desktop attribution service against a loopback endpoint.
class AttributionHttpTest : public ServicesTest {
protected:
    // Short pauses and timeouts, so that a full round of retries fits inside the few seconds the
    // tests are ready to wait.
    static ReportSender::Options Quick() {
        ReportSender::Options o;
        o.mFirstPause = std::chrono::milliseconds(20);
        o.mConnectTimeoutMs = 500;
        o.mTimeoutMs = 1000;
        return o;
    }
    // The override has no effect on the configured hosts until Apply is called, so the two go
    // together.
    void Configure(const std::string& attributionHost) {
        ServiceHosts::SetAttributionOverride(attributionHost);
        ServiceHosts::Apply();
    }
};

TEST_F(AttributionHttpTest, AnEventArrivesAsJsonWithTheKeyInAHeaderOnly) {
    LoopbackServer server;
    const std::string path = std::string("/inappevent/") + AppIdentity::kPackageName;
    server.Route(path, LoopbackServer::Reply(200, "ok"));
    Configure(server.Authority());
    HttpAttributionService service(ServiceHosts::Url(server.Authority(), ""), Quick());
    service.TrackEvent("early", {{"early", "Torvane"}});  // made before tracking: waits for it
    // The key and app id must be set before tracking starts, since the held event is sent with
    // them.
    service.Start("dev-key-123", AppIdentity::kPackageName);
    service.StartTracking();
    service.TrackEvent("level_failed_3_2", {{"level_failed_3_2", "Torvane"}});
    // Sending happens away from the caller, so the server's requests are read only once the sender
    // has nothing left to do.
    ASSERT_TRUE(service.Sender().WaitIdle(std::chrono::seconds(3)));
    const auto got = server.Requests(path);
    ASSERT_EQ(got.size(), 2u);
    // The early event is request 0 and this one request 1, so the order of the calls is kept
    // across the wait for tracking.
    const auto body = nlohmann::json::parse(got[1].mBody);
    // The whole body is compared, so any extra field, the key included, would fail here.
    EXPECT_EQ(body, (nlohmann::json{{"eventName", "level_failed_3_2"}, {"eventValue", {{"level_failed_3_2", "Torvane"}}}}));
    EXPECT_EQ(nlohmann::json::parse(got[0].mBody)["eventName"], "early");
    EXPECT_NE(got[1].mHead.find("authentication: dev-key-123"), std::string::npos);
    // The key must not turn up in the request target either, where it could end up in server logs.
    EXPECT_EQ(got[1].mTarget.find("dev-key"), std::string::npos);
    EXPECT_EQ(service.Sender().Delivered(), 2);
}

TEST_F(AttributionHttpTest, FailuresAreRetriedABoundedNumberOfTimesThenDropped) {
    // Server errors are tried three times in all, the first attempt included. A 404 is final after
    // one attempt. Both end as one dropped report, since the count is per report and not per
    // attempt; a 200 needs one attempt and drops nothing.
    struct Case {
        int mStatus;
        int mWantHits;
    } cases[] = {{500, 3}, {503, 3}, {404, 1}, {200, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mStatus);
        // A new server for each row, so the hits start from zero.
        LoopbackServer server;
        const std::string path = std::string("/inappevent/") + AppIdentity::kPackageName;
        server.Route(path, LoopbackServer::Reply(c.mStatus, "x"));
        Configure(server.Authority());
        HttpAttributionService service(ServiceHosts::Url(server.Authority(), ""), Quick());
        service.Start("k", AppIdentity::kPackageName);
        service.StartTracking();
        service.TrackEvent("LF_page", {{"LF_page", "Torvane"}});
        ASSERT_TRUE(service.Sender().WaitIdle(std::chrono::seconds(3)));
        EXPECT_EQ(server.Hits(path), c.mWantHits);
        EXPECT_EQ(service.Sender().Dropped(), c.mStatus == 200 ? 0 : 1);
    }
}

TEST_F(AttributionHttpTest, OfflineReportsAreDroppedAndNoneLeaveWithoutAHostOrKey) {
    {
        // A configured host that does not answer: tried, then given up, without holding the caller.
        LoopbackServer gone;
        // The address is taken while the server still runs, which gives a real port that nothing
        // listens on after Stop.
        const std::string host = gone.Authority();
        gone.Stop();
        Configure(host);
        HttpAttributionService service(ServiceHosts::Url(host, ""), Quick());
        service.Start("k", AppIdentity::kPackageName);
        service.StartTracking();
        service.TrackEvent("LC_page", {});
        // Reaching idle shows that the sender gives up in the end instead of retrying for ever.
        ASSERT_TRUE(service.Sender().WaitIdle(std::chrono::seconds(5)));
        EXPECT_EQ(service.Sender().Dropped(), 1);
    }
    LoopbackServer server;
    const std::string path = std::string("/inappevent/") + AppIdentity::kPackageName;
    server.Route(path, LoopbackServer::Reply(200, "ok"));
    ServiceHosts::SetOverride(server.Authority(), "");  // the web host is not the attribution host
    Configure("");
    // The web host is set and the attribution host is not, so a fallback from one to the other
    // would show up as a hit on this server.
    HttpAttributionService noHost(ServiceHosts::Url(ServiceHosts::AttributionHost(), ""), Quick());
    noHost.Start("k", AppIdentity::kPackageName);
    noHost.StartTracking();
    noHost.TrackEvent("LC_page", {});
    // This one has a working host and lacks only the key, so the two causes are tested apart.
    HttpAttributionService noKey(ServiceHosts::Url(server.Authority(), ""), Quick());
    noKey.Start("", AppIdentity::kPackageName);
    noKey.StartTracking();
    noKey.TrackEvent("LC_page", {});
    // Idle means that nothing is still queued, so the zero hits below are final and not just read
    // too early.
    EXPECT_TRUE(noHost.Sender().WaitIdle(std::chrono::seconds(1)));
    EXPECT_TRUE(noKey.Sender().WaitIdle(std::chrono::seconds(1)));
    EXPECT_EQ(server.Hits(path), 0);
}

// The install counter, through the real start-up.
TEST_F(ServicesTest, TheInstallIsCountedOnceAndAFailedCountIsTriedAgain) {
    const std::string path = "/gamedownload/installcount.php";
    // Starts the services and waits until the counter has finished. isInitialized becomes true
    // after a refused count as well, so it marks the end of the attempt and not its success.
    auto start = [&](LoopbackServer& server) {
        StartServices(server.Authority());
        auto* t = TrackInstallsHandler::Instance();
        EXPECT_TRUE(RunUntil([&] { return t && t->isInitialized; }));
    };
    {
        LoopbackServer server;
        server.Route("/", LoopbackServer::Reply(200, "ok"));
        server.Route(path, LoopbackServer::Reply(500, "busy"));
        start(server);
        // One request only: a failed count is not repeated within the same run. With no setting
        // stored, the next start tries again.
        EXPECT_EQ(server.Hits(path), 1);
        EXPECT_FALSE(Settings::HasKey(GameConstants_Torvane::INSTALLCOUNT_INCREASE));
    }
    // Two further starts after the failed one: the first gets through and stores the setting, the
    // second finds it and sends nothing.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Imitates a restart of the game: the web client is shut down before the engine is reset,
        // then the scenes are registered and loaded afresh. The stored settings are left alone,
        // and the second run relies on that.
        WebClient::Shutdown();
        Engine::Reset();
        SceneManager::Register("Next", [](Scene&) {});
        SceneManager::Register("Start", [](Scene&) {});
        SceneManager::Load("Start");
        Engine::Step(0);
        LoopbackServer server;
        server.Route("/", LoopbackServer::Reply(200, "ok"));
        // The status alone decides: an empty body with 200 still counts as success.
        server.Route(path, LoopbackServer::Reply(200, ""));
        start(server);
        const auto got = server.Requests(path);
        if (run == 0) {
            ASSERT_EQ(got.size(), 1u);
            // The app id goes in the query string, so the whole target is compared and not only
            // the path.
            EXPECT_EQ(got[0].mTarget, path + "?gamesid=" + AppIdentity::kPackageName);
            EXPECT_EQ(Settings::GetString(GameConstants_Torvane::INSTALLCOUNT_INCREASE), "Increased");
        } else {
            EXPECT_TRUE(got.empty()) << "a counted install is not counted again";
        }
    }
}

TEST_F(ServicesTest, TheInstallCountAddressIsHttpsAtAConfiguredHost) {
    StartServices();
    auto* t = TrackInstallsHandler::Instance();
    ASSERT_TRUE(t);
    const std::string query = std::string("/gamedownload/installcount.php?gamesid=") + AppIdentity::kPackageName;
    struct Case {
        const char* mTrackServer;
        const char* mWebHost;
        std::string mWant;
    } cases[] = {
        {"", "", ""},
        {"", "web.example.org", "https://web.example.org" + query},
        {"http://count.example.org/", "", "https://count.example.org" + query},
        {"https://count.example.org", "", "https://count.example.org" + query},
        {"{web}", "web.example.org:8443", "https://web.example.org:8443" + query},
        {"{web}", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mTrackServer) + " / " + c.mWebHost);
        // The address is worked out on each call from the current settings, so one handler can
        // serve all the rows.
        ServiceHosts::SetOverride(c.mWebHost, "");
        t->TrackServer = c.mTrackServer;
        EXPECT_EQ(t->InstallCountUrl(), c.mWant);
    }
}

TEST_F(ServicesTest, OfflineTheInstallCounterIsNeverStarted) {
    StartServices();
    // Gives the counter some frames in which it could start, so the checks below are not passed
    // just by looking too soon.
    Run(0.2f);
    auto* t = TrackInstallsHandler::Instance();
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->isInitialized);
    // Rules out a request that was sent but has not finished, which isInitialized alone would not
    // show.
    EXPECT_EQ(WebClient::InFlight(), 0);
}

}  // namespace
