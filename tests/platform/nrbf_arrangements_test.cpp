// The reader accepts every arrangement the format allows for the same graph, not only the one the
// .NET writer happens to produce.
#include <gtest/gtest.h>

#include "NrbfBytes.h"
#include "platform/nrbf/NrbfReader.h"

namespace {

// A record "R" with members: n (int), s (string), list (List<int> reference).
NrbfBytes& RecordHead(NrbfBytes& b, int32_t id = 1) {
    b.U8(5).ClassInfo(id, "R", {"n", "s", "list"});
    return b.U8(0).U8(1).U8(3).U8(8).Str(NrbfBytes::kIntList).I32(2);
}

std::vector<int32_t> Ints(const NrbfValue& listValue) {
    const NrbfObject* list = listValue.mObject;
    const NrbfObject* items = list->Member("_items")->mObject;
    std::vector<int32_t> out;
    for (int64_t i = 0; i < list->Member("_size")->mPrimitive.mInt; ++i) out.push_back(static_cast<int32_t>(items->mValues[i].mPrimitive.mInt));
    return out;
}

}  // namespace

TEST(NrbfArrangements, ForwardAndBackwardReferences) {
    // The list and its array come before the root that references them; the root's string is a
    // reference to a string that only appears after it, at top level.
    NrbfBytes b;
    b.Header(1).Library(2, "Lib");
    b.IntArray(20, {4, 5, 6}, 2);
    b.IntList(10, 20, 3);
    RecordHead(b).I32(42).Ref(30).Ref(10);
    b.String(30, "later");
    b.End();

    NrbfDocument doc = NrbfReader::Read(b.Bytes());
    const NrbfObject& r = *doc.mRoot.mObject;
    EXPECT_EQ(r.Member("n")->mPrimitive.mInt, 42);
    EXPECT_EQ(r.Member("s")->mObject->mString, "later");
    EXPECT_EQ(Ints(*r.Member("list")), (std::vector<int32_t>{4, 5, 6}));
}

TEST(NrbfArrangements, NullRunsInArraysAndMembers) {
    struct Case {
        const char* name;
        std::vector<uint8_t> elements;  // the records after the array header
        int32_t length;
    };
    const Case cases[] = {
        {"single nulls", NrbfBytes().Null().String(3, "a").Null().Bytes(), 3},
        {"short run", NrbfBytes().Nulls256(2).String(3, "a").Bytes(), 3},
        {"long run", NrbfBytes().String(3, "a").Nulls(299).Bytes(), 300},
        {"run then ref", NrbfBytes().Nulls256(1).String(3, "a").Ref(3).Bytes(), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NrbfBytes b;
        b.Header(2).U8(17).I32(2).I32(c.length);
        std::vector<uint8_t> bytes = b.Bytes();
        bytes.insert(bytes.end(), c.elements.begin(), c.elements.end());
        bytes.push_back(11);
        NrbfDocument doc = NrbfReader::Read(bytes);
        const NrbfObject& a = *doc.mRoot.mObject;
        ASSERT_EQ(a.mValues.size(), static_cast<size_t>(c.length));
        int strings = 0;
        for (const auto& v : a.mValues) strings += !v.IsNull();
        EXPECT_GE(strings, 1);
        for (const auto& v : a.mValues)
            if (!v.IsNull()) {
                EXPECT_EQ(v.mObject->mString, "a");
            }
    }

    // A null run may also cover consecutive non-primitive members of a class.
    NrbfBytes b;
    b.Header(1).U8(4).ClassInfo(1, "Pair", {"x", "y", "n"}).U8(1).U8(2).U8(0).U8(8);
    b.Nulls256(2).I32(7).End();
    NrbfDocument doc = NrbfReader::Read(b.Bytes());
    EXPECT_TRUE(doc.mRoot.mObject->Member("x")->IsNull());
    EXPECT_TRUE(doc.mRoot.mObject->Member("y")->IsNull());
    EXPECT_EQ(doc.mRoot.mObject->Member("n")->mPrimitive.mInt, 7);
}

TEST(NrbfArrangements, MetadataReuseAndSharedArrays) {
    // Two lists share one empty array; a third reuses the metadata of the second (a reuse of a reuse).
    NrbfBytes b;
    b.Header(1).Library(2, "Lib");
    b.U8(5).ClassInfo(1, "Three", {"a", "b", "c"}).U8(3).U8(3).U8(3);
    b.Str(NrbfBytes::kIntList).Str(NrbfBytes::kIntList).Str(NrbfBytes::kIntList).I32(2);
    b.Ref(3).Ref(4).Ref(5);
    b.IntList(3, 6, 0);
    b.IntListAgain(4, 3, 6, 0);
    b.IntListAgain(5, 4, 7, 2);
    b.IntArray(6, {});
    b.IntArray(7, {8, 9}, 14);
    b.End();

    NrbfDocument doc = NrbfReader::Read(b.Bytes());
    const NrbfObject& r = *doc.mRoot.mObject;
    EXPECT_EQ(r.Member("a")->mObject->Member("_items")->mObject, r.Member("b")->mObject->Member("_items")->mObject);
    EXPECT_EQ(r.Member("a")->mObject->mClass, r.Member("c")->mObject->mClass);
    EXPECT_EQ(Ints(*r.Member("c")), (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(r.Member("c")->mObject->Member("_items")->mObject->mValues.size(), 16u);
}

TEST(NrbfArrangements, InlineObjectsLibrariesAndBinaryArrays) {
    // A member holding an inline class record whose library is declared right before it, inside the
    // member value; and a general BinaryArray of ints and of strings.
    NrbfBytes b;
    b.Header(1).U8(4).ClassInfo(1, "Outer", {"inner", "ints", "strs"}).U8(2).U8(2).U8(2);
    b.Library(5, "OtherLib").U8(3).ClassInfo(2, "Inner", {"v"}).I32(5).U8(8).U8(8).I32(99);
    b.U8(7).I32(3).U8(0).I32(1).I32(2).U8(0).U8(8).I32(-1).I32(1);
    b.U8(7).I32(4).U8(2).I32(2).I32(1).I32(2).U8(1).String(6, "x").Null();
    b.End();

    NrbfDocument doc = NrbfReader::Read(b.Bytes());
    const NrbfObject& r = *doc.mRoot.mObject;
    const NrbfObject& inner = *r.Member("inner")->mObject;
    EXPECT_EQ(inner.mClass->mLibrary, "OtherLib");
    EXPECT_EQ(inner.Member("v")->mPrimitive.mInt, 99);
    EXPECT_EQ(r.Member("ints")->mObject->mValues[0].mPrimitive.mInt, -1);
    EXPECT_EQ(r.Member("strs")->mObject->mKind, NrbfObject::Kind::StringArray);
    EXPECT_EQ(r.Member("strs")->mObject->mValues[0].mObject->mString, "x");
}

TEST(NrbfArrangements, UnknownMembersAreKeptAsDataNotTrusted) {
    // Members the consumer does not know are simply present in the graph; Member() finds known ones by
    // name whatever their position.
    NrbfBytes b;
    b.Header(1).Library(2, "Lib");
    b.U8(5).ClassInfo(1, "R", {"future", "n", "futureList"}).U8(1).U8(0).U8(5).U8(8).I32(2);
    b.String(3, "from a newer build").I32(5).U8(16).I32(4).I32(1).Null().End();
    NrbfDocument doc = NrbfReader::Read(b.Bytes());
    EXPECT_EQ(doc.mRoot.mObject->Member("n")->mPrimitive.mInt, 5);
    EXPECT_EQ(doc.mRoot.mObject->Member("nope"), nullptr);
}
