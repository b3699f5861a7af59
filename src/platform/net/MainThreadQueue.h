// Work handed to the game thread by other threads (download completions, ad SDK callbacks). Two
// queues, each with its own lock, held only to append or to take the first entry off, never while an
// entry runs, so an entry may queue more work (it runs in the same pass).
//
//   MainThreadQueue::Call([](std::any p) { ... }, std::any(42));   // any thread
//   MainThreadQueue::Call([] { ... });                             // any thread
//   MainThreadQueue::RunPass();                                    // game thread, every 0.01 s
#pragma once

#include <any>
#include <functional>

class MainThreadQueue {
public:
    using Func = std::function<void(std::any)>;
    using Action = std::function<void()>;

    static void Call(Func func, std::any parameter);
    static void Call(Action func);
    // Runs the call queue, then the function queue, each until empty.
    static void RunPass();
    static void Clear();
    static size_t Pending();
};
