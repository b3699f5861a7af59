/*
 * Checks DateTimeText in both directions, from LocalDateTime to text and back, along with its
 * wall-clock arithmetic and its handling of stored text. Most tests run a table of cases, with
 * expected times built by At and the failing text printed beside the check. Two tests touch state
 * shared by the whole process, the TZ variable and the log sink, so they must put it back for the
 * tests that follow.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/Log.h"
#include "platform/DateTimeText.h"

namespace {
// dayOfWeek is not set here although Parse fills it in, so comparing parsed values with these
// relies on LocalDateTime equality leaving that field out.
LocalDateTime At(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    LocalDateTime t;
    t.year = y; t.month = mo; t.day = d; t.hour = h; t.minute = mi; t.second = s; t.millisecond = ms;
    return t;
}
}  // namespace

TEST(DateTimeText, WritesTheUsDefaultForm) {
    struct Case { LocalDateTime t; const char* text; };
    // Covers the turns of the 12-hour clock: hour 0 is written as 12 AM, hour 12 as 12 PM and hour
    // 23 as 11 PM. Month, day and hour have no leading zero, while minutes and seconds keep two
    // digits.
    const Case cases[] = {
        {At(2026, 12, 23, 11, 19, 33), "12/23/2026 11:19:33 AM"},
        {At(2026, 1, 5, 0, 0, 0), "1/5/2026 12:00:00 AM"},
        {At(2026, 1, 5, 12, 0, 9), "1/5/2026 12:00:09 PM"},
        {At(2027, 2, 28, 23, 59, 59), "2/28/2027 11:59:59 PM"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTimeText::Format(c.t), c.text);
}

TEST(DateTimeText, ReadsTheAcceptedFormsLeniently) {
    struct Case { const char* text; LocalDateTime want; };
    // Without an AM or PM marker the hour counts from 0 to 23, and missing time parts become zero.
    // A longer fraction is cut to milliseconds, so .1234567 gives 123.
    const Case cases[] = {
        {"12/23/2026 11:19:33 AM", At(2026, 12, 23, 11, 19, 33)},
        {"12/23/2026 11:19:33 PM", At(2026, 12, 23, 23, 19, 33)},
        {"1/5/2026 12:00:00 AM", At(2026, 1, 5, 0, 0, 0)},
        {"1/5/2026 12:30:00 pm", At(2026, 1, 5, 12, 30, 0)},
        {"12/23/2026 11:19:33", At(2026, 12, 23, 11, 19, 33)},   // invariant culture
        {"01/05/2026 07:08:09", At(2026, 1, 5, 7, 8, 9)},
        {"12/23/2026 23:19", At(2026, 12, 23, 23, 19, 0)},
        {"12/23/2026", At(2026, 12, 23, 0, 0, 0)},
        {"  12/23/2026 11:19:33 AM ", At(2026, 12, 23, 11, 19, 33)},
        {"12/23/2026 11:19:33\u202FPM", At(2026, 12, 23, 23, 19, 33)},  // newer .NET's en-US: narrow no-break space
        {"12/23/2026\u00A011:19:33\u00A0AM\u202F", At(2026, 12, 23, 11, 19, 33)},
        {"2026-12-23T11:19:33", At(2026, 12, 23, 11, 19, 33)},   // ISO 8601 without zone: local
        {"2026-12-23 11:19:33.1234567", At(2026, 12, 23, 11, 19, 33, 123)},
        {"2026-12-23", At(2026, 12, 23, 0, 0, 0)},
        {"2024-02-29T00:00:00", At(2024, 2, 29, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        auto t = DateTimeText::Parse(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(*t, c.want) << c.text;
    }
}

TEST(DateTimeText, IsoWithZoneBecomesLocalTime) {
    const char* old = std::getenv("TZ");
    // The text is copied before setenv, which may invalidate the pointer from getenv. Afterwards
    // old serves only to tell an unset variable from an empty one.
    std::string saved = old ? old : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // 11:19:33 at two hours ahead of UTC is 9:19:33 in UTC, which is the local zone here.
    auto t = DateTimeText::Parse("2026-12-23T11:19:33+02:00");
    ASSERT_TRUE(t);
    EXPECT_EQ(DateTimeText::Format(*t), "12/23/2026 9:19:33 AM");
    auto z = DateTimeText::Parse("2026-12-23T11:19:33Z");
    ASSERT_TRUE(z);
    EXPECT_EQ(DateTimeText::Format(*z), "12/23/2026 11:19:33 AM");
    if (old) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
}

TEST(DateTimeText, RefusesWhatIsNotADateTime) {
    // With a marker the hour must be 1 to 12, so both 13 PM and 0 AM fail. The last two entries
    // are a cut-off UTF-8 sequence and a thin space, which is not among the accepted separators.
    const char* bad[] = {"", "   ", "tomorrow", "13/1/2026 1:00:00 AM", "2/30/2026 1:00:00 AM", "2/29/2025",
                         "12/23/2026 13:00:00 PM", "12/23/2026 0:00:00 AM", "12/23/2026 11:60:00", "12/23/26 11:00:00",
                         "2026-12-23T25:00:00", "2026-12-23T11:19:33+99:00", "12/23/2026 11:19:33 XM", "2026-12-23T11:19:33Zjunk",
                         "\u202F", "12/23/2026 11:19:33\xE2\x80PM", "12/23/2026 11:19:33\u2009PM"};
    for (const char* text : bad) EXPECT_FALSE(DateTimeText::Parse(text)) << text;
}

TEST(DateTimeText, StoredUnreadableTextIsLoggedAsEmpty) {
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(DateTimeText::ParseStored("", "mCupCakeTime"));
    EXPECT_TRUE(lines.empty());  // empty is a normal state, not a problem
    EXPECT_FALSE(DateTimeText::ParseStored("garbage", "mCupCakeTime"));
    EXPECT_TRUE(DateTimeText::ParseStored("12/23/2026 11:19:33 AM", "mCupCakeTime"));
    // The sink holds a reference to lines, so it has to be removed before this test returns.
    Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("mCupCakeTime"), std::string::npos);
    EXPECT_NE(lines[0].find("garbage"), std::string::npos);
}

TEST(DateTimeText, WallClockArithmeticCrossesMonthsYearsAndLeapDays) {
    // The cases step over a year end, into 29 February of leap year 2028, and back from 1 March to
    // 28 February in 2026.
    EXPECT_EQ(DateTimeText::Format(DateTimeText::Add(At(2026, 12, 31, 23, 0, 0), std::chrono::hours(2))), "1/1/2027 1:00:00 AM");
    EXPECT_EQ(DateTimeText::Format(DateTimeText::Add(At(2028, 2, 28, 12, 0, 0), std::chrono::hours(24))), "2/29/2028 12:00:00 PM");
    EXPECT_EQ(DateTimeText::Format(DateTimeText::Add(At(2026, 3, 1, 0, 0, 0), std::chrono::seconds(-1))), "2/28/2026 11:59:59 PM");
    EXPECT_EQ(DateTimeText::SecondsBetween(At(2026, 12, 23, 11, 0, 0), At(2026, 12, 23, 15, 0, 0)), 4 * 3600);
    EXPECT_EQ(DateTimeText::Parse("12/23/2026 11:19:33 AM")->dayOfWeek, 3);  // a Wednesday
}
