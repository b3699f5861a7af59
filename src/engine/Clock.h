// The wall clock, injectable so countdowns (energy refill, daily bonus, store refill) can be tested.
//
//   auto now = Clock::Now();                       // system time, or the fake one
//   LocalDateTime d = Clock::LocalNow();            // broken down in the device's time zone
//   Clock::SetFake(Clock::FromLocal({2026, 12, 23, 11, 19, 33}));
//   Clock::Advance(std::chrono::minutes(15));       // moves the fake clock only
//   Clock::ClearFake();
//
// Thread-safe: web completions on worker threads may read it.
#pragma once

#include <chrono>
#include <cstdint>

struct LocalDateTime {
    int year = 1;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 0;  // 0 = Sunday; filled in by conversions from a time point
    bool operator==(const LocalDateTime& o) const {
        return year == o.year && month == o.month && day == o.day && hour == o.hour &&
               minute == o.minute && second == o.second && millisecond == o.millisecond;
    }
};

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static LocalDateTime LocalNow() { return ToLocal(Now()); }

    static void SetFake(TimePoint t);
    // Moves the fake clock; starts faking at the real now if no fake time was set.
    static void Advance(std::chrono::system_clock::duration d);
    // The same, as the passing of time in a recorded session: not noted on the input tape, since a
    // replay passes its frames' time by itself.
    static void Pass(std::chrono::system_clock::duration d);
    static void ClearFake();
    static bool IsFake();

    static LocalDateTime ToLocal(TimePoint t);
    // A local date-time that does not exist or is ambiguous (daylight-saving change) resolves the
    // way mktime does.
    static TimePoint FromLocal(const LocalDateTime& d);
};
