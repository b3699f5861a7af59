// A count of work running off the game thread whose result a screen is waiting to show (a picture on
// the decode worker, a clip opening). The game never waits on it; the headless driver does, before it
// takes a screenshot, because its fixed frames can run a second of game time in a millisecond of wall
// time, and a picture of placeholders would show nothing of the screen asked for.
//
//   BackgroundWork::Begin();  ...  BackgroundWork::End();    // any thread, in pairs
//   auto token = std::make_shared<BackgroundWork::Token>();  // or held by what carries the work
//   if (BackgroundWork::Pending() == 0) takeScreenshot();
#pragma once

#include <atomic>

class BackgroundWork {
public:
    static void Begin() { Count().fetch_add(1, std::memory_order_relaxed); }
    static void End() { Count().fetch_sub(1, std::memory_order_release); }
    static int Pending() { return Count().load(std::memory_order_acquire); }

    // Counts from its making until its last holder lets it go: a step in a queue that is cleared
    // without running it still ends its count.
    struct Token {
        Token() { Begin(); }
        ~Token() { End(); }
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
    };

private:
    static std::atomic<int>& Count() {
        static std::atomic<int> count{0};
        return count;
    }
};
