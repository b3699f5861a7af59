/*
 * Performs web requests with libcurl, either blocking in Perform or on a pool of worker threads
 * through Send. Send queues a Job; a Worker takes it, PerformUntilAbort runs one Exchange per hop
 * and checks the address before each, and RunJob hands the completion to MainThreadQueue, where it
 * waits for the game thread's pass. Two counters connect this to Shutdown: a changed
 * gAbortGeneration stops transfers, and a changed mGeneration drops completions. Each job
 * therefore carries the values read when it was taken.
 */
#include "platform/net/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <span>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "platform/AppInfo.h"
#include "platform/FileStore.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/NetPolicy.h"

namespace {

struct Job {
    WebRequest mRequest;
    WebClient::Completion mCompletion;
};

struct Pool {
    // A tool or test that never called Shutdown still ends with its workers joined: a joinable thread
    // left in a static at exit ends the process with std::terminate.
    ~Pool() { StopAndJoin(); }
    void StopAndJoin();
    // Guards the jobs, the threads, mStopping and mRunning. mGeneration is atomic because RunJob
    // and the queued completions read it without this lock.
    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Job> mJobs;
    std::vector<std::thread> mThreads;
    bool mStopping = false;
    int mRunning = 0;
    // Bumped by Shutdown: completions of an older generation are dropped.
    std::atomic<uint64_t> mGeneration{0};
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// Bumped by Shutdown: every transfer that started before it, in the pool or in a Perform on any other
// thread, is abandoned at its next progress call.
std::atomic<uint64_t> gAbortGeneration{0};

// Queued jobs are discarded without a completion. The threads are swapped out and joined with the
// lock released, because a worker needs the lock to see mStopping and to count its job down;
// joining under it would deadlock.
void Pool::StopAndJoin() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
        mJobs.clear();
        mGeneration.fetch_add(1);
        gAbortGeneration.fetch_add(1);
        threads.swap(mThreads);
    }
    mWake.notify_all();
    for (std::thread& t : threads) t.join();
    std::lock_guard lock(mMutex);
    // Cleared only after the joins: a worker that woke to find it false would go back to waiting,
    // and its join would not return.
    mStopping = false;
}

// libcurl's global setup must finish before a handle is used; call_once makes a second thread wait
// for the first one's call.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
    std::string mBody;
    size_t mMax = 0;
    bool mTooBig = false;
};

// Caps the body as it arrives. With mMax 100 and 90 bytes held, a chunk of 20 stops the transfer
// and none of it is kept, while a chunk of 10 still fits. mTooBig lets Exchange tell this stop
// from other write errors.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->mBody.size() + n > sink->mMax) {
        sink->mTooBig = true;
        return 0;  // makes curl stop with a write error
    }
    sink->mBody.append(data, n);
    return n;
}

// A nonzero return makes curl give up with CURLE_ABORTED_BY_CALLBACK. `user` points at the
// caller's own number, which must stay alive until the transfer ends.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return gAbortGeneration.load() != *static_cast<const uint64_t*>(user) ? 1 : 0;
}

// Without a slash the name stays directly inside the data folder. "." and ".." consist of allowed
// characters, so they need their own test.
bool ValidFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

