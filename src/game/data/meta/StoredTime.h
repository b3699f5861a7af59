// The menu's countdowns all compare the wall clock (Clock, injectable) with a local date-time kept as
// text in the save record. These helpers keep that arithmetic, and what happens when the player has
// moved the device clock, in one place.
//
// A clock moved backwards never moves a stored time: the next reward stays due when it was due (so
// nothing can be taken twice by winding the clock back and forth), and a countdown on screen is clamped
// to its own period, so it neither goes negative nor reads more than the period.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Clock.h"

namespace StoredTime {

// The stored text as a local date-time; nullopt for an absent, empty or unreadable value.
std::optional<LocalDateTime> Read(const std::optional<std::string>& text, const char* what);
// Seconds from the stored time to now (negative when the clock now reads earlier); nullopt when the
// stored value is absent or unreadable.
std::optional<int64_t> SecondsSince(const std::optional<std::string>& text, const char* what);
// Now plus `seconds`, as the text the save record keeps.
std::string FromNow(int64_t seconds);
// Seconds left until `due` (stored text), clamped to 0..period; `period` when unreadable.
int64_t SecondsLeft(const std::optional<std::string>& due, int64_t period, const char* what);
// "HH:MM:SS" with two-digit fields; the hours are whole hours (never more than a day here).
std::string Countdown(int64_t seconds);

}  // namespace StoredTime
