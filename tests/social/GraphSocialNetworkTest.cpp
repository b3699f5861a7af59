// The desktop social network against a loopback Graph server: the device login to each of its ends,
// lists over several pages, and answers that are broken or hostile.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/Log.h"
#include "platform/AppInfo.h"
#include "platform/FileStore.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/NetPolicy.h"
#include "platform/net/WebClient.h"
#include "platform/social/GraphRecords.h"
#include "platform/social/GraphSocialNetwork.h"
#include "support/LoopbackServer.h"

namespace {

using K = LoopbackServer::Kind;
// Served with status 400 until a case swaps the route, so a login that judged the status alone
// would end here. It has to look into the error body to tell "keep waiting" from a refusal.
const char* kPending = R"({"error":{"code":31,"error_subcode":1349174,"message":"authorization pending"}})";
// The clock steps in the tests depend on these numbers: with an interval of 5, a step of 4 is too
// early for a poll and 6 is enough, and a step of 60 on top of those 6 outlives expires_in. Change
// one and the steps must change with it.
const char* kCode = R"({"code":"DEV-CODE","user_code":"WXYZ-42","verification_uri":"https://login.example/device","expires_in":60,"interval":5})";

class GraphSocialNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        mDir = std::filesystem::temp_directory_path() /
               ("sizzle-graph-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        AppInfo::SetDataPath(mDir.string());
        MainThreadQueue::Clear();
        NetPolicy::SetAllowLoopbackHttp(true);
        NetPolicy::SetHosts({mServer.Authority()});
    }
    void TearDown() override {
        WebClient::Shutdown();
        MainThreadQueue::Clear();
        NetPolicy::SetHosts({});
        NetPolicy::SetAllowLoopbackHttp(false);
        AppInfo::SetDataPath("");
        std::filesystem::remove_all(mDir);
    }
    std::unique_ptr<GraphSocialNetwork> Make() {
        GraphSocialNetwork::Config c;
        c.mGraphHost = mServer.Authority();
        c.mPictureHost = mServer.Authority();
        c.mAppId = "app";
        c.mClientToken = "client";
        auto n = std::make_unique<GraphSocialNetwork>(c);
        n->mNow = [this] { return mClock; };
        return n;
    }
    std::unique_ptr<GraphSocialNetwork> LoggedIn(const std::string& token = "tok-123") {
        EXPECT_TRUE(TokenFile(GraphSocialNetwork::kTokenFileName).Write(token));
        return Make();
    }
    // Runs the game thread's queue (and the network's polls) until pred holds.
    static bool RunUntil(const std::function<bool()>& pred, GraphSocialNetwork* net = nullptr, double seconds = 3) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            MainThreadQueue::RunPass();
            if (net) net->Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Waits until every request sent so far has been answered on its worker, then hands the answers to
    // the game thread: whatever the network was going to do with them is done when this returns. No
    // poll is sent meanwhile (the network is not pumped), so a check after it sees everything.
    static bool Settle(double seconds = 30) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (WebClient::InFlight() > 0) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        MainThreadQueue::RunPass();
        return true;
    }
    GraphAnswer Get(GraphSocialNetwork& net, const std::string& path) {
        std::optional<GraphAnswer> out;
        net.Api(path, "GET", [&](const GraphAnswer& a) { out = a; });
        EXPECT_TRUE(RunUntil([&] { return out.has_value(); }));
        return out.value_or(GraphAnswer{});
    }

    // A member, so it outlives the networks that tests hold as locals.
    LoopbackServer mServer;
    std::filesystem::path mDir;
    // Seconds as the network sees them. The starting value has no meaning of its own; only the
    // differences count.
    double mClock = 1000;
};

