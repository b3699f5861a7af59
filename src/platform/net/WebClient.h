// Web requests on worker threads. Each request is checked against NetPolicy before it leaves and again
// at every redirect (followed by hand, at most three, each to https and a configured host); TLS peer and
// host verification stay on; the body is capped; connect and total time are bounded, the total time by
// one deadline for the request and all its redirects. The completion is
// handed to the game thread through MainThreadQueue, so callbacks run where game code may touch scenes.
//
//   WebRequest r;
//   r.mUrl = "https://time.example.org/time.php";
//   WebClient::Send(r, [](const WebResponse& a) { if (a.Ok()) use(a.mBody); });
//
// A download (mSaveAs) is written atomically into the data folder under a fixed file name (no folders,
// no "..") and only after the whole body arrived within the cap. The body of a failed request is not
// kept.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct WebRequest {
    std::string mUrl;
    long mConnectTimeoutMs = 5000;
    long mTimeoutMs = 10000;
    size_t mMaxBytes = 256 * 1024;
    // File name inside the data folder that receives the body ("torvane_ad.jpg"); empty keeps it in memory.
    std::string mSaveAs;
    // "GET" unless set; "POST" sends mPostFields as the body (form-encoded unless a Content-Type header says otherwise), "DELETE" sends nothing.
    std::string mMethod = "GET";
    std::string mPostFields;
    // Extra header lines ("Authorization: Bearer ..."). They go to the first address only: a redirect
    // never carries them on, so a credential cannot follow a redirect elsewhere.
    std::vector<std::string> mHeaders;
    // Keeps the body of an answer with an error status (services that explain a refusal in it).
    bool mKeepErrorBody = false;
    // A picture download: it may also reach the picture-only hosts (NetPolicy::SetPictureHosts).
    bool mPicture = false;
};

struct WebResponse {
    bool mNetworkOk = false;  // the exchange completed (any status)
    long mStatus = 0;         // HTTP status, 0 when none arrived
    std::string mError;       // why it failed; empty on success
    std::string mBody;        // the body (empty for downloads: they are on disk)
    std::string mSavedPath;   // downloads: the file written
    // Completed with a 2xx status.
    bool Ok() const { return mNetworkOk && mStatus >= 200 && mStatus < 300 && mError.empty(); }
};

class WebClient {
public:
    using Completion = std::function<void(const WebResponse&)>;

    // Queues the request; the completion runs later on the game thread (through MainThreadQueue). A
    // request that the policy refuses completes with its error without touching the network.
    static void Send(WebRequest request, Completion completion);
    // The same, run on the calling thread and returned (tools, tests); no game thread involved.
    static WebResponse Perform(const WebRequest& request);

    // Abandons running requests (their completions are dropped; a Perform running on another thread
    // returns "abandoned") and joins the workers. The next Send starts them again. Called when the
    // program ends and by tests.
    static void Shutdown();
    // Requests queued or running.
    static int InFlight();

    static constexpr int kWorkers = 2;
    static constexpr int kMaxRedirects = 3;
};
