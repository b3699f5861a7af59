#include "services/bridge/MainThread.h"

#include "engine/SceneManager.h"

void MainThread::OnCreate() {
    Singleton<MainThread>::OnCreate();
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
}

void MainThread::OnFirstFrame() {
    MainThreadQueue::Clear();
    StartSequence(Executor());
}

Sequence MainThread::Executor() {
    for (;;) {
        MainThreadQueue::RunPass();
        // Real time: a paused game (time scale 0) still receives its downloads and rewards.
        co_await WaitRealtime(kInterval);
    }
}