TEST_F(GraphSocialNetworkTest, DeviceLoginEndsConfirmedDeniedOrExpired) {
    struct Case {
        const char* name;
        std::string finalAnswer;  // empty: the code stays pending until the clock passes its life
        int finalStatus;
        SocialLoginResult expected;
    } cases[] = {
        {"confirmed", R"({"access_token":"tok-abc","expires_in":5183944})", 200, SocialLoginResult::Confirmed},
        {"denied", R"({"error":{"code":31,"error_subcode":1349173,"message":"declined"}})", 400, SocialLoginResult::Denied},
        {"expired by the service", R"({"error":{"code":31,"error_subcode":1349152,"message":"expired"}})", 400,
         SocialLoginResult::Expired},
        {"expired on the clock", "", 0, SocialLoginResult::Expired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mServer.Route("POST /v19.0/device/login", LoopbackServer::Reply(200, kCode));
        mServer.Route("/v19.0/device/login_status", LoopbackServer::Reply(400, kPending));
        auto net = Make();
        std::optional<DeviceLoginCode> shown;
        std::optional<SocialLoginResult> result;
        net->LogIn({"public_profile", "email", "user_friends"}, [&](const DeviceLoginCode& code) { shown = code; },
                   [&](SocialLoginResult r, const std::string&) { result = r; });
        ASSERT_TRUE(RunUntil([&] { return shown.has_value(); }, net.get()));
        EXPECT_EQ(shown->mUserCode, "WXYZ-42");
        EXPECT_EQ(shown->mVerificationUri, "https://login.example/device");
        EXPECT_NE(mServer.LastRequest("/v19.0/device/login").find("POST"), std::string::npos);

        // Polls wait for the interval the service asked for; a pending answer keeps the login going.
        const int before = mServer.Hits("/v19.0/device/login_status");
        mClock += 4;
        for (int i = 0; i < 20; ++i) net->Pump(), MainThreadQueue::RunPass();
        ASSERT_TRUE(Settle());  // a poll sent too early has reached the server by now
        EXPECT_EQ(mServer.Hits("/v19.0/device/login_status"), before);
        mClock += 2;
        ASSERT_TRUE(RunUntil([&] { return mServer.Hits("/v19.0/device/login_status") > before; }, net.get()));
        ASSERT_TRUE(Settle());  // the pending answer is back and handled
        EXPECT_FALSE(result.has_value());
        EXPECT_EQ(mServer.Hits("/v19.0/device/login_status"), before + 1) << "one poll an interval";

        if (!c.finalAnswer.empty()) mServer.Route("/v19.0/device/login_status", LoopbackServer::Reply(c.finalStatus, c.finalAnswer));
        mClock += c.finalAnswer.empty() ? 60 : 6;
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, net.get()));
        EXPECT_EQ(*result, c.expected);

        const bool confirmed = c.expected == SocialLoginResult::Confirmed;
        EXPECT_EQ(net->IsLoggedIn(), confirmed);
        const std::string tokenPath = mDir.string() + "/" + GraphSocialNetwork::kTokenFileName;
        ASSERT_EQ(FileStore::Exists(tokenPath), confirmed);
        if (confirmed) {
            struct stat st {};
            ASSERT_EQ(::stat(tokenPath.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u);
            EXPECT_EQ(Make()->AccessToken(), "tok-abc");  // a later run is still logged in
            net->LogOut();
            EXPECT_FALSE(FileStore::Exists(tokenPath));
            EXPECT_FALSE(Make()->IsLoggedIn());
        }
        WebClient::Shutdown();
    }
}

