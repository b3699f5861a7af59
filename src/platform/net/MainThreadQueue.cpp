/*
 * Holds two process-wide queues that threads fill through Call and RunPass drains. Func entries
 * that are waiting run before the first Action, even if the Action was queued earlier. No method
 * holds both locks at once.
 */
#include "platform/net/MainThreadQueue.h"

#include <deque>
#include <mutex>
#include <utility>

namespace {
struct CallEntry {
    MainThreadQueue::Func mFunc;
    std::any mParameter;
};
std::mutex gCallsLock;
std::deque<CallEntry> gCalls;
std::mutex gFunctionsLock;
std::deque<MainThreadQueue::Action> gFunctions;
}  // namespace

void MainThreadQueue::Call(Func func, std::any parameter) {
    std::lock_guard lock(gCallsLock);
    gCalls.push_back({std::move(func), std::move(parameter)});
}

void MainThreadQueue::Call(Action func) {
    std::lock_guard lock(gFunctionsLock);
    gFunctions.push_back(std::move(func));
}

void MainThreadQueue::RunPass() {
    for (;;) {
        CallEntry entry;
        {
            // The inner scope releases the lock before the entry runs. std::mutex is not
            // recursive, so an entry that queues more work would otherwise block itself.
            std::lock_guard lock(gCallsLock);
            if (gCalls.empty()) break;
            entry = std::move(gCalls.front());
            gCalls.pop_front();
        }
        if (entry.mFunc) entry.mFunc(std::move(entry.mParameter));
    }
    // A Func entry queued by an action from here on waits for the next pass, since the first loop
    // is already over.
    for (;;) {
        Action action;
        {
            std::lock_guard lock(gFunctionsLock);
            if (gFunctions.empty()) break;
            action = std::move(gFunctions.front());
            gFunctions.pop_front();
        }
        if (action) action();
    }
}

void MainThreadQueue::Clear() {
    {
        std::lock_guard lock(gCallsLock);
        gCalls.clear();
    }
    std::lock_guard lock(gFunctionsLock);
    gFunctions.clear();
}

size_t MainThreadQueue::Pending() {
    size_t n = 0;
    {
        std::lock_guard lock(gCallsLock);
        n += gCalls.size();
    }
    std::lock_guard lock(gFunctionsLock);
    return n + gFunctions.size();
}
