// The energy rules of the menu: the catch-up when the map opens after time has passed elsewhere, the
// refill countdown of every frame, and the countdown text. Plain functions of the stored values and
// the wall clock, so the rules can be checked without a scene.
//
//   auto up = EnergyClock::CatchUp(energy, start, now);   // points earned while the map was closed
//   std::string t = EnergyClock::CountdownText(EnergyClock::SecondsLeft(start, now));   // "14:59"
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Clock.h"

namespace EnergyClock {

constexpr int64_t kSecondsPerPoint = 15 * 60;

struct CatchUpResult {
    int mEnergy = 0;                       // uncapped sum; the setter caps it
    std::optional<LocalDateTime> mStart;   // start of the current period (moved forward by whole periods)
    bool mStartChanged = false;            // store mStart
    bool mCountdown = false;               // the refill countdown runs
};

// Entering the map. A start in the future (the clock was set back) restarts the period now, so the
// countdown never waits longer than one period.
CatchUpResult CatchUp(int energy, std::optional<LocalDateTime> start, const LocalDateTime& now, int maxEnergy = 5);

// Whole seconds until the next point, a started second counting as a whole one: 900 right after a start.
int64_t SecondsLeft(const LocalDateTime& start, const LocalDateTime& now);
// "{0:00}:{1:00}" of a span in seconds: minutes (the component below an hour) and seconds.
std::string CountdownText(int64_t seconds);

}  // namespace EnergyClock