// Follows one token through login, a request that carries it in its path, and an error that
// repeats it, collecting each log line on the way.
TEST_F(GraphSocialNetworkTest, TheTokenNeverReachesTheLog) {
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
    mServer.Route("POST /v19.0/device/login", LoopbackServer::Reply(200, kCode));
    mServer.Route("/v19.0/device/login_status", LoopbackServer::Reply(200, R"({"access_token":"tok-secret-9"})"));
    // A refusal that echoes the token back must not carry it into the log either.
    mServer.Route("/v19.0/me/friends/", LoopbackServer::Reply(400, R"({"error":{"code":190,"message":"bad token tok-secret-9"}})"));
    auto net = Make();
    std::optional<SocialLoginResult> result;
    bool shown = false;
    net->LogIn({"public_profile"}, [&](const DeviceLoginCode&) { shown = true; },
               [&](SocialLoginResult r, const std::string&) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return shown; }, net.get()));
    mClock += 6;
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, net.get()));
    ASSERT_TRUE(net->IsLoggedIn());
    // The token is put in the query on purpose, so the request path is one more way it could reach
    // the log.
    const GraphAnswer a = Get(*net, "/me/friends/?access_token=" + net->AccessToken());
    // The sink refers to the local vector, so it is taken out before the lines are examined.
    Log::SetSink(nullptr);
    EXPECT_FALSE(a.mOk);
    // The server's message does contain the token, so this holds only if the text is cleaned
    // before it becomes mError.
    EXPECT_EQ(a.mError.find("tok-secret-9"), std::string::npos) << a.mError;
    for (const std::string& line : lines) EXPECT_EQ(line.find("tok-secret-9"), std::string::npos) << line;
}

// Each body breaks one thing: no JSON at all, a number as user code, a line break inside the user
// code, a lifetime given as text, an array at the top level.
TEST_F(GraphSocialNetworkTest, BrokenDeviceCodeAnswersFailTheLogin) {
    for (const std::string& body : {std::string("not json"), std::string(R"({"code":"c","user_code":5,"verification_uri":"u","expires_in":60})"),
                                    std::string(R"({"code":"c","user_code":"A\nB","verification_uri":"u","expires_in":60})"),
                                    std::string(R"({"code":"c","user_code":"AB","verification_uri":"u","expires_in":"60"})"),
                                    std::string(R"([1,2,3])")}) {
        SCOPED_TRACE(body);
        mServer.Route("/v19.0/device/login", LoopbackServer::Reply(200, body));
        auto net = Make();
        bool shown = false;
        std::optional<SocialLoginResult> result;
        net->LogIn({"public_profile"}, [&](const DeviceLoginCode&) { shown = true; },
                   [&](SocialLoginResult r, const std::string&) { result = r; });
        // The clock is never moved here, so the failure has to come from the code answer itself
        // and not from a poll or an expiry.
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, net.get()));
        EXPECT_EQ(*result, SocialLoginResult::Failed);
        EXPECT_FALSE(shown);
    }
}

TEST_F(GraphSocialNetworkTest, FriendsArriveOverEveryPageWithTheTokenInAHeaderOnly) {
    // The next link carries the token in its query along with the paging cursor. The client has to
    // drop the first and keep the second.
    const std::string page2 = mServer.Base() + "/v19.0/me/friends/p2?access_token=tok-123&after=QVFI";
    mServer.Route("/v19.0/me/friends/", LoopbackServer::Reply(200, R"({"data":[{"name":"Ann","id":"1"},{"name":"Bo","id":"2"}],"paging":{"next":")" + page2 + R"("}})"));
    mServer.Route("/v19.0/me/friends/p2", LoopbackServer::Reply(200, R"({"data":[{"name":"Cy","id":"3"}],"paging":{}})"));
    auto net = LoggedIn();
    const GraphAnswer a = Get(*net, "/me/friends/?access_token=" + net->AccessToken());
    ASSERT_TRUE(a.mOk) << a.mError;
    // The pages come back joined in one body, so a single parse sees 2 + 1 = 3 friends in page
    // order.
    auto friends = GraphRecords::ParseAppFriends(a.mBody);
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->data.size(), 3u);
    EXPECT_EQ(friends->data[2].name, "Cy");
    for (const char* path : {"/v19.0/me/friends/", "/v19.0/me/friends/p2"}) {
        const std::string req = mServer.LastRequest(path);
        // Everything before the first line break is the HTTP request line, which holds the path
        // and query. The token may appear only after it, in the Authorization header.
        const std::string line = req.substr(0, req.find("\r\n"));
        EXPECT_EQ(line.find("tok-123"), std::string::npos) << line;
        EXPECT_NE(req.find("Authorization: Bearer tok-123"), std::string::npos);
    }
    // The cursor must survive the removal of the token, or the second request would not name its
    // page.
    EXPECT_NE(mServer.LastRequest("/v19.0/me/friends/p2").find("after=QVFI"), std::string::npos);
}

