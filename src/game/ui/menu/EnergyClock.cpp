/*
 * Converts elapsed wall-clock time into energy at one point per 900 s. CatchUp stores nothing
 * itself: it returns the energy, the period start and flags for the caller to apply.
 */
#include "game/ui/menu/EnergyClock.h"

#include <algorithm>
#include <cstdio>

#include "platform/DateTimeText.h"

namespace EnergyClock {

CatchUpResult CatchUp(int energy, std::optional<LocalDateTime> start, const LocalDateTime& now, int maxEnergy) {
    CatchUpResult r;
    r.mEnergy = energy;
    r.mStart = start;
    if (!start || energy >= maxEnergy) return r;
    int64_t elapsed = DateTimeText::SecondsBetween(*start, now);
    if (elapsed < 0) {
        r.mStart = now;
        r.mStartChanged = true;
        elapsed = 0;
    }
    if (elapsed >= kSecondsPerPoint) {
        // With energy 1 and 2000 s elapsed, 2 points are earned and the start moves on by 1800 s;
        // the remaining 200 s still count towards the next point.
        const int64_t points = elapsed / kSecondsPerPoint;
        r.mEnergy = int(std::min<int64_t>(int64_t(energy) + points, maxEnergy));
        if (r.mEnergy < maxEnergy) {
            r.mStart = DateTimeText::Add(*r.mStart, std::chrono::seconds(points * kSecondsPerPoint));
            r.mStartChanged = true;
            r.mCountdown = true;
        }
    } else {
        r.mCountdown = true;
    }
    return r;
}

int64_t SecondsLeft(const LocalDateTime& start, const LocalDateTime& now) {
    // Stored times carry no fraction, so whole seconds are exact here.
    const int64_t elapsed = std::max<int64_t>(0, DateTimeText::SecondsBetween(start, now));
    // Stays within 0 to 900: 899 s after the start gives 1.
    return std::max<int64_t>(0, kSecondsPerPoint - elapsed);
}

std::string CountdownText(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", int((seconds / 60) % 60), int(seconds % 60));
    return buf;
}

}  // namespace EnergyClock