// One exchange without following redirects; the caller checks any redirect target itself. `timeoutMs` is
// what is left of the request's one deadline, so a chain of redirects cannot stretch it.
WebResponse Exchange(const WebRequest& req, const std::string& url, bool firstHop, long timeoutMs,
                     const uint64_t* abortGeneration, std::string& redirect) {
    WebResponse out;
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.mError = "cannot start a request";
        return out;
    }
    Sink sink;
    sink.mMax = req.mMaxBytes;
    const bool loopback = NetPolicy::AllowLoopbackHttp();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, loopback ? "https,http" : "https");
    // Curl must not follow redirects itself, or the next address would be contacted before
    // NetPolicy::Check had seen it.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for timeouts, which do not work with transfers on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // With a connect limit of 3000 ms and 1200 ms left, connecting gets 1200. Zero has a special
    // meaning to curl in both timeouts, so the caller passes only a positive `timeoutMs`.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(req.mConnectTimeoutMs, timeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Refuses early when the server announces too large a size; OnData catches answers that
    // announce none or grow when decoded.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(req.mMaxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Progress calls are off by default, and without them OnProgress would not run and Shutdown
    // could not interrupt a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, abortGeneration);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "SizzleStreet/1.0");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");  // every encoding curl decodes; the cap is on the decoded body
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // A redirect is fetched with GET and without the extra headers, whatever the first request was.
    if (firstHop && req.mMethod == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes. Curl does not copy the fields, so
        // `req` must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(req.mPostFields.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, req.mPostFields.c_str());
    } else if (firstHop && req.mMethod == "DELETE") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
    }
    curl_slist* headers = nullptr;
    if (firstHop)
        for (const std::string& h : req.mHeaders) headers = curl_slist_append(headers, h.c_str());
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    out.mStatus = status;
    if (rc == CURLE_OK) {
        out.mNetworkOk = true;
        char* location = nullptr;
        // Curl gives the target as an absolute URL, even for a relative Location. The text belongs
        // to the handle, so it is copied before cleanup. A 3xx without a Location, such as 304,
        // leaves `redirect` empty and counts as the final answer.
        if (status >= 300 && status < 400 && curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK &&
            location)
            redirect = location;
        out.mBody = std::move(sink.mBody);
    } else if (sink.mTooBig || rc == CURLE_FILESIZE_EXCEEDED) {
        out.mError = "answer larger than " + std::to_string(req.mMaxBytes) + " bytes";
    } else if (rc == CURLE_ABORTED_BY_CALLBACK) {
        out.mError = "abandoned";
    } else {
        out.mError = errorText[0] ? errorText : curl_easy_strerror(rc);
    }
    curl_easy_cleanup(curl);
    if (headers) curl_slist_free_all(headers);
    return out;
}

WebResponse PerformUntilAbort(const WebRequest& request, uint64_t abortGeneration);

// The generation is compared twice, after the transfer and again when the game thread reaches the
// entry, because a Shutdown can fall between the two.
void RunJob(Pool& pool, Job& job, uint64_t generation, uint64_t abortGeneration) {
    WebResponse response = PerformUntilAbort(job.mRequest, abortGeneration);
    if (!job.mCompletion || pool.mGeneration.load() != generation) return;
    auto completion = std::move(job.mCompletion);
    MainThreadQueue::Call([completion, response, generation] {
        if (ThePool().mGeneration.load() != generation) return;
        completion(response);
    });
}

void Worker(Pool& pool) {
    for (;;) {
        Job job;
        uint64_t generation = 0, abortGeneration = 0;
        {
            std::unique_lock lock(pool.mMutex);
            pool.mWake.wait(lock, [&] { return pool.mStopping || !pool.mJobs.empty(); });
            if (pool.mStopping) return;
            job = std::move(pool.mJobs.front());
            pool.mJobs.pop_front();
            // Raised under the same lock as the pop, so InFlight finds the job either queued or
            // running.
            ++pool.mRunning;
            generation = pool.mGeneration.load();
            // Taken under the lock Shutdown bumps it under: a job taken before a Shutdown is abandoned
            // by it, however soon its transfer starts.
            abortGeneration = gAbortGeneration.load();
        }
        RunJob(pool, job, generation, abortGeneration);
        // Counted down after RunJob has queued the completion, so InFlight can reach 0 while that
        // completion still waits for the game thread.
        std::lock_guard lock(pool.mMutex);
        --pool.mRunning;
    }
}

