// Answers once at start-up whether the maker's web host can be reached: a request to it that finishes
// without error within timeOut (10 s of real time, whatever the frames' length) means online. With no
// host configured the answer is "offline" at once, so an offline start never waits.
#pragma once

#include <functional>
#include <memory>

#include "engine/Singleton.h"

class InternetHandler : public Singleton<InternetHandler> {
public:
    // The explorer's online mode and tests: 1 answers online, 0 offline, at once and without asking a
    // host; -1 (the default) asks.
    static inline int sScriptedAnswer = -1;
    float timeOut = 10.0f;
    float timer = 0;  // seconds of real time waited
    bool failed = false;

    void OnCreate() override;
    // Calls action(isConnected) once, on the game thread.
    void CheckInternetConnection(std::function<void(bool)> action);

private:
    Sequence Probe(std::function<void(bool)> action);
};
