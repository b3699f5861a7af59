// The session file: what is written reads back the same, and a file from outside that is malformed or
// past its limits is refused with the line that is wrong.
#include <gtest/gtest.h>

#include <string>

#include "scenes/SessionTape.h"

namespace {

// Builds a session whose values sit at the edges of what the file must carry: mSeed is the largest
// 32-bit value, one below the 4294967296 that the malformed cases see refused, and the hash starts
// with a zero digit that has to survive being written as text.
Session Sample() {
    Session s;
    s.mSeed = 4294967295u;
    s.mContentHash = 0x0123456789abcdefull;
    s.mClockStartUs = 1798891200123456;
    s.mExplore = true;
    s.mExploreSeed = 7;
    s.mExploreOnline = true;
    // The explicit length of 11 (four odd bytes plus the seven of " binary") is needed: without it
    // the string would end at its leading zero byte and hold nothing. The last file is empty on
    // purpose, since a name without contents must come back too.
    s.mFiles = {{"SaveData.sd", std::string("\0\1\2\xff binary", 11)}, {"settings.json", "{}"}, {"empty", ""}};
    // Sets just the frame and the event, so the kind, dt and step keep the defaults of
    // SessionEntry. The round trip compares those fields as well, so a parsed input must leave
    // them at the same values.
    auto input = [](int64_t frame, TapeEvent e) {
        SessionEntry x;
        x.mFrame = frame;
        x.mEvent = std::move(e);
        return x;
    };
    SessionEntry dt;
    dt.mKind = SessionEntry::Kind::Dt;
    // More digits than a float can hold: the text form must carry enough of them to give back the
    // very same float.
    dt.mDt = 0.0123456789f;
    SessionEntry step;
    step.mKind = SessionEntry::Kind::Step;
    step.mFrame = 9;
    step.mStep = 3;
    SessionEntry await;
    await.mKind = SessionEntry::Kind::Await;
    await.mFrame = 9;
    // Frames may repeat but not fall, or Parse refuses the file: the inputs run 0, 1, 1, 2, 3, 4,
    // 4 up to 8, then the step and the await share 9. The Clock event moves back by a day in
    // microseconds, 86,400,000,000, which is past 32 bits and so needs the LL.
    s.mEntries = {dt,
                  input(0, TapeEvent::Of(TapeEvent::Kind::Screen, 100.5f, 1079)),
                  input(1, TapeEvent::Of(TapeEvent::Kind::Down, -123.456789f, 0.1f)),
                  input(1, TapeEvent::Of(TapeEvent::Kind::Move, 3e-5f, -540)),
                  input(2, TapeEvent::Of(TapeEvent::Kind::Up, 959.999f, -539.5f)),
                  input(3, TapeEvent::Of(TapeEvent::Kind::Wheel, -2.75f)),
                  input(4, TapeEvent::Of(TapeEvent::Kind::Text, 0, 0, 0, "Zoë 😀 ")),
                  input(4, TapeEvent::Of(TapeEvent::Kind::Key, 0, 0, 6)),
                  input(5, TapeEvent::Of(TapeEvent::Kind::Back)),
                  input(6, TapeEvent::Of(TapeEvent::Kind::Focus, 0, 0, 0)),
                  input(7, TapeEvent::Of(TapeEvent::Kind::Clock, 0, 0, -86400LL * 1000000)),
                  input(8, TapeEvent::Of(TapeEvent::Kind::ClockSet, 0, 0, 1700000000000000)),
                  step,
                  await};
    // Lies three frames after the last entry, so the end has to be stored for itself and cannot be
    // taken from that entry.
    s.mEndFrame = 12;
    return s;
}

TEST(SessionTape, WhatIsWrittenReadsBackTheSame) {
    const Session s = Sample();
    Session back;
    std::string error;
    // An assertion that stops the test, because after a failed parse the comparisons below would
    // only add noise to the error printed here.
    ASSERT_TRUE(SessionTape::Parse(SessionTape::Write(s), back, error)) << error;
    EXPECT_EQ(back.mSeed, s.mSeed);
    EXPECT_EQ(back.mContentHash, s.mContentHash);
    EXPECT_EQ(back.mClockStartUs, s.mClockStartUs);
    EXPECT_TRUE(back.mExplore && back.mExploreOnline);
    EXPECT_EQ(back.mExploreSeed, 7u);
    // Stops on a difference in size, as the loop indexes both lists by the sample's count and
    // would read past a shorter one. The entries below are guarded in the same way.
    ASSERT_EQ(back.mFiles.size(), s.mFiles.size());
    for (size_t i = 0; i < s.mFiles.size(); ++i) {
        EXPECT_EQ(back.mFiles[i].mName, s.mFiles[i].mName);
        // Comparing std::string covers the length and the zero byte, where a C string comparison
        // would stop early.
        EXPECT_EQ(back.mFiles[i].mBytes, s.mFiles[i].mBytes);
    }
    ASSERT_EQ(back.mEntries.size(), s.mEntries.size());
    for (size_t i = 0; i < s.mEntries.size(); ++i) {
        SCOPED_TRACE(i);
        const SessionEntry &a = s.mEntries[i], &b = back.mEntries[i];
        EXPECT_EQ(b.mKind, a.mKind);
        EXPECT_EQ(b.mFrame, a.mFrame);
        EXPECT_EQ(b.mDt, a.mDt);  // exactly: a replay's frames are the recording's
        EXPECT_EQ(b.mStep, a.mStep);
        EXPECT_EQ(b.mEvent.mKind, a.mEvent.mKind);
        // Exact equality again, on values such as 3e-5f and -123.456789f that a fixed number of
        // decimals would round.
        EXPECT_EQ(b.mEvent.mX, a.mEvent.mX);
        EXPECT_EQ(b.mEvent.mY, a.mEvent.mY);
        EXPECT_EQ(b.mEvent.mValue, a.mEvent.mValue);
        EXPECT_EQ(b.mEvent.mText, a.mEvent.mText);
    }
    EXPECT_EQ(back.mEndFrame, 12);
}

// Lengths 0 to 39 take in every remainder of a division by three, and so each form of base64
// padding, the empty string included.
TEST(SessionTape, Base64RoundTripsEveryLength) {
    std::string bytes;
    for (int n = 0; n < 40; ++n) {
        std::string out;
        ASSERT_TRUE(SessionTape::FromBase64(SessionTape::Base64(bytes), out, 1000));
        EXPECT_EQ(out, bytes);
        // Appended after the check, so that the first round tests no bytes at all. The values pass
        // 127 from n = 4 (148) and wrap at n = 7 (259 becomes 3), which brings in bytes with the
        // high bit set.
        bytes += char(n * 37);
    }
    std::string out;
    EXPECT_FALSE(SessionTape::FromBase64(SessionTape::Base64(std::string(100, 'x')), out, 99));  // past the cap
}

TEST(SessionTape, MalformedFilesAreRefusedWithTheirLine) {
    const std::string head = "sizzle-session 1\nseed 1\ncontent 0123456789abcdef\nclock 1000\n";
    struct Case {
        const char* mName;
        std::string mText;
        // Part of the expected message, not all of it: the test searches for it, so the rest of
        // the wording may change.
        const char* mError;
    };
    // Each text should break one rule only, or it may be refused for another reason. The long text
    // has 600 hex digits, an even number, so that its length is at fault and not an odd digit;
    // 1e30 is a finite number, so it tests the range and not the number format.
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"other file", "PK\x03\x04 zip\n", "line 1: not a session recording"},
        {"no end", head + "0 back\n", "no end"},
        {"no seed", "sizzle-session 1\ncontent 0123456789abcdef\nclock 1\n5 end\n", "lacks its seed"},
        {"seed too big", "sizzle-session 1\nseed 4294967296\n", "line 2: seed"},
        {"bad hash", "sizzle-session 1\ncontent 01234567\n", "line 2: content"},
        {"frames go back", head + "5 back\n4 back\n9 end\n", "line 6: frames go backwards"},
        {"negative frame", head + "-1 back\n", "line 5: an entry starts with its frame"},
        {"unknown entry", head + "3 jump\n", "line 5: unknown entry"},
        {"coordinate not a number", head + "3 down nan 4\n", "line 5: down takes two coordinates"},
        {"coordinate far out", head + "3 down 1e30 4\n", "line 5: down takes two coordinates"},
        {"missing coordinate", head + "3 up 4\n", "line 5: up takes two coordinates"},
        {"key out of range", head + "3 key 99\n", "line 5: key"},
        {"focus not 0 or 1", head + "3 focus 2\n", "line 5: focus"},
        {"clock move past a century", head + "3 clock 9999999999999999\n", "line 5: clock"},
        {"odd hex text", head + "3 text abc\n", "line 5: text"},
        {"text too long", head + "3 text " + std::string(600, 'a') + "\n", "line 5: text"},
        {"dt out of range", head + "0 dt 5\n", "line 5: dt"},
        {"header after input", head + "0 back\nseed 3\n", "line 6: seed belongs before the first input"},
        {"path in a file name", head.substr(0, head.size()) + "file ../../.bashrc AAAA\n", "not a plain file name"},
        {"slash in a file name", head + "file a/b AAAA\n", "not a plain file name"},
        {"bad base64", head + "file SaveData.sd A*AA\n", "bad base64"},
        {"file twice", head + "file a AAAA\nfile a AAAA\n", "given twice"},
        {"entry after end", head + "5 end\n6 back\n", "line 6: nothing may follow the end"},
        {"explore mode", head + "explore 3 maybe\n", "line 5: explore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        // New for each case, so that no error text left by an earlier case can satisfy the search.
        Session s;
        std::string error;
        EXPECT_FALSE(SessionTape::Parse(c.mText, s, error));
        EXPECT_NE(error.find(c.mError), std::string::npos) << error;
    }
}

TEST(SessionTape, OnlyPlainFileNamesComeFromAFile) {
    for (const char* ok : {"SaveData.sd", "settings.json", "GameData.dat", "a-b_c.1"}) EXPECT_TRUE(SessionTape::SafeFileName(ok)) << ok;
    // "." and ".." use no character that "SaveData.sd" lacks, so a check of single characters
    // would let them through; they need a rule of their own.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc/passwd", "a b", "a\\b", "é"}) EXPECT_FALSE(SessionTape::SafeFileName(bad)) << bad;
    // The letter itself is allowed, so only the length of 65 can be the reason for the refusal.
    EXPECT_FALSE(SessionTape::SafeFileName(std::string(65, 'a')));
}

}  // namespace
