/*
 * Converts local date-times to and from text and does calendar arithmetic on them. Parsing trims
 * the text, tries the US form and then ISO, and checks the fields before any arithmetic uses them.
 * The arithmetic turns the fields into seconds since 1970 and back, which carries overflow between
 * fields and computes the day of the week. The helpers hold no shared state.
 */
#include "platform/DateTimeText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "engine/Log.h"

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm), and back.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    // The subtraction makes the division round down for negative years; an era is 400 years, or
    // 146097 days.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 is 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out of the day count before dividing by 365, giving a year of 0 to 399
    // within the era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 here is March, so 10 and 11 are January and February, which belong to the next
    // calendar year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month indexes the table, so it must already be 1 to 12.
    return m == 2 && leap ? 29 : kDays[m - 1];
}

int64_t ToSeconds(const LocalDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

LocalDateTime FromSeconds(int64_t s, int millisecond) {
    // Rounds down for negative seconds too: -1 gives day -1 and rest 86399, which is 23:59:59 on
    // the day before.
    int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    int64_t rest = s - days * 86400;
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    t.millisecond = millisecond;
    // The 11 is Thursday's 4 plus 7, which keeps the sum positive for days before 1970. Day 0
    // gives 4 and day -1 gives 3, with Sunday as 0.
    t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return t;
}

bool Valid(const LocalDateTime& t) {
    // The month test must come before DaysInMonth, which relies on it. A leap second, 60, is
    // refused.
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
           t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

// Newer .NET (ICU) writes en-US times with a narrow no-break space before AM/PM, and some cultures use a
// no-break space; both count as a space wherever a space may stand.
size_t SpaceAt(std::string_view s, size_t i) {
    // Returns the byte width of the space at i, or 0. The index may equal the length but not pass
    // it, or substr throws.
    if (i < s.size() && s[i] == ' ') return 1;
    if (s.substr(i, 3) == "\xE2\x80\xAF") return 3;  // U+202F
    if (s.substr(i, 2) == "\xC2\xA0") return 2;       // U+00A0
    return 0;
}

// A tiny cursor over the text; every Read* returns false without consuming on a mismatch.
struct Cursor {
    std::string_view s;
    size_t i = 0;
    bool End() const { return i >= s.size(); }
    bool Char(char c) {
        if (i < s.size() && s[i] == c) { ++i; return true; }
        return false;
    }
    // Writes out only on success. Callers ask for at most 9 digits, which keeps the value within
    // an int.
    bool Number(int& out, size_t minDigits, size_t maxDigits) {
        size_t start = i;
        int v = 0;
        while (i < s.size() && i - start < maxDigits && std::isdigit(static_cast<unsigned char>(s[i]))) v = v * 10 + (s[i++] - '0');
        if (i - start < minDigits) { i = start; return false; }
        out = v;
        return true;
    }
    void Spaces() {
        while (size_t n = SpaceAt(s, i)) i += n;
    }
};

// "M/d/yyyy h:mm:ss AM", "MM/dd/yyyy HH:mm:ss", or a bare date.
std::optional<LocalDateTime> ParseUs(std::string_view text) {
    Cursor c{text};
    LocalDateTime t;
    if (!c.Number(t.month, 1, 2) || !c.Char('/') || !c.Number(t.day, 1, 2) || !c.Char('/') || !c.Number(t.year, 4, 4)) return std::nullopt;
    c.Spaces();
    if (c.End()) return Valid(t) ? std::optional(t) : std::nullopt;
    if (!c.Number(t.hour, 1, 2) || !c.Char(':') || !c.Number(t.minute, 2, 2)) return std::nullopt;
    if (c.Char(':') && !c.Number(t.second, 2, 2)) return std::nullopt;
    c.Spaces();
    if (!c.End()) {
        std::string rest(text.substr(c.i));
        for (char& ch : rest) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (rest != "AM" && rest != "PM") return std::nullopt;
        // Without a suffix the hour is read on the 24-hour clock; with one it must be 1 to 12.
        if (t.hour < 1 || t.hour > 12) return std::nullopt;
        // The remainder turns 12 into 0, so 12 AM is hour 0 and 12 PM is hour 12.
        t.hour = t.hour % 12 + (rest == "PM" ? 12 : 0);
    }
    return Valid(t) ? std::optional(t) : std::nullopt;
}

std::optional<LocalDateTime> ParseIso(std::string_view text) {
    Cursor c{text};
    LocalDateTime t;
    if (!c.Number(t.year, 4, 4) || !c.Char('-') || !c.Number(t.month, 2, 2) || !c.Char('-') || !c.Number(t.day, 2, 2)) return std::nullopt;
    if (c.End()) return Valid(t) ? std::optional(t) : std::nullopt;
    if (!c.Char('T') && !c.Char(' ')) return std::nullopt;
    if (!c.Number(t.hour, 2, 2) || !c.Char(':') || !c.Number(t.minute, 2, 2)) return std::nullopt;
    if (c.Char(':') && !c.Number(t.second, 2, 2)) return std::nullopt;
    if (c.Char('.') || c.Char(',')) {
        size_t start = c.i;
        int fraction = 0;
        if (!c.Number(fraction, 1, 9)) return std::nullopt;
        // Counts digits from the text, not the value, so leading zeros keep their weight: ".05"
        // becomes 50 ms, ".5" 500 and ".1234567" 123.
        size_t digits = c.i - start;
        while (digits > 3) { fraction /= 10; --digits; }
        while (digits < 3) { fraction *= 10; ++digits; }
        t.millisecond = fraction;
    }
    if (!Valid(t)) return std::nullopt;
    if (c.End()) return t;  // no zone: already local

    int sign = 0, oh = 0, om = 0;
    if (c.Char('Z')) {
        sign = 1;
    } else if (c.Char('+') || c.Char('-')) {
        // The offset is how far local time is ahead of UTC, so it is subtracted later: 11:00+02:00
        // is 09:00 UTC.
        sign = text[c.i - 1] == '+' ? 1 : -1;
        if (!c.Number(oh, 2, 2)) return std::nullopt;
        c.Char(':');
        // Minutes may be absent, and the colon is optional: "+05", "+0530" and "+05:30" all pass.
        if (!c.End() && !c.Number(om, 2, 2)) return std::nullopt;
        if (oh > 23 || om > 59) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!c.End()) return std::nullopt;
    // Convert the instant to the device's local time, which is what every stored timestamp means.
    int64_t utc = ToSeconds(t) - sign * (oh * 3600 + om * 60);
    auto point = std::chrono::system_clock::time_point(std::chrono::seconds(utc)) + std::chrono::milliseconds(t.millisecond);
    return Clock::ToLocal(point);
}

}  // namespace

std::string DateTimeText::Format(const LocalDateTime& t) {
    int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char buffer[64];
    // Milliseconds are not written, so they are lost in a round trip through text.
    std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %d:%02d:%02d %s", t.month, t.day, t.year, h12, t.minute, t.second,
                  t.hour < 12 ? "AM" : "PM");
    return buffer;
}

