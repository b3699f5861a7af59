/*
 * Moves web requests from the calling threads to one worker through a bounded queue. Post appends
 * and wakes Worker, which takes one request at a time, performs it with retries and counts the
 * outcome. One mutex guards the queue, the flags and both counters; mWake signals new work or
 * stopping, mIdle a finished report.
 */
#include "platform/analytics/ReportSender.h"

#include "engine/Log.h"
#include "platform/net/NetPolicy.h"

ReportSender::ReportSender() : ReportSender(Options{}) {}

ReportSender::ReportSender(Options options) : mOptions(options) {
    mThread = std::thread([this] { Worker(); });
}

ReportSender::~ReportSender() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
        mQueue.clear();
    }
    mWake.notify_all();
    // The join waits for a transfer that is already running; a retry pause ends early because
    // Pause watches mStopping.
    if (mThread.joinable()) mThread.join();
}

void ReportSender::Post(WebRequest request) {
    request.mConnectTimeoutMs = mOptions.mConnectTimeoutMs;
    request.mTimeoutMs = mOptions.mTimeoutMs;
    request.mMaxBytes = 16 * 1024;  // the answer is not read; a little room for an error text
    request.mSaveAs.clear();
    std::lock_guard lock(mMutex);
    if (mStopping) return;
    // Only waiting requests count here, not the one in flight. With the default limit of 64, one
    // more pushes out the oldest, which is counted as dropped.
    if (mQueue.size() >= mOptions.mMaxQueued) {
        mQueue.pop_front();
        ++mDropped;
    }
    mQueue.push_back(std::move(request));
    mWake.notify_one();
}

int ReportSender::Delivered() const {
    std::lock_guard lock(mMutex);
    return mDelivered;
}

int ReportSender::Dropped() const {
    std::lock_guard lock(mMutex);
    return mDropped;
}

bool ReportSender::WaitIdle(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mMutex);
    return mIdle.wait_for(lock, limit, [this] { return mQueue.empty() && !mBusy; });
}

bool ReportSender::Pause(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds pause) {
    // The predicate ignores new work, so a Post that signals mWake cannot shorten the pause
    // between attempts.
    return !mWake.wait_for(lock, pause, [this] { return mStopping; });
}

void ReportSender::Worker() {
    std::unique_lock lock(mMutex);
    for (;;) {
        mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
        if (mStopping) return;
        WebRequest request = std::move(mQueue.front());
        mQueue.pop_front();
        mBusy = true;
        bool delivered = false;
        std::chrono::milliseconds pause = mOptions.mFirstPause;
        for (int attempt = 1; attempt <= mOptions.mMaxAttempts; ++attempt) {
            // Unlocked during the transfer, so Post and the counters need not wait for the
            // network.
            lock.unlock();
            const WebResponse answer = WebClient::Perform(request);
            lock.lock();
            if (answer.Ok()) {
                delivered = true;
                break;
            }
            // Only a missing network or a server in trouble may heal by itself; a refused address or a
            // client error will not.
            const bool worthRetry = answer.mStatus >= 500 || (!answer.mNetworkOk && answer.mStatus == 0 &&
                                                              NetPolicy::Check(request.mUrl));
            // A 404 ends here after one attempt. A lasting 503 gets three with the default
            // options, after pauses of 1 s and 2 s, and then ends here too.
            if (!worthRetry || attempt == mOptions.mMaxAttempts) {
                Log::Error("report to %s dropped: %s", NetPolicy::ForLog(request.mUrl).c_str(),
                           answer.mError.empty() ? ("status " + std::to_string(answer.mStatus)).c_str()
                                                 : answer.mError.c_str());
                break;
            }
            if (!Pause(lock, pause)) {
                mBusy = false;
                return;
            }
            pause *= 2;
        }
        if (delivered) ++mDelivered;
        else ++mDropped;
        mBusy = false;
        mIdle.notify_all();
    }
}
