/*
 * Converts between the date-time text in the save and seconds relative to the current local clock;
 * the other readers go through Read, so absent and unreadable values are treated alike.
 */
#include "game/data/meta/StoredTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/DateTimeText.h"

namespace StoredTime {

std::optional<LocalDateTime> Read(const std::optional<std::string>& text, const char* what) {
    if (!text || text->empty()) return std::nullopt;
    return DateTimeText::ParseStored(*text, what);
}

std::optional<int64_t> SecondsSince(const std::optional<std::string>& text, const char* what) {
    auto t = Read(text, what);
    if (!t) return std::nullopt;
    // Stored time first, now second: a past time gives a positive result.
    return DateTimeText::SecondsBetween(*t, Clock::LocalNow());
}

std::string FromNow(int64_t seconds) {
    return DateTimeText::FromNow(std::chrono::seconds(seconds));
}

int64_t SecondsLeft(const std::optional<std::string>& due, int64_t period, const char* what) {
    auto t = Read(due, what);
    if (!t) return period;
    // The arguments are swapped here, so a future time is positive. With a period of 600 and 4200
    // seconds left after a clock change, this gives 600.
    return std::clamp<int64_t>(DateTimeText::SecondsBetween(Clock::LocalNow(), *t), 0, period);
}

std::string Countdown(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    char buf[32];
    // 3725 seconds become 01:02:05.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buf;
}

}  // namespace StoredTime
