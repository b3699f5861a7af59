#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The object graph of a .NET Remoting Binary Format stream, independent of how a particular writer laid
// the records out. Readers produce it, writers consume it; game records map to and from it.

// Thrown by the reader for any stream it cannot make sense of and by the mappings for a graph that is not
// the record they expect. The message says what and, for the reader, at which byte.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// One primitive value. Integers of every width live in mInt (unsigned 64-bit values in mUInt), floating
// point in mReal, and the two text-carried kinds (Char as UTF-8, Decimal as its invariant text) in mText.
struct NrbfPrimitive {
    NrbfPrimitiveType mType = NrbfPrimitiveType::Int32;
    int64_t mInt = 0;
    uint64_t mUInt = 0;
    double mReal = 0.0;
    std::string mText;

    static NrbfPrimitive Int32(int32_t v) { NrbfPrimitive p; p.mType = NrbfPrimitiveType::Int32; p.mInt = v; return p; }
    static NrbfPrimitive Single(float v) { NrbfPrimitive p; p.mType = NrbfPrimitiveType::Single; p.mReal = v; return p; }
    static NrbfPrimitive Boolean(bool v) { NrbfPrimitive p; p.mType = NrbfPrimitiveType::Boolean; p.mInt = v ? 1 : 0; return p; }

    bool operator==(const NrbfPrimitive&) const = default;
};

struct NrbfObject;

// A member or array element: null, an inline primitive, or a reference to an object of the graph.
struct NrbfValue {
    enum class Kind : uint8_t { Null, Primitive, Object };
    Kind mKind = Kind::Null;
    NrbfPrimitive mPrimitive;
    NrbfObject* mObject = nullptr;  // owned by the document

    static NrbfValue Null() { return {}; }
    static NrbfValue Of(NrbfPrimitive p) { NrbfValue v; v.mKind = Kind::Primitive; v.mPrimitive = std::move(p); return v; }
    static NrbfValue Of(NrbfObject* o) {
        NrbfValue v;
        if (o) { v.mKind = Kind::Object; v.mObject = o; }
        return v;
    }
    bool IsNull() const { return mKind == Kind::Null; }
};

// How one member is declared in a class record's type information.
struct NrbfMemberInfo {
    std::string mName;
    NrbfBinaryType mBinaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType mPrimitiveType = NrbfPrimitiveType::Int32;  // Primitive and PrimitiveArray members
    std::string mClassName;                                        // SystemClass and Class members
    std::string mClassLibrary;                                     // Class members
};

// Metadata shared by every object of one class in a stream (what ClassWithId reuses).
struct NrbfClassInfo {
    std::string mName;
    std::string mLibrary;  // empty for the system library (mscorlib)
    bool mHasTypes = true; // false for the untyped ClassWithMembers / SystemClassWithMembers records
    std::vector<NrbfMemberInfo> mMembers;

    int FindMember(const std::string& name) const {
        for (size_t i = 0; i < mMembers.size(); ++i)
            if (mMembers[i].mName == name) return static_cast<int>(i);
        return -1;
    }
};

struct NrbfObject {
    enum class Kind : uint8_t { String, Class, PrimitiveArray, StringArray, ObjectArray };
    Kind mKind = Kind::String;
    int32_t mId = 0;  // the id it had in the stream it was read from; writers assign their own

    std::string mString;                          // String
    std::shared_ptr<const NrbfClassInfo> mClass;  // Class
    NrbfPrimitiveType mElementType = NrbfPrimitiveType::Int32;  // PrimitiveArray
    std::vector<NrbfValue> mValues;  // Class: member values in metadata order; arrays: the elements

    // A class member's value by name; nullptr when the class has no such member.
    const NrbfValue* Member(const std::string& name) const {
        if (mKind != Kind::Class || !mClass) return nullptr;
        int i = mClass->FindMember(name);
        return (i < 0 || static_cast<size_t>(i) >= mValues.size()) ? nullptr : &mValues[static_cast<size_t>(i)];
    }
};

// Owns every object of one graph; values point into it, so cycles and sharing need no reference counts.
class NrbfDocument {
public:
    NrbfObject* NewObject(NrbfObject::Kind kind) {
        mObjects.push_back(std::make_unique<NrbfObject>());
        mObjects.back()->mKind = kind;
        return mObjects.back().get();
    }
    NrbfObject* NewString(std::string text) {
        NrbfObject* o = NewObject(NrbfObject::Kind::String);
        o->mString = std::move(text);
        return o;
    }

    NrbfValue mRoot;
    std::vector<std::unique_ptr<NrbfObject>> mObjects;
};
