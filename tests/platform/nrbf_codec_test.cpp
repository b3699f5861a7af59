// Round trips through the writer and reader, and the stream layout the writer must match.
#include <gtest/gtest.h>

#include "NrbfBytes.h"
#include "NrbfSample.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

TEST(NrbfCodec, RoundTripKeepsValuesAndSharing) {
    NrbfDocument doc = MakeSampleDocument();
    std::vector<uint8_t> bytes = NrbfWriter::Write(doc);
    NrbfDocument back = NrbfReader::Read(bytes);
    EXPECT_EQ(Describe(back), Describe(doc));

    // The shared name is one object after reading, as before.
    const NrbfObject& root = *back.mRoot.mObject;
    EXPECT_EQ(root.Member("mName")->mObject, root.Member("mAlias")->mObject);
    EXPECT_TRUE(root.Member("mMissing")->IsNull());
    // Writing what was read gives the same bytes: the layout depends only on the graph.
    EXPECT_EQ(NrbfWriter::Write(back), bytes);
}

TEST(NrbfCodec, WriterUsesBinaryFormatterLayout) {
    std::vector<uint8_t> bytes = NrbfWriter::Write(MakeSampleDocument());
    // Header: root 1, header id -1, version 1.0; then the library with id 2, then the root class with id 1.
    std::vector<uint8_t> head = NrbfBytes().Header(1).Library(2, "SampleLib, Version=1.0.0.0").U8(5).I32(1).Bytes();
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    EXPECT_EQ(bytes.back(), 11);  // message end

    auto count = [&](std::vector<uint8_t> needle) {
        int n = 0;
        for (size_t i = 0; i + needle.size() <= bytes.size(); ++i)
            if (std::equal(needle.begin(), needle.end(), bytes.begin() + static_cast<long>(i))) ++n;
        return n;
    };
    // The list class's full name appears once; the other lists reuse its metadata by id (ClassWithId).
    std::string listName = "System.Collections.Generic.List`1[[System.Int32, mscorlib]]";
    EXPECT_EQ(count(std::vector<uint8_t>(listName.begin(), listName.end())), 1);
    // 300 spare null slots after "1_1" and the name reference become null runs, not 302 single nulls.
    EXPECT_EQ(count({13, 2}), 0);
    EXPECT_EQ(count(NrbfBytes().Nulls(302).Bytes()), 1);
}

TEST(NrbfCodec, ReadsEveryPrimitiveKind) {
    // An untyped class record: each value carries its own primitive type (MemberPrimitiveTyped).
    NrbfBytes b;
    b.Header(1).U8(2).ClassInfo(1, "Prims", {"b", "u8", "c", "d", "f64", "i16", "i64", "s8", "f32", "ts", "dt", "u16", "u32", "u64"});
    auto typed = [&](uint8_t t) -> NrbfBytes& { return b.U8(8).U8(t); };
    typed(1).U8(1);
    typed(2).U8(200);
    typed(3).U8(0xC3).U8(0xA9);  // é
    typed(5).Str("-12.50");
    double d = 2.5;
    typed(6);
    for (int i = 0; i < 8; ++i) b.U8(reinterpret_cast<uint8_t*>(&d)[i]);
    typed(7).U8(0xFF).U8(0xFF);
    typed(9).I32(-2).I32(-1);
    typed(10).U8(0x80);
    typed(11).F32(1.5f);
    typed(12).I32(10).I32(0);
    typed(13).I32(20).I32(0x40000000);
    typed(14).U8(0xFF).U8(0xFF);
    typed(15).I32(-1);
    typed(16).I32(-1).I32(-1);
    b.End();

    NrbfDocument doc = NrbfReader::Read(b.Bytes());
    const NrbfObject& o = *doc.mRoot.mObject;
    EXPECT_FALSE(o.mClass->mHasTypes);
    EXPECT_EQ(o.Member("b")->mPrimitive.mInt, 1);
    EXPECT_EQ(o.Member("u8")->mPrimitive.mInt, 200);
    EXPECT_EQ(o.Member("c")->mPrimitive.mText, "\xC3\xA9");
    EXPECT_EQ(o.Member("d")->mPrimitive.mText, "-12.50");
    EXPECT_EQ(o.Member("f64")->mPrimitive.mReal, 2.5);
    EXPECT_EQ(o.Member("i16")->mPrimitive.mInt, -1);
    EXPECT_EQ(o.Member("i64")->mPrimitive.mInt, -2);
    EXPECT_EQ(o.Member("s8")->mPrimitive.mInt, -128);
    EXPECT_EQ(o.Member("f32")->mPrimitive.mReal, 1.5);
    EXPECT_EQ(o.Member("ts")->mPrimitive.mInt, 10);
    EXPECT_EQ(o.Member("u16")->mPrimitive.mInt, 65535);
    EXPECT_EQ(o.Member("u32")->mPrimitive.mInt, 4294967295LL);
    EXPECT_EQ(o.Member("u64")->mPrimitive.mUInt, UINT64_MAX);

    // And the untyped record is written back untyped, with the same values.
    EXPECT_EQ(Describe(NrbfReader::Read(NrbfWriter::Write(doc))), Describe(doc));
}