std::optional<LocalDateTime> DateTimeText::Parse(std::string_view text) {
    while (size_t n = SpaceAt(text, 0)) text.remove_prefix(n);
    // Trims from the end, where a space may be one, two or three bytes wide; a width counts only
    // if the space ends exactly at the end of the text.
    for (;;) {
        size_t n = 0;
        for (size_t w : {size_t(1), size_t(2), size_t(3)})
            if (w <= text.size() && SpaceAt(text, text.size() - w) == w) n = w;
        if (n == 0) break;
        text.remove_suffix(n);
    }
    if (text.empty()) return std::nullopt;
    std::optional<LocalDateTime> t = ParseUs(text);
    if (!t) t = ParseIso(text);
    if (t) *t = FromSeconds(ToSeconds(*t), t->millisecond);  // fills in the day of the week
    return t;
}

std::optional<LocalDateTime> DateTimeText::ParseStored(std::string_view text, const char* what) {
    if (text.empty()) return std::nullopt;
    auto t = Parse(text);
    // The view need not end in a null, so the length is passed explicitly, capped at 64 bytes.
    if (!t) Log::Error("stored time %s \"%.*s\" is not a date and time; treating it as empty", what ? what : "",
                       static_cast<int>(std::min<size_t>(text.size(), 64)), text.data());
    return t;
}

LocalDateTime DateTimeText::Add(const LocalDateTime& t, std::chrono::seconds delta) {
    // Adding 20 seconds to 11:59:50 PM on December 31 gives 12:00:10 AM on January 1 of the next
    // year.
    return FromSeconds(ToSeconds(t) + delta.count(), t.millisecond);
}

int64_t DateTimeText::SecondsBetween(const LocalDateTime& a, const LocalDateTime& b) {
    // Milliseconds are ignored on both sides.
    return ToSeconds(b) - ToSeconds(a);
}

std::string DateTimeText::FromNow(std::chrono::seconds delta) {
    return Format(Add(Clock::LocalNow(), delta));
}
