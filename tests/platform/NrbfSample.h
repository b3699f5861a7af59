// A small graph shaped like the game's save records (a class in the game's library with primitives,
// strings, shared strings and lists), plus a canonical text form of any graph for comparisons.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/nrbf/NrbfModel.h"

// Member metadata goes in the order _items, _size, _version, and an object using this class must
// fill mValues in that same order. The strings flag changes both the class name and the binary
// type of _items. Each call makes a new NrbfClassInfo, so lists share metadata only when the
// caller gives them the same pointer.
inline std::shared_ptr<NrbfClassInfo> SampleListClass(bool strings) {
    auto c = std::make_shared<NrbfClassInfo>();
    c->mName = strings ? "System.Collections.Generic.List`1[[System.String, mscorlib]]"
                       : "System.Collections.Generic.List`1[[System.Int32, mscorlib]]";
    c->mMembers = {{"_items", strings ? NrbfBinaryType::StringArray : NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Int32, "", ""},
                   {"_size", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, "", ""},
                   {"_version", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, "", ""}};
    return c;
}

// Objects are created through doc and link to each other by pointer. The values given to the root
// must follow the order of record->mMembers, because a value is matched to its member by index
// alone. file_store_test.cpp also reaches into mLevels as index 6, so inserting or moving a member
// before it breaks that test.
inline NrbfDocument MakeSampleDocument() {
    NrbfDocument doc;
    auto record = std::make_shared<NrbfClassInfo>();
    record->mName = "Sample";
    record->mLibrary = "SampleLib, Version=1.0.0.0";
    record->mMembers = {{"mCoins", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, "", ""},
                        {"mVolume", NrbfBinaryType::Primitive, NrbfPrimitiveType::Single, "", ""},
                        {"mOn", NrbfBinaryType::Primitive, NrbfPrimitiveType::Boolean, "", ""},
                        {"mName", NrbfBinaryType::String, NrbfPrimitiveType::Int32, "", ""},
                        {"mAlias", NrbfBinaryType::String, NrbfPrimitiveType::Int32, "", ""},
                        {"mMissing", NrbfBinaryType::String, NrbfPrimitiveType::Int32, "", ""},
                        {"mLevels", NrbfBinaryType::SystemClass, NrbfPrimitiveType::Int32, "List`1[Int32]", ""},
                        {"mStars", NrbfBinaryType::SystemClass, NrbfPrimitiveType::Int32, "List`1[Int32]", ""},
                        {"mEmpty", NrbfBinaryType::SystemClass, NrbfPrimitiveType::Int32, "List`1[Int32]", ""},
                        {"mKeys", NrbfBinaryType::SystemClass, NrbfPrimitiveType::Int32, "List`1[String]", ""},
                        {"mBig", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int64, "", ""}};
    NrbfObject* root = doc.NewObject(NrbfObject::Kind::Class);
    root->mClass = record;
    // UTF-8 text with a two-byte and a four-byte sequence: 5 characters but 9 bytes, so a length
    // counted in characters would show up. The same object is used for mName, mAlias and the
    // second key, which gives the graph a shared reference to preserve.
    NrbfObject* name = doc.NewString("Zo\xC3\xAB \xF0\x9F\x8D\x94");

    auto intList = SampleListClass(false);
    // Builds a list whose array may be longer than its contents: {1, 2, 3} with capacity 8 gives 8
    // slots, the last five zero, and _size 3. A capacity at or below the value count adds no
    // padding. All lists made here point at the one intList class, which lets a writer reuse its
    // metadata.
    auto makeInts = [&](std::initializer_list<int> values, size_t capacity) {
        NrbfObject* items = doc.NewObject(NrbfObject::Kind::PrimitiveArray);
        for (int v : values) items->mValues.push_back(NrbfValue::Of(NrbfPrimitive::Int32(v)));
        while (items->mValues.size() < capacity) items->mValues.push_back(NrbfValue::Of(NrbfPrimitive::Int32(0)));
        NrbfObject* list = doc.NewObject(NrbfObject::Kind::Class);
        list->mClass = intList;
        list->mValues = {NrbfValue::Of(items), NrbfValue::Of(NrbfPrimitive::Int32(static_cast<int>(values.size()))),
                         NrbfValue::Of(NrbfPrimitive::Int32(3))};
        return list;
    };
    NrbfObject* empty = makeInts({}, 0);
    NrbfObject* keysItems = doc.NewObject(NrbfObject::Kind::StringArray);
    keysItems->mValues = {NrbfValue::Of(doc.NewString("1_1")), NrbfValue::Of(name), NrbfValue::Null(), NrbfValue::Null()};
    // With the two nulls above, this leaves 302 nulls in a row after the two real entries. That is
    // more than a one-byte run count can hold, so the writer needs the record with a 32-bit count.
    // _size stays 2, as the nulls are only spare capacity.
    for (int i = 0; i < 300; ++i) keysItems->mValues.push_back(NrbfValue::Null());
    NrbfObject* keys = doc.NewObject(NrbfObject::Kind::Class);
    keys->mClass = SampleListClass(true);
    keys->mValues = {NrbfValue::Of(keysItems), NrbfValue::Of(NrbfPrimitive::Int32(2)), NrbfValue::Of(NrbfPrimitive::Int32(0))};

    // The value lies far outside the 32-bit range, so a codec that dropped the upper half would
    // change it.
    NrbfPrimitive big;
    big.mType = NrbfPrimitiveType::Int64;
    big.mInt = -1234567890123LL;
    root->mValues = {NrbfValue::Of(NrbfPrimitive::Int32(-250)),
                     NrbfValue::Of(NrbfPrimitive::Single(0.25f)),
                     NrbfValue::Of(NrbfPrimitive::Boolean(true)),
                     NrbfValue::Of(name),
                     NrbfValue::Of(name),
                     NrbfValue::Null(),
                     NrbfValue::Of(makeInts({1, 2, 3}, 8)),
                     NrbfValue::Of(makeInts({3, 2, 1, 0, 3}, 5)),
                     NrbfValue::Of(empty),
                     NrbfValue::Of(keys),
                     NrbfValue::Of(big)};
    doc.mRoot = NrbfValue::Of(root);
    return doc;
}

