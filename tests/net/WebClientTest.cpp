/*
 * Drives the web client, its address rules and the main thread queue through real transfers from a
 * loopback server inside the test process. A test sets routes on that server, sends a request,
 * then compares the response with what the server recorded. Perform answers on the calling thread,
 * while Send works elsewhere and leaves its completion in the queue until a RunPass. Host lists,
 * the loopback exception, the data path and the queue are process-wide, so the tests that change
 * them put them back. The last tests need no server and check queue order and address matching
 * directly.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/AppInfo.h"
#include "platform/FileStore.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/NetPolicy.h"
#include "platform/net/WebClient.h"
#include "support/LoopbackServer.h"

namespace {

// Sets the address alone and leaves each limit at its default. It suits requests expected to be
// refused before any transfer, or whose limits the test sets itself.
WebRequest Req(const std::string& url) {
    WebRequest r;
    r.mUrl = url;
    return r;
}

// The request ran out of time: its deadline ended it inside a transfer or before the next hop.
bool TimedOut(const WebResponse& r) {
    // Three wordings count, since a deadline can be noticed in different places. The search is
    // case sensitive, so "timed out" and "Timeout" are both needed.
    return r.mError.find("timed out") != std::string::npos || r.mError.find("Timeout") != std::string::npos ||
           r.mError.find("no answer within") != std::string::npos;
}

// Gives each test its own server, an empty data folder and a policy that allows just that server.
// The server is a member, so it is already listening for SetUp to ask its address and outlives
// TearDown, where running transfers are ended.
class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test server speaks plain http, which the policy otherwise refuses with "only https".
        NetPolicy::SetAllowLoopbackHttp(true);
        // The authority carries the port as well as the host. Hosts match by port, so another
        // server on this machine stays unconfigured.
        NetPolicy::SetHosts({mServer.Authority()});
        // The process id keeps test processes running at the same time out of each other's folder;
        // the removal below clears what an earlier process with the same id left behind.
        mDir = std::filesystem::temp_directory_path() / ("sizzle-net-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);
        AppInfo::SetDataPath(mDir.string());
    }
    void TearDown() override {
        // Transfers are ended first, while the server, the policy and the data folder still exist.
        // The queue comes next, because completions hold references to locals of a test body that
        // has already returned.
        WebClient::Shutdown();
        MainThreadQueue::Clear();
        NetPolicy::SetHosts({});
        NetPolicy::SetPictureHosts({});
        NetPolicy::SetAllowLoopbackHttp(false);
        AppInfo::SetDataPath("");
        std::filesystem::remove_all(mDir);
    }
    WebRequest Get(const std::string& path) {
        WebRequest r;
        r.mUrl = mServer.Base() + path;
        // These two limits are what /slow and /huge run into: a 3000 ms delay against 1500 ms, and
        // 100000 bytes against 4096. Raising either past those figures would make its case pass as
        // a normal answer.
        r.mTimeoutMs = 1500;
        r.mMaxBytes = 4096;
        return r;
    }
    LoopbackServer mServer;
    std::filesystem::path mDir;
};

TEST_F(WebClientTest, AnswersOfTheServerAreTakenOrRefused) {
    using K = LoopbackServer::Kind;
    mServer.Route("/ok", LoopbackServer::Reply(200, "hello"));
    mServer.Route("/slow", LoopbackServer::Reply(200, "late", 3000));
    mServer.Route("/cut", LoopbackServer::Reply(200, "half", 0, K::CutOff));
    mServer.Route("/huge", LoopbackServer::Reply(200, std::string(100000, 'x')));
    mServer.Route("/bad", LoopbackServer::Reply(200, "x", 0, K::Malformed));
    mServer.Route("/500", LoopbackServer::Reply(500, "oops"));
    // One route and its expected outcome. A status of 0 means the status is not compared. /cut
    // expects 200 and still a failure, because the status line arrived before the body broke off.
    struct Case {
        const char* mPath;
        bool mOk;
        long mStatus;
        const char* mBody;
        const char* mError;  // part of the reason given, where it matters which one
        bool mTimedOut;
    } cases[] = {
        // The slow answer would come after 3 s; the request's 1.5 s deadline must be what ends it.
        {"/ok", true, 200, "hello", "", false}, {"/slow", false, 0, "", "", true},
        {"/cut", false, 200, "", "", false},    {"/huge", false, 200, "", "larger than 4096 bytes", false},
        {"/bad", false, 0, "", "", false},      {"/500", false, 500, "", "", false},
        {"/missing", false, 404, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mPath);
        WebResponse r = WebClient::Perform(Get(c.mPath));
        EXPECT_EQ(r.Ok(), c.mOk) << r.mError;
        if (c.mStatus) {
            EXPECT_EQ(r.mStatus, c.mStatus);
        }
        EXPECT_EQ(r.mBody, c.mBody);  // nothing of a failed answer is kept
        // Searching for an empty text finds it at position 0, so rows without a reason pass here
        // whatever the error says.
        EXPECT_NE(r.mError.find(c.mError), std::string::npos) << r.mError;
        // Compared in both directions: /slow must be reported as a timeout, and the other failures
        // must not be mistaken for one.
        EXPECT_EQ(TimedOut(r), c.mTimedOut) << r.mError;
    }
}

TEST_F(WebClientTest, RefusedAddressesNeverReachTheNetwork) {
    mServer.Route("/ok", LoopbackServer::Reply(200, "hello"));
    // Also a loopback address, with the server's own port, yet the http exception does not reach
    // it: the table expects "only https" rather than "not configured".
    const std::string other = "http://127.0.0.2:" + std::to_string(mServer.Port()) + "/ok";
    const std::string https = "https://" + mServer.Authority() + "/ok";  // configured, but no TLS there: fails at TLS
    struct Case {
        std::string mUrl;
        const char* mWhy;
    } cases[] = {
        {"ftp://" + mServer.Authority() + "/ok", "only https"},
        {"http://example.org/ok", "only https"},
        {other, "only https"},
        {"https://example.org/ok?key=secret", "not configured"},
        {"not a url", "not a web address"},
        {"https://user@" + mServer.Authority() + "/", "not a web address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mUrl);
        WebResponse r = WebClient::Perform(Req(c.mUrl));
        EXPECT_FALSE(r.Ok());
        EXPECT_NE(r.mError.find(c.mWhy), std::string::npos) << r.mError;
        // Matters for the row with ?key=secret, whose refusal must give its reason without quoting
        // the query.
        EXPECT_EQ(r.mError.find("secret"), std::string::npos) << "a query may carry a key";
    }
    // Counted before the TLS attempt below, so it covers the refused rows alone.
    EXPECT_EQ(mServer.Hits("/ok"), 0);
    WebRequest tls = Req(https);
    // The server never answers a TLS handshake properly, so a short limit keeps this failure from
    // taking long.
    tls.mTimeoutMs = 800;
    EXPECT_FALSE(WebClient::Perform(tls).Ok());
}

TEST_F(WebClientTest, RedirectsAreCheckedLikeTheFirstAddress) {
    mServer.Route("/ok", LoopbackServer::Reply(200, "hello"));
    mServer.Route("/here", LoopbackServer::Reply(302, "", 0, LoopbackServer::Kind::Normal, mServer.Base() + "/ok"));
    mServer.Route("/away", LoopbackServer::Reply(302, "", 0, LoopbackServer::Kind::Normal, "https://elsewhere.example/ok"));
    mServer.Route("/loop", LoopbackServer::Reply(302, "", 0, LoopbackServer::Kind::Normal, mServer.Base() + "/loop"));
    WebResponse r = WebClient::Perform(Get("/here"));
    EXPECT_TRUE(r.Ok()) << r.mError;
    EXPECT_EQ(r.mBody, "hello");
    EXPECT_NE(WebClient::Perform(Get("/away")).mError.find("not configured"), std::string::npos);
    EXPECT_NE(WebClient::Perform(Get("/loop")).mError.find("too many redirects"), std::string::npos);
    // The first request is a hit too, and each redirect followed adds one. With a limit of 3, for
    // instance, the server would see 4 hits before the client gave up.
    EXPECT_EQ(mServer.Hits("/loop"), WebClient::kMaxRedirects + 1);
}

// A credential given for the first address never travels on: a redirect is fetched with GET, without
// the request's own headers and body, even to the same host.
TEST_F(WebClientTest, HeadersAndBodyNeverFollowARedirect) {
    mServer.Route("/landing", LoopbackServer::Reply(200, "landed"));
    mServer.Route("/hop", LoopbackServer::Reply(302, "", 0, LoopbackServer::Kind::Normal, mServer.Base() + "/landing"));
    WebRequest r = Get("/hop");
    r.mMethod = "POST";
    // Body and header values share the text "s3cret", so one search of the second request's head
    // finds either of them.
    r.mPostFields = "token=s3cret-body";
    r.mHeaders = {"Authorization: Bearer s3cret-header"};
    WebResponse a = WebClient::Perform(r);
    ASSERT_TRUE(a.Ok()) << a.mError;
    EXPECT_EQ(a.mBody, "landed");
    const auto first = mServer.Requests("/hop");
    ASSERT_EQ(first.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // request line begins with the method.
    EXPECT_EQ(first[0].mHead.rfind("POST ", 0), 0u);
    EXPECT_NE(first[0].mHead.find("s3cret-header"), std::string::npos) << "the first address gets them";
    EXPECT_EQ(first[0].mBody, "token=s3cret-body");
    const auto second = mServer.Requests("/landing");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].mHead.rfind("GET ", 0), 0u) << second[0].mHead;
    EXPECT_EQ(second[0].mHead.find("s3cret"), std::string::npos) << second[0].mHead;
    EXPECT_EQ(second[0].mHead.find("Authorization"), std::string::npos) << second[0].mHead;
    EXPECT_TRUE(second[0].mBody.empty());
}

// The request's time covers its redirects: three slow hops of 400 ms each cannot take 1.2 s under a
// 1 s limit, however short each hop is on its own.
TEST_F(WebClientTest, OneDeadlineCoversEveryRedirect) {
    const std::string base = mServer.Base();
    // With 1000 ms in all, the first two hops use about 800 ms, which leaves some 200 ms for a
    // last answer that takes 400.
    mServer.Route("/r1", LoopbackServer::Reply(302, "", 400, LoopbackServer::Kind::Normal, base + "/r2"));
    mServer.Route("/r2", LoopbackServer::Reply(302, "", 400, LoopbackServer::Kind::Normal, base + "/r3"));
    mServer.Route("/r3", LoopbackServer::Reply(200, "late", 400));
    WebRequest r = Get("/r1");
    r.mTimeoutMs = 1000;
    // A deadline per hop would let every hop through and the chain arrive; the request's one deadline
    // ends it, and says so.
    WebResponse a = WebClient::Perform(r);
    EXPECT_FALSE(a.Ok()) << "the answer came after the deadline";
    EXPECT_TRUE(a.mBody.empty());
    EXPECT_TRUE(TimedOut(a)) << a.mError;
    // With time to spare the same chain arrives.
    r.mTimeoutMs = 3000;
    a = WebClient::Perform(r);
    EXPECT_TRUE(a.Ok()) << a.mError;
    EXPECT_EQ(a.mBody, "late");
}

// Shutdown also abandons a Perform running on a thread of its own (the reports' sender at exit).
TEST_F(WebClientTest, ShutdownAbandonsAPerformOnAnyThread) {
    mServer.Route("/silent", LoopbackServer::Reply(200, "", 0, LoopbackServer::Kind::Silent));
    WebRequest r = Get("/silent");
    r.mTimeoutMs = 60000;
    WebResponse answer;
    // Set after the answer is stored, so the loop below can watch for the end without touching the
    // answer while the sender may be writing it.
    std::atomic<bool> done{false};
    std::thread sender([&] {
        answer = WebClient::Perform(r);
        done = true;
    });
    ASSERT_TRUE([&] {
        // Waits until the server has seen the request, so that Shutdown meets a running transfer.
        // 6000 sleeps of 5 ms bound the wait at about 30 s.
        for (int i = 0; i < 6000 && mServer.Hits("/silent") == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return mServer.Hits("/silent") > 0;
    }());
    // The transfer's own deadline is a minute away: within half of that only the shutdown can end it.
    const auto started = std::chrono::steady_clock::now();
    WebClient::Shutdown();
    // Polled instead of joined at once: a join would also return when the request's own minute ran
    // out, and so hide a shutdown that had no effect.
    while (!done && std::chrono::steady_clock::now() - started < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(done) << "the transfer went on after Shutdown";
    // After the join the sender's writes are complete and visible, so the answer can be read
    // without a lock.
    sender.join();
    EXPECT_FALSE(answer.Ok());
    EXPECT_EQ(answer.mError, "abandoned");
    // A request after the shutdown is not abandoned.
    mServer.Route("/ok", LoopbackServer::Reply(200, "hello"));
    EXPECT_TRUE(WebClient::Perform(Get("/ok")).Ok());
}

// Picture-only hosts take picture downloads and nothing else, not even by a redirect.
TEST_F(WebClientTest, APictureHostServesPicturesOnly) {
    // A second server has its own port and so counts as a different host, though the machine is
    // the same.
    LoopbackServer pictures;
    pictures.Route("/face.png", LoopbackServer::Reply(200, "png bytes"));
    NetPolicy::SetPictureHosts({pictures.Authority()});
    mServer.Route("/to-pictures", LoopbackServer::Reply(302, "", 0, LoopbackServer::Kind::Normal,
                                                        pictures.Base() + "/face.png"));
    WebRequest plain = Req(pictures.Base() + "/face.png");
    plain.mHeaders = {"Authorization: Bearer s3cret"};
    EXPECT_NE(WebClient::Perform(plain).mError.find("pictures only"), std::string::npos);
    EXPECT_NE(WebClient::Perform(Get("/to-pictures")).mError.find("pictures only"), std::string::npos);
    // Both refusals must come before a connection is made, the redirected one included, so the
    // header above never leaves for this host.
    EXPECT_EQ(pictures.Connections(), 0);
    WebRequest picture = Req(pictures.Base() + "/face.png");
    picture.mPicture = true;
    WebResponse a = WebClient::Perform(picture);
    EXPECT_TRUE(a.Ok()) << a.mError;
    EXPECT_EQ(a.mBody, "png bytes");
    // Unlike headers and body, the picture mark holds across a redirect; without it the second hop
    // would be refused as it was above.
    WebRequest viaRedirect = Get("/to-pictures");
    viaRedirect.mPicture = true;
    EXPECT_TRUE(WebClient::Perform(viaRedirect).Ok());
    NetPolicy::SetPictureHosts({});
    // Once the list is empty the picture mark earns nothing, and the reason changes from "pictures
    // only" to "not configured".
    EXPECT_NE(WebClient::Perform(picture).mError.find("not configured"), std::string::npos);
}

TEST_F(WebClientTest, DownloadsLandUnderTheirFixedNameOnlyWhenComplete) {
    mServer.Route("/pic", LoopbackServer::Reply(200, "picture bytes"));
    mServer.Route("/cut", LoopbackServer::Reply(200, "half", 0, LoopbackServer::Kind::CutOff));
    WebRequest r = Get("/pic");
    r.mSaveAs = "torvane_ad.jpg";
    WebResponse a = WebClient::Perform(r);
    ASSERT_TRUE(a.Ok()) << a.mError;
    EXPECT_EQ(a.mSavedPath, mDir.string() + "/torvane_ad.jpg");
    auto bytes = FileStore::ReadAll(a.mSavedPath);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "picture bytes");

    // Saves under the same name as the finished download, so a client that wrote straight into the
    // target file would spoil the bytes checked below.
    r = Get("/cut");
    r.mSaveAs = "torvane_ad.jpg";
    EXPECT_FALSE(WebClient::Perform(r).Ok());
    bytes = FileStore::ReadAll(mDir.string() + "/torvane_ad.jpg");
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "picture bytes") << "a cut download leaves the old file";

    for (const char* name : {"../escape.jpg", "sub/file.jpg", "", ".."}) {
        r.mSaveAs = name;
        if (!*name) continue;
        // The request still points at /cut, which fails anyway, so the reason is compared to show
        // that the name was what stopped it.
        EXPECT_NE(WebClient::Perform(r).mError.find("name refused"), std::string::npos) << name;
    }
    // From the data folder, "../escape.jpg" would land in its parent, so that is where a stray
    // file would show.
    EXPECT_FALSE(std::filesystem::exists(mDir.parent_path() / "escape.jpg"));
}

TEST_F(WebClientTest, CompletionsRunOnlyWhenTheGameThreadDrainsTheQueue) {
    mServer.Route("/ok", LoopbackServer::Reply(200, "hello"));
    std::vector<std::string> got;
    const auto gameThread = std::this_thread::get_id();
    bool onGameThread = true;
    WebClient::Send(Get("/ok"), [&](const WebResponse& r) {
        got.push_back(r.mBody);
        // Keeps the earlier result in the condition, so one completion on a wrong thread leaves it
        // false for good.
        onGameThread = onGameThread && std::this_thread::get_id() == gameThread;
    });
    // A refused address needs no transfer, but its completion must wait for the queue like the
    // other one and not run inside Send.
    WebClient::Send(Req("https://example.org/"), [&](const WebResponse& r) { got.push_back("refused"); });
    // Both requests are finished on their workers before the check, so an early completion would show.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (WebClient::InFlight() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Reaches zero when the workers are finished, even though both completions are still waiting
    // in the queue.
    ASSERT_EQ(WebClient::InFlight(), 0);
    EXPECT_TRUE(got.empty());
    MainThreadQueue::RunPass();
    EXPECT_EQ(got.size(), 2u);
    EXPECT_TRUE(onGameThread);
}

TEST_F(WebClientTest, ShutdownAbandonsASlowRequestAndDropsItsCompletion) {
    mServer.Route("/silent", LoopbackServer::Reply(200, "", 0, LoopbackServer::Kind::Silent));
    bool called = false;
    WebRequest r = Get("/silent");
    r.mTimeoutMs = 60000;
    WebClient::Send(r, [&](const WebResponse&) { called = true; });
    // Shut down once the transfer is under way, not before it started.
    for (int i = 0; i < 6000 && mServer.Hits("/silent") == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GT(mServer.Hits("/silent"), 0);
    // Waiting the transfer out would take its whole minute; abandoning it takes no time to speak of.
    const auto started = std::chrono::steady_clock::now();
    WebClient::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_EQ(WebClient::InFlight(), 0);
    // A completion queued in spite of the shutdown would run in this pass and set the flag.
    MainThreadQueue::RunPass();
    EXPECT_FALSE(called);
}

TEST(MainThreadQueueTest, WorkQueuedDuringAPassRunsInThatPassCallsFirst) {
    // The queue is shared by the whole process, so leftovers from elsewhere would upset the order
    // and the final count.
    MainThreadQueue::Clear();
    std::vector<std::string> order;
    MainThreadQueue::Call([&] {
        order.push_back("f1");
        MainThreadQueue::Call([&] { order.push_back("f2"); });
    });
    // Queued after f1 but expected before it: calls that carry data run ahead of plain functions.
    // The expected order is c7, f1, f2, with f2 last because it joins the queue only while f1
    // runs.
    MainThreadQueue::Call([&](std::any p) { order.push_back("c" + std::to_string(std::any_cast<int>(p))); }, 7);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] {
            // Four threads add 250 empty calls each, 1000 in all, to check that the queue accepts
            // work from several threads at once. They leave the order list alone, so it needs no
            // lock.
            for (int k = 0; k < 250; ++k) MainThreadQueue::Call([] {});
        });
    // With all adding threads finished before the pass, a pending count of zero afterwards means
    // the pass took everything, f2 included.
    for (auto& t : threads) t.join();
    MainThreadQueue::RunPass();
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "c7");
    EXPECT_EQ(order[1], "f1");
    EXPECT_EQ(order.back(), "f2");
    EXPECT_EQ(MainThreadQueue::Pending(), 0u);
}

TEST(NetPolicyTest, ParsesAddressesStrictly) {
    auto p = NetPolicy::Parse("HTTPS://Files.Example.ORG:8443/allicons/a.png?x=1");
    // Scheme and host come back in lower case, while the path keeps its spelling and the query
    // stays attached to it.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->mScheme, "https");
    EXPECT_EQ(p->mHost, "files.example.org");
    EXPECT_EQ(p->mPort, 8443);
    EXPECT_EQ(p->mPath, "/allicons/a.png?x=1");
    // Ports 0 and 99999 lie on either side of the valid range 1 to 65535, and "x" is no number.
    for (const char* bad : {"", "https://", "https://a b/", "https://h:0/", "https://h:99999/", "//h/", "https://h:x/"})
        EXPECT_FALSE(NetPolicy::Parse(bad)) << bad;
    NetPolicy::SetHosts({"Files.Example.org"});
    EXPECT_TRUE(NetPolicy::Check("https://files.example.org/a"));
    EXPECT_TRUE(NetPolicy::Check("https://files.example.org:443/a"));
    // Names are compared whole: neither a longer name ending in the configured one nor one
    // beginning with it may match.
    EXPECT_FALSE(NetPolicy::Check("https://evil-files.example.org/a"));
    EXPECT_FALSE(NetPolicy::Check("https://files.example.org.evil.net/a"));
    // An empty list allows nothing, so a build with no hosts set reaches none.
    NetPolicy::SetHosts({});
    EXPECT_FALSE(NetPolicy::Check("https://files.example.org/a"));
}

// A host matches on its own port only: one configured without a port stands for 443, one with a port for
// that port; another service on the same machine is another host.
TEST(NetPolicyTest, AHostMatchesOnlyItsOwnPort) {
    NetPolicy::SetAllowLoopbackHttp(true);
    // Covers the three forms: no port, which stands for 443, an explicit port, and a loopback
    // address over http. The last table row names no port, so http's usual 80 is compared with
    // 4000 and refused.
    NetPolicy::SetHosts({"files.example.org", "api.example.org:8443", "127.0.0.1:4000"});
    struct Case {
        const char* mUrl;
        bool mAllowed;
    } cases[] = {
        {"https://files.example.org/a", true},
        {"https://files.example.org:443/a", true},
        {"https://files.example.org:8443/a", false},
        {"https://files.example.org:80/a", false},
        {"https://api.example.org:8443/a", true},
        {"https://api.example.org/a", false},
        {"https://api.example.org:443/a", false},
        {"https://api.example.org:9443/a", false},
        {"http://127.0.0.1:4000/a", true},
        {"http://127.0.0.1:4001/a", false},
        {"http://127.0.0.1/a", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(NetPolicy::Check(c.mUrl, &why), c.mAllowed) << c.mUrl << " " << why;
        if (!c.mAllowed) {
            // The http rows must give this reason too, which shows they passed the scheme check
            // and failed on the port.
            EXPECT_NE(why.find("not configured"), std::string::npos) << why;
        }
    }
    NetPolicy::SetHosts({});
    NetPolicy::SetAllowLoopbackHttp(false);
}

}  // namespace