// A foreign next link is treated as the end of the list, not as an error: the friends already read
// are kept. Page requests carry the bearer token in a header, so following the link would hand it
// to another host.
TEST_F(GraphSocialNetworkTest, ANextPageOnAnotherHostEndsTheList) {
    mServer.Route("/v19.0/me/friends/", LoopbackServer::Reply(200, R"({"data":[{"name":"Ann","id":"1"}],"paging":{"next":"https://elsewhere.example/v19.0/me/friends/p2"}})"));
    auto net = LoggedIn();
    const GraphAnswer a = Get(*net, "/me/friends/");
    ASSERT_TRUE(a.mOk);
    EXPECT_EQ(GraphRecords::ParseAppFriends(a.mBody)->data.size(), 1u);
}

// Each answer has to end in mOk false with no body, whether it breaks in the transport, the JSON
// or the paging. The huge one carries 600 * 1024 = 614400 filler bytes and is refused for its
// size.
TEST_F(GraphSocialNetworkTest, MalformedAndHostileAnswersFailCleanly) {
    struct Case {
        const char* name;
        LoopbackServer::Answer answer;
        bool ok;
        const char* errorPart;
    } cases[] = {
        {"not json", LoopbackServer::Reply(200, "<html>oops"), false, "malformed"},
        {"a Graph error", LoopbackServer::Reply(400, R"({"error":{"message":"Invalid OAuth access token.","code":190}})"), false, "Graph error 190"},
        {"an error of the wrong kind", LoopbackServer::Reply(200, R"({"error":"yes"})"), false, "Graph error"},
        {"huge", LoopbackServer::Reply(200, R"({"data":[")" + std::string(600 * 1024, 'x') + R"("]})"), false, "larger than"},
        {"cut off", LoopbackServer::Reply(200, R"({"data":[)", 0, K::CutOff), false, ""},
        {"not http", LoopbackServer::Reply(200, "{}", 0, K::Malformed), false, ""},
        {"a second page that is not a list", LoopbackServer::Reply(200, ""), false, ""},
    };
    // The first page of the last case is a valid empty list, and this one has text where the list
    // belongs. That fails the whole read, unlike a link to another host, which only ends it.
    mServer.Route("/v19.0/me/apprequests/p2", LoopbackServer::Reply(200, R"({"data":"nope"})"));
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name).rfind("a second page", 0) == 0)
            c.answer = LoopbackServer::Reply(200, R"({"data":[],"paging":{"next":")" + mServer.Base() + R"(/v19.0/me/apprequests/p2"}})");
        mServer.Route("/v19.0/me/apprequests/", c.answer);
        auto net = LoggedIn();
        const GraphAnswer a = Get(*net, "/me/apprequests/");
        EXPECT_EQ(a.mOk, c.ok);
        // No partial body may come with a failure, not even the good first page of a list whose
        // second page is broken.
        EXPECT_TRUE(a.mBody.empty());
        EXPECT_NE(a.mError.find(c.errorPart), std::string::npos) << a.mError;
    }
}

