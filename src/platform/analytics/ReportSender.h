// Fire-and-forget reports (analytics events) sent one after another on a worker thread of their own, so
// a frame never waits for the network. A report that fails for want of the network or a server error
// is tried again a bounded number of times with a growing pause, then dropped; nothing is ever written
// to disk. The queue is bounded too: while offline, the oldest reports give way to new ones.
//
//   ReportSender sender;
//   sender.Post(request);   // returns at once
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/net/WebClient.h"

class ReportSender {
public:
    struct Options {
        int mMaxAttempts = 3;
        std::chrono::milliseconds mFirstPause{1000};  // doubled after each failed attempt
        size_t mMaxQueued = 64;
        long mConnectTimeoutMs = 3000;
        long mTimeoutMs = 5000;
    };

    ReportSender();
    explicit ReportSender(Options options);
    // Stops the worker; reports still queued are dropped.
    ~ReportSender();
    ReportSender(const ReportSender&) = delete;
    ReportSender& operator=(const ReportSender&) = delete;

    void Post(WebRequest request);

    // Reports delivered (2xx) and given up (refused, client error or out of attempts).
    int Delivered() const;
    int Dropped() const;
    // Tests: waits until nothing is queued or in flight, at most `limit`; true when idle.
    bool WaitIdle(std::chrono::milliseconds limit) const;

private:
    void Worker();
    // True when the pause ran out, false when the sender is stopping.
    bool Pause(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds pause);

    Options mOptions;
    mutable std::mutex mMutex;
    mutable std::condition_variable mWake;
    mutable std::condition_variable mIdle;
    std::deque<WebRequest> mQueue;
    bool mStopping = false;
    bool mBusy = false;
    int mDelivered = 0;
    int mDropped = 0;
    std::thread mThread;
};
