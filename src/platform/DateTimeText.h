#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"

// The text form of the local date-times kept in the save record and the stored settings. One form is
// written, the .NET en-US default "12/23/2026 11:19:33 AM", so files stay readable by the .NET build
// whatever the device language; reading also takes the invariant "12/23/2026 11:19:33" and ISO 8601
// ("2026-12-23T11:19:33", with optional fraction and zone, which is converted to local time).
class DateTimeText {
public:
    static std::string Format(const LocalDateTime& t);
    // nullopt for text that is none of the accepted forms or names an impossible date or time.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    // As Parse, for a stored timestamp: empty text is simply empty; unreadable text is logged (naming
    // `what`) and treated as empty, never as an error the game has to handle.
    static std::optional<LocalDateTime> ParseStored(std::string_view text, const char* what);

    // Wall-clock arithmetic, as the .NET build does it: adds to the calendar fields, ignoring time zones.
    static LocalDateTime Add(const LocalDateTime& t, std::chrono::seconds delta);
    // Seconds from `a` to `b` on the wall clock (negative when b is earlier).
    static int64_t SecondsBetween(const LocalDateTime& a, const LocalDateTime& b);

    // Now (Clock::LocalNow) plus an offset, as text.
    static std::string FromNow(std::chrono::seconds delta = std::chrono::seconds(0));
};
