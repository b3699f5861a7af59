// Damaged streams: the reader must answer with an NrbfError (or a graph), never crash, hang or allocate
// far beyond the input. Run under the sanitizers, so any out-of-bounds read fails the test.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "NrbfBytes.h"
#include "NrbfSample.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace {

// Reads and walks the result; true for a graph, false for an NrbfError. Anything else escapes and fails.
bool ReadsAsGraph(const std::vector<uint8_t>& bytes) {
    try {
        NrbfDocument doc = NrbfReader::Read(bytes);
        Describe(doc);  // every reference must point at a live object
        return true;
    } catch (const NrbfError&) {
        return false;
    }
}

// One read of a stream: the graph it gave (described) or the reason it was refused.
struct Outcome {
    bool mRead = false;
    std::string mText;
};

Outcome ReadOnce(const std::vector<uint8_t>& bytes) {
    try {
        return {true, Describe(NrbfReader::Read(bytes))};
    } catch (const NrbfError& e) {
        return {false, e.what()};
    }
}

}  // namespace

TEST(NrbfMalformed, EveryTruncationIsAnError) {
    std::vector<uint8_t> bytes = NrbfWriter::Write(MakeSampleDocument());
    ASSERT_TRUE(ReadsAsGraph(bytes));
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        EXPECT_FALSE(ReadsAsGraph(cut)) << "a stream cut to " << n << " of " << bytes.size() << " bytes was accepted";
    }
}

TEST(NrbfMalformed, RandomMutationsAreReadOrRefused) {
    const std::vector<uint8_t> bytes = NrbfWriter::Write(MakeSampleDocument());
    std::mt19937 rng(20261223);
    int accepted = 0, refused = 0;
    for (int round = 0; round < 4000; ++round) {
        std::vector<uint8_t> m = bytes;
        int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            size_t at = rng() % m.size();
            switch (rng() % 4) {
                case 0: m[at] = static_cast<uint8_t>(rng()); break;               // any byte
                case 1: m[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;  // one bit
                case 2: m[at] = std::array<uint8_t, 6>{0, 1, 0x7F, 0x80, 0xFF, 0xFE}[rng() % 6]; break;
                case 3: m.erase(m.begin() + static_cast<long>(at)); break;        // a lost byte
            }
            if (m.empty()) m.push_back(0);
        }
        // Anything but a graph or an NrbfError escapes here and fails the test.
        const Outcome first = ReadOnce(m);
        // The same bytes always come to the same answer: a reader that kept state between reads, or
        // read past the end into whatever lay there, would answer differently the second time.
        const Outcome again = ReadOnce(m);
        ASSERT_EQ(first.mRead, again.mRead) << "round " << round;
        ASSERT_EQ(first.mText, again.mText) << "round " << round;
        if (!first.mRead) {
            ++refused;
            EXPECT_FALSE(first.mText.empty()) << "round " << round << ": refused without a reason";
            continue;
        }
        ++accepted;
        // A stream that reads is a whole graph: written out again it reads back to the same graph.
        const Outcome rewritten = ReadOnce(NrbfWriter::Write(NrbfReader::Read(m)));
        EXPECT_TRUE(rewritten.mRead) << "round " << round << ": " << rewritten.mText;
        EXPECT_EQ(rewritten.mText, first.mText) << "round " << round;
    }
    // The mutations reach both answers: values that still read and structure that must be refused.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

TEST(NrbfMalformed, HostileCountsAndShapes) {
    auto withArray = [](std::function<void(NrbfBytes&)> body) {
        NrbfBytes b;
        b.Header(1);
        body(b);
        return b.End().Bytes();
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"no header", NrbfBytes().String(1, "x").End().Bytes()},
        {"wrong version", NrbfBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().Bytes()},
        {"no message end", NrbfBytes().Header(1).String(1, "x").Bytes()},
        {"missing root", NrbfBytes().Header(9).String(1, "x").End().Bytes()},
        {"dangling reference", withArray([](NrbfBytes& b) { b.U8(17).I32(1).I32(1).Ref(77); })},
        {"duplicate id", withArray([](NrbfBytes& b) { b.String(1, "a").String(1, "b"); })},
        {"huge string length", withArray([](NrbfBytes& b) { b.U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07); })},
        {"six-byte length prefix", withArray([](NrbfBytes& b) { b.U8(6).I32(1).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(0); })},
        {"huge primitive array", withArray([](NrbfBytes& b) { b.U8(15).I32(1).I32(0x7FFFFFFF).U8(8); })},
        {"negative array length", withArray([](NrbfBytes& b) { b.U8(16).I32(1).I32(-1); })},
        {"huge object array of nulls", withArray([](NrbfBytes& b) { b.U8(16).I32(1).I32(0x7FFFFFF0).Nulls(0x7FFFFFF0); })},
        {"null run past the end", withArray([](NrbfBytes& b) { b.U8(16).I32(1).I32(2).Nulls256(3); })},
        {"zero null run", withArray([](NrbfBytes& b) { b.U8(16).I32(1).I32(2).Nulls256(0).Nulls256(2); })},
        {"huge member count", withArray([](NrbfBytes& b) { b.U8(2).I32(1).Str("C").I32(0x7FFFFFFF); })},
        {"bad binary type", withArray([](NrbfBytes& b) { b.U8(4).ClassInfo(1, "C", {"a"}).U8(9); })},
        {"bad primitive type", withArray([](NrbfBytes& b) { b.U8(4).ClassInfo(1, "C", {"a"}).U8(0).U8(4).I32(0); })},
        {"string primitive inline", withArray([](NrbfBytes& b) { b.U8(4).ClassInfo(1, "C", {"a"}).U8(0).U8(18).I32(0); })},
        {"unknown library", withArray([](NrbfBytes& b) { b.U8(3).ClassInfo(1, "C", {}).I32(5); })},
        {"reused unknown metadata", withArray([](NrbfBytes& b) { b.U8(1).I32(1).I32(40); })},
        {"binary array rank overflow", withArray([](NrbfBytes& b) {
             b.U8(7).I32(1).U8(1).I32(4).I32(0x10000).I32(0x10000).I32(0x10000).I32(0x10000).U8(2);
         })},
        {"end record as a value", withArray([](NrbfBytes& b) { b.U8(16).I32(1).I32(1).U8(11); })},
        {"header as a value", withArray([](NrbfBytes& b) { b.U8(16).I32(1).I32(1).U8(0); })},
        {"method call record", withArray([](NrbfBytes& b) { b.U8(21); })},
    };
    // Inline nesting far deeper than any real stream.
    {
        NrbfBytes b;
        b.Header(1);
        for (int i = 0; i < 5000; ++i) b.U8(16).I32(i + 1).I32(1);
        b.Null().End();
        cases.push_back({"deep nesting", b.Bytes()});
    }
    for (const Case& c : cases) EXPECT_FALSE(ReadsAsGraph(c.bytes)) << c.name;
}

TEST(NrbfMalformed, ReferenceCyclesReadWithoutLeaking) {
    // Two arrays that hold each other: legal in the format, and the graph owns both without cycles of
    // ownership (LeakSanitizer checks this).
    NrbfBytes b;
    b.Header(1).U8(16).I32(1).I32(1).Ref(2).U8(16).I32(2).I32(1).Ref(1).End();
    NrbfDocument doc = NrbfReader::Read(b.Bytes());
    const NrbfObject* a = doc.mRoot.mObject;
    EXPECT_EQ(a->mValues[0].mObject->mValues[0].mObject, a);
}