// Canonical text of a graph: objects are numbered in first-met order, so two graphs print the same
// exactly when they have the same shape, values and sharing, whatever ids their streams used.
class NrbfDescriber {
public:
    // Numbering lives in mSeen and carries on across calls to the same describer, so texts are
    // comparable only when each comes from a fresh one.
    std::string Describe(const NrbfValue& v) {
        std::ostringstream out;
        Value(out, v);
        return out.str();
    }

private:
    // Null and primitive values are written and finished inside this switch; only objects go on to
    // the numbering below. A primitive prints its type number and all four storage fields, so a
    // value that lands in the wrong field still makes the texts differ.
    void Value(std::ostringstream& out, const NrbfValue& v) {
        switch (v.mKind) {
            case NrbfValue::Kind::Null: out << "null"; return;
            case NrbfValue::Kind::Primitive:
                out << "p" << int(v.mPrimitive.mType) << ":" << v.mPrimitive.mInt << "/" << v.mPrimitive.mUInt << "/"
                    << v.mPrimitive.mReal << "/" << v.mPrimitive.mText;
                return;
            case NrbfValue::Kind::Object: break;
        }
        // The size is taken before the insertion, so the first object gets 0. A known object keeps
        // its number and prints only that: in the sample the root is #0, mName prints #1 with its
        // text, and mAlias prints just #1. Numbering before descending also ends the recursion on
        // cycles.
        auto [it, fresh] = mSeen.emplace(v.mObject, static_cast<int>(mSeen.size()));
        out << "#" << it->second;
        if (!fresh) return;
        const NrbfObject& o = *v.mObject;
        switch (o.mKind) {
            case NrbfObject::Kind::String: out << "\"" << o.mString << "\""; return;
            case NrbfObject::Kind::Class:
                out << " " << o.mClass->mName << "@" << o.mClass->mLibrary << "{";
                // Names and values are paired by index, so the class needs at least as many
                // members as the object has values.
                for (size_t i = 0; i < o.mValues.size(); ++i) {
                    out << o.mClass->mMembers[i].mName << "=";
                    Value(out, o.mValues[i]);
                    out << ";";
                }
                out << "}";
                return;
            default:
                out << " array" << int(o.mKind) << "/" << int(o.mElementType) << "[";
                for (const auto& e : o.mValues) {
                    Value(out, e);
                    out << ",";
                }
                out << "]";
        }
    }
    std::map<const NrbfObject*, int> mSeen;
};

inline std::string Describe(const NrbfDocument& d) { return NrbfDescriber().Describe(d.mRoot); }
