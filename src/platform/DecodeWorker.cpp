#include "platform/DecodeWorker.h"

#include <condition_variable>
#include <memory>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/BackgroundWork.h"
#include "platform/net/MainThreadQueue.h"

namespace {

struct Worker {
    std::mutex mLock;
    std::condition_variable mWake;
    std::deque<DecodeWorker::Job> mJobs;
    std::thread mThread;
    std::atomic<bool> mStopping{false};
    std::atomic<int> mInFlight{0};
    bool mQuit = false;

    void Run() {
        for (;;) {
            DecodeWorker::Job job;
            {
                std::unique_lock lock(mLock);
                mWake.wait(lock, [this] { return mQuit || !mJobs.empty(); });
                if (mQuit) return;
                job = std::move(mJobs.front());
                mJobs.pop_front();
            }
            DecodeWorker::GameThreadStep step = job ? job() : nullptr;
            // A job cut short by the stop flag hands nothing back: the program is ending.
            if (step && !mStopping) {
                // Still background work for a screenshot until the step has run on the game thread.
                MainThreadQueue::Call([step = std::move(step), token = std::make_shared<BackgroundWork::Token>()] { step(); });
            }
            --mInFlight;
            BackgroundWork::End();
        }
    }

    void Stop() {
        {
            std::lock_guard lock(mLock);
            mInFlight -= static_cast<int>(mJobs.size());
            for (size_t i = 0; i < mJobs.size(); ++i) BackgroundWork::End();
            mJobs.clear();
            mQuit = true;
        }
        mStopping = true;
        mWake.notify_all();
        if (mThread.joinable()) mThread.join();
        std::lock_guard lock(mLock);
        mQuit = false;
        mStopping = false;
    }

    // A program that ends without Shutdown still joins the thread rather than dying with it joinable.
    ~Worker() { Stop(); }
};

Worker& The() {
    static Worker worker;
    return worker;
}

}  // namespace

void DecodeWorker::Post(Job job) {
    Worker& w = The();
    std::lock_guard lock(w.mLock);
    if (!w.mThread.joinable()) w.mThread = std::thread([&w] { w.Run(); });
    ++w.mInFlight;
    BackgroundWork::Begin();
    w.mJobs.push_back(std::move(job));
    w.mWake.notify_one();
}

int DecodeWorker::InFlight() { return The().mInFlight.load(); }

void DecodeWorker::Shutdown() { The().Stop(); }

const std::atomic<bool>& DecodeWorker::Stopping() { return The().mStopping; }

PictureDecoder::Limits DecodeWorker::Limits() {
    PictureDecoder::Limits limits;
    limits.mCancel = &Stopping();
    return limits;
}