TEST_F(GraphSocialNetworkTest, RecordsOfTheWrongKindReadAsEmptyOrAreSkipped) {
    // Five entries give two friends: the numeric id, the bare text and the null are dropped, "7"
    // is kept with an empty name because its name is an object, and "8" is read whole.
    const auto friends = GraphRecords::ParseAppFriends(
        R"({"data":[{"id":5,"name":["x"]},"text",null,{"id":"7","name":{"first":"A"}},{"id":"8","name":"Ann"}]})");
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->data.size(), 2u);
    EXPECT_EQ(friends->data[0].id, "7");
    EXPECT_EQ(friends->data[0].name, "");
    EXPECT_EQ(friends->data[1].name, "Ann");
    // A data field of the wrong kind is an empty list, while a top level that is not an object,
    // checked further down, gives no result at all.
    EXPECT_TRUE(GraphRecords::ParseAppFriends(R"({"data":"nope"})")->data.empty());
    // Ids become Graph paths: one that could reach another path is no id at all.
    for (const char* id : {"../me/permissions", "1?x=1", "a/b", "12 3", "%2e%2e"})
        EXPECT_TRUE(GraphRecords::ParseAppRequests(std::string(R"({"data":[{"id":")") + id + R"(","data":"give"}]})")->data.empty()) << id;
    EXPECT_FALSE(GraphRecords::ParseAppFriends("[]"));

    // A request needs a usable id and nothing else: r2 is kept with its bad data and sender read
    // as empty, and the last entry is skipped for having no id.
    const auto requests = GraphRecords::ParseAppRequests(
        R"({"data":[{"id":"r1","data":"ask","from":{"name":"Ann","id":"1"},"application":"x"},{"id":"r2","data":7,"from":"Bo"},{"data":"give"}]})");
    ASSERT_TRUE(requests);
    ASSERT_EQ(requests->data.size(), 2u);
    EXPECT_EQ(requests->data[0].from.name, "Ann");
    EXPECT_EQ(requests->data[1].data, "");
    EXPECT_EQ(requests->data[1].from.id, "");

    EXPECT_EQ(GraphRecords::ParsePictureUrl(R"({"data":{"url":"https://p/x.jpg"}})").value(), "https://p/x.jpg");
    // The answer itself is well formed, so there is a value, but an empty one. Only text that
    // cannot be parsed gives no value.
    EXPECT_EQ(GraphRecords::ParsePictureUrl(R"({"data":{"url":3}})").value(), "");
    EXPECT_EQ(GraphRecords::ParseName(R"({"name":"Dee"})").value(), "Dee");
    EXPECT_FALSE(GraphRecords::ParseName("nope"));
}

// Status 200 is not enough: the body must be a bare true or have success as a real boolean true.
// The text "yes" does not count.
TEST_F(GraphSocialNetworkTest, DeleteSucceedsOnlyOnTheServicesYes) {
    struct Case {
        LoopbackServer::Answer answer;
        bool ok;
    } cases[] = {
        {LoopbackServer::Reply(200, R"({"success":true})"), true},
        {LoopbackServer::Reply(200, "true"), true},
        {LoopbackServer::Reply(200, R"({"success":false})"), false},
        {LoopbackServer::Reply(200, R"({"success":"yes"})"), false},
        {LoopbackServer::Reply(500, R"({"error":{"code":2,"message":"down"}})"), false},
    };
    for (const Case& c : cases) {
        mServer.Route("DELETE /v19.0/r1", c.answer);
        auto net = LoggedIn();
        std::optional<GraphAnswer> out;
        // The path has no leading slash, yet the request must arrive as /v19.0/r1, so the network
        // joins version and path itself.
        net->Api("r1", "DELETE", [&](const GraphAnswer& a) { out = a; });
        ASSERT_TRUE(RunUntil([&] { return out.has_value(); }));
        EXPECT_EQ(out->mOk, c.ok) << c.answer.mBody;
        EXPECT_NE(mServer.LastRequest("/v19.0/r1").find("DELETE /v19.0/r1"), std::string::npos);
    }
}

// A result has three outcomes: cancelled, failed with an error text, or sent, when neither is set.
// "To nobody" and "an invitation" both have no recipients and get a bare request id back, so it is
// the dialog's app_non_users filter that keeps the second from counting as cancelled.
TEST_F(GraphSocialNetworkTest, AppRequestsAreSentCancelledOrFailed) {
    auto net = LoggedIn();
    struct Case {
        const char* name;
        AppRequestDialog dialog;
        LoopbackServer::Answer answer;
        bool cancelled;
        bool failed;
    } cases[] = {
        {"sent", {"Come play this great game!", {"1", "2"}, "", "ask", ""}, LoopbackServer::Reply(200, R"({"request":"r9","to":["1","2"]})"), false, false},
        {"to nobody", {"Come play this great game!", {}, "", "ask", ""}, LoopbackServer::Reply(200, R"({"request":"r9"})"), true, false},
        {"an invitation", {"Come play this great game!", {}, "app_non_users", "request", "Vudirir Irid!"}, LoopbackServer::Reply(200, R"({"request":"r10"})"), false, false},
        {"refused", {"m", {"1"}, "", "give", ""}, LoopbackServer::Reply(403, R"({"error":{"code":200,"message":"no"}})"), false, true},
        {"no request id", {"m", {"1"}, "", "give", ""}, LoopbackServer::Reply(200, R"({"request":12})"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mServer.Route("/v19.0/me/apprequests", c.answer);
        std::optional<AppRequestResult> out;
        net->AppRequest(c.dialog, [&](const AppRequestResult& r) { out = r; });
        ASSERT_TRUE(RunUntil([&] { return out.has_value(); }));
        EXPECT_EQ(out->mCancelled, c.cancelled);
        EXPECT_EQ(!out->mError.empty(), c.failed) << out->mError;
    }
}

TEST_F(GraphSocialNetworkTest, ATokenThatCouldBreakARequestIsNeverStored) {
    for (const char* token : {"abc&x=1", "abc def", "abc\r\nHost: x", ""}) {
        mServer.Route("POST /v19.0/device/login", LoopbackServer::Reply(200, kCode));
        mServer.Route("/v19.0/device/login_status", LoopbackServer::Reply(200, std::string(R"({"access_token":")") + token + R"("})"));
        auto net = Make();
        bool shown = false;
        std::optional<SocialLoginResult> result;
        net->LogIn({"public_profile"}, [&](const DeviceLoginCode&) { shown = true; },
                   [&](SocialLoginResult r, const std::string&) { result = r; });
        ASSERT_TRUE(RunUntil([&] { return shown; }, net.get()));
        const int before = mServer.Hits("/v19.0/device/login_status");
        mClock += 6;
        ASSERT_TRUE(RunUntil([&] { return mServer.Hits("/v19.0/device/login_status") > before; }, net.get())) << token;
        ASSERT_TRUE(Settle()) << token;  // the token's answer is back and handled
        EXPECT_FALSE(net->IsLoggedIn()) << token;
        EXPECT_FALSE(FileStore::Exists(mDir.string() + "/" + GraphSocialNetwork::kTokenFileName));
        WebClient::Shutdown();
    }
}

// With an empty configuration both calls must answer before they return: the queue is never run
// here, so a callback that was queued would leave the optionals empty. The code callback can be
// null because the login fails before there is a code to show.
TEST_F(GraphSocialNetworkTest, NothingIsSentWhenNotConfigured) {
    GraphSocialNetwork net(GraphSocialNetwork::Config{});
    EXPECT_FALSE(net.IsAvailable());
    std::optional<SocialLoginResult> result;
    net.LogIn({"public_profile"}, nullptr, [&](SocialLoginResult r, const std::string&) { result = r; });
    EXPECT_EQ(result, SocialLoginResult::Failed);
    std::optional<GraphAnswer> a;
    net.Api("me?fields=name", "GET", [&](const GraphAnswer& x) { a = x; });
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->mOk);
    EXPECT_EQ(WebClient::InFlight(), 0);
}

// WithoutToken is static and works on text alone, so this needs no fixture or server. Other
// parameters keep their order and spelling, even a bare "g", and the question mark goes when
// nothing is left: "/me?access_token" becomes "/me".
TEST(GraphPaths, TheTokenIsTakenOutOfEveryQuery) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"/me/apprequests/?access_token=abc", "/me/apprequests/"},
        {"/me/friends/?after=x&access_token=abc&limit=5", "/me/friends/?after=x&limit=5"},
        {"/me/picture?g&width=128&height=128&redirect=false", "/me/picture?g&width=128&height=128&redirect=false"},
        {"me?fields=name", "me?fields=name"},
        {"/me?access_token", "/me"},
    };
    for (const Case& c : cases) EXPECT_EQ(GraphSocialNetwork::WithoutToken(c.in), c.out);
}

}  // namespace
