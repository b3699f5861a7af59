/*
 * Serves the time from one optional fake time point, or from the system clock while that is empty.
 * One mutex guards the value, so threads may read it while another changes it. SetFake and Advance
 * put a note on the input tape before they change it; Pass and ClearFake do not.
 */
#include "engine/Clock.h"

#include "engine/InputTape.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace {
std::mutex gClockMutex;
std::optional<Clock::TimePoint> gFake;
}  // namespace

Clock::TimePoint Clock::Now() {
    std::lock_guard lock(gClockMutex);
    return gFake ? *gFake : std::chrono::system_clock::now();
}

void Clock::SetFake(TimePoint t) {
    InputTape::Note(TapeEvent::Of(TapeEvent::Kind::ClockSet, 0, 0,
                     std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count()));
    std::lock_guard lock(gClockMutex);
    gFake = t;
}

void Clock::Advance(std::chrono::system_clock::duration d) {
    InputTape::Note(TapeEvent::Of(TapeEvent::Kind::Clock, 0, 0, std::chrono::duration_cast<std::chrono::microseconds>(d).count()));
    Pass(d);
}

void Clock::Pass(std::chrono::system_clock::duration d) {
    std::lock_guard lock(gClockMutex);
    // Reads the system clock directly, because Now would lock the same non-recursive mutex again.
    // From here on time stands still between calls.
    if (!gFake) gFake = std::chrono::system_clock::now();
    *gFake += d;
}

void Clock::ClearFake() {
    std::lock_guard lock(gClockMutex);
    gFake.reset();
}

bool Clock::IsFake() {
    std::lock_guard lock(gClockMutex);
    return gFake.has_value();
}

LocalDateTime Clock::ToLocal(TimePoint t) {
    using namespace std::chrono;
    // Floor, not truncation, keeps the milliseconds in 0..999 before 1970 too: -0.25 s becomes
    // second -1 plus 750 ms.
    auto secs = floor<seconds>(t);
    int ms = int(duration_cast<milliseconds>(t - secs).count());
    std::time_t tt = system_clock::to_time_t(time_point_cast<system_clock::duration>(secs));
    std::tm tm{};
    localtime_r(&tt, &tm);
    LocalDateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.millisecond = ms;
    d.dayOfWeek = tm.tm_wday;
    return d;
}

Clock::TimePoint Clock::FromLocal(const LocalDateTime& d) {
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    tm.tm_hour = d.hour;
    tm.tm_min = d.minute;
    tm.tm_sec = d.second;
    // Lets mktime decide whether daylight saving applies; 0 would read summer times as standard
    // time.
    tm.tm_isdst = -1;
    std::time_t tt = std::mktime(&tm);
    return std::chrono::system_clock::from_time_t(tt) + std::chrono::milliseconds(d.millisecond);
}