WebResponse PerformUntilAbort(const WebRequest& request, uint64_t abortGeneration) {
    GlobalInit();
    WebResponse out;
    if (!request.mSaveAs.empty() && !ValidFileName(request.mSaveAs)) {
        out.mError = "download name refused: " + request.mSaveAs;
        return out;
    }
    // Fixed once for all hops: with 5000 ms allowed and 3200 spent on the first, the second gets
    // at most 1800.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(request.mTimeoutMs);
    const NetPolicy::Use use = request.mPicture ? NetPolicy::Use::Picture : NetPolicy::Use::Any;
    std::string url = request.mUrl;
    for (int hop = 0;; ++hop) {
        std::string why;
        if (!NetPolicy::Check(url, &why, use)) {
            // Starts from a fresh response so the status of an earlier redirect is not returned
            // along with this error.
            out = WebResponse();
            out.mError = why;
            return out;
        }
        const long left = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
        if (left <= 0) {
            out = WebResponse();
            out.mError = "no answer within " + std::to_string(request.mTimeoutMs) + " ms: " + NetPolicy::ForLog(request.mUrl);
            return out;
        }
        std::string redirect;
        out = Exchange(request, url, hop == 0, left, &abortGeneration, redirect);
        // Also leaves the loop when the exchange failed, since `redirect` is filled only on
        // success.
        if (redirect.empty()) break;
        // Hops count from 0: with a limit of 3, hops 0 to 3 are made and a redirect from hop 3 is
        // an error.
        if (hop >= WebClient::kMaxRedirects) {
            out = WebResponse();
            out.mError = "too many redirects: " + NetPolicy::ForLog(request.mUrl);
            return out;
        }
        url = redirect;
    }
    // The caller gets the path or an error, and the body is emptied in both cases.
    if (out.Ok() && !request.mSaveAs.empty()) {
        const std::string path = AppInfo::DataPath() + "/" + request.mSaveAs;
        const auto* bytes = reinterpret_cast<const uint8_t*>(out.mBody.data());
        std::string error;
        if (FileStore::WriteAtomically(path, std::span<const uint8_t>(bytes, out.mBody.size()), &error)) {
            out.mSavedPath = path;
        } else {
            out.mError = "download not stored: " + error;
        }
        out.mBody.clear();
    }
    // The body of an answer that is not Ok survives only if the request asked for it and the
    // exchange completed without an error.
    if (!out.Ok() && !(request.mKeepErrorBody && out.mNetworkOk && out.mError.empty())) out.mBody.clear();
    return out;
}

}  // namespace

// Blocks the calling thread. The counter is read at the call, so only a Shutdown after this point
// abandons the transfer.
WebResponse WebClient::Perform(const WebRequest& request) { return PerformUntilAbort(request, gAbortGeneration.load()); }

// Does not run the completion before returning, even for a refused address. An accepted address is
// checked again by the worker, since the host lists may change while the job waits.
void WebClient::Send(WebRequest request, Completion completion) {
    Pool& pool = ThePool();
    std::string why;
    if (!NetPolicy::Check(request.mUrl, &why, request.mPicture ? NetPolicy::Use::Picture : NetPolicy::Use::Any)) {
        // Refused before anything leaves; still answered on the game thread, like every completion.
        WebResponse refused;
        refused.mError = why;
        const uint64_t generation = pool.mGeneration.load();
        MainThreadQueue::Call([completion, refused, generation] {
            if (ThePool().mGeneration.load() == generation && completion) completion(refused);
        });
        return;
    }
    std::lock_guard lock(pool.mMutex);
    // Workers start with the first accepted request, and again after a Shutdown, which leaves the
    // list empty.
    if (pool.mThreads.empty()) {
        pool.mStopping = false;
        for (int i = 0; i < kWorkers; ++i) pool.mThreads.emplace_back(Worker, std::ref(pool));
    }
    pool.mJobs.push_back({std::move(request), std::move(completion)});
    pool.mWake.notify_one();
}

// Waits for the workers, so it can take until a running transfer makes its next progress call.
void WebClient::Shutdown() { ThePool().StopAndJoin(); }

// Leaves out transfers made through Perform and completions still waiting in MainThreadQueue.
int WebClient::InFlight() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mMutex);
    return static_cast<int>(pool.mJobs.size()) + pool.mRunning;
}
