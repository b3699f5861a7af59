// The game-thread end of MainThreadQueue: from its first frame it runs every queued call, then every
// queued function, each 0.01 s of real time. Work queued before that first frame is dropped.
//
//   MainThread::Call([] { ... });   // any thread
#pragma once

#include "engine/Singleton.h"
#include "platform/net/MainThreadQueue.h"

class MainThread : public Singleton<MainThread> {
public:
    static constexpr float kInterval = 0.01f;

    static void Call(MainThreadQueue::Func func, std::any parameter) { MainThreadQueue::Call(std::move(func), std::move(parameter)); }
    static void Call(MainThreadQueue::Action func) { MainThreadQueue::Call(std::move(func)); }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Sequence Executor();
};
