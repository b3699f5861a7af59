#include "game/data/SaveData.h"

#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

#include "game/data/SaveDataLayout.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace {

using K = SaveDataMember::Kind;

// Describes a .NET List<T> by its three private fields. GraphBuilder::List supplies values by
// position, so the order _items, _size, _version has to be the same in both places.
std::shared_ptr<NrbfClassInfo> ListClass(const char* name, bool strings) {
    auto info = std::make_shared<NrbfClassInfo>();
    info->mName = name;
    NrbfMemberInfo items{"_items", strings ? NrbfBinaryType::StringArray : NrbfBinaryType::PrimitiveArray,
                         NrbfPrimitiveType::Int32, "", ""};
    NrbfMemberInfo size{"_size", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, "", ""};
    NrbfMemberInfo version{"_version", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, "", ""};
    info->mMembers = {items, size, version};
    return info;
}

std::shared_ptr<const NrbfClassInfo> SaveDataClass() {
    // Built on first use and then shared by every document, which is why it is handed out as
    // const.
    static const std::shared_ptr<const NrbfClassInfo> info = [] {
        auto c = std::make_shared<NrbfClassInfo>();
        c->mName = kSaveDataClassName;
        c->mLibrary = kSaveDataLibraryName;
        // Members are listed in table order, the order in which Build pushes their values.
        for (const SaveDataMember& m : SaveDataMembers()) {
            NrbfMemberInfo mi;
            mi.mName = m.mName;
            switch (m.mKind) {
                case K::Int: mi.mBinaryType = NrbfBinaryType::Primitive; mi.mPrimitiveType = NrbfPrimitiveType::Int32; break;
                case K::Float: mi.mBinaryType = NrbfBinaryType::Primitive; mi.mPrimitiveType = NrbfPrimitiveType::Single; break;
                case K::Bool: mi.mBinaryType = NrbfBinaryType::Primitive; mi.mPrimitiveType = NrbfPrimitiveType::Boolean; break;
                case K::String: mi.mBinaryType = NrbfBinaryType::String; break;
                case K::IntList: mi.mBinaryType = NrbfBinaryType::SystemClass; mi.mClassName = kIntListClassName; break;
                case K::StringList: mi.mBinaryType = NrbfBinaryType::SystemClass; mi.mClassName = kStringListClassName; break;
            }
            c->mMembers.push_back(std::move(mi));
        }
        return c;
    }();
    return info;
}

// Builds the graph the way the .NET build's objects look: equal strings are one string object (what an
// interned literal gives there) and empty lists share one empty array per element type.
class GraphBuilder {
public:
    NrbfDocument Build(const SaveData& data) {
        NrbfObject* root = mDoc.NewObject(NrbfObject::Kind::Class);
        root->mClass = SaveDataClass();
        // Values carry no names of their own and pair up with the class members by position. Every
        // row must therefore push exactly one value; a skipped one would shift all that follow.
        for (const SaveDataMember& m : SaveDataMembers()) {
            switch (m.mKind) {
                case K::Int: root->mValues.push_back(NrbfValue::Of(NrbfPrimitive::Int32(data.*m.mInt))); break;
                case K::Float: root->mValues.push_back(NrbfValue::Of(NrbfPrimitive::Single(data.*m.mFloat))); break;
                case K::Bool: root->mValues.push_back(NrbfValue::Of(NrbfPrimitive::Boolean(data.*m.mBool))); break;
                case K::String: {
                    const auto& s = data.*m.mString;
                    // An unset string is written as null, which keeps it distinct from an empty
                    // one when the file is read back.
                    root->mValues.push_back(s ? NrbfValue::Of(StringObject(*s)) : NrbfValue::Null());
                    break;
                }
                case K::IntList: root->mValues.push_back(NrbfValue::Of(IntList(data.*m.mIntList))); break;
                case K::StringList: root->mValues.push_back(NrbfValue::Of(StringList(data.*m.mStringList))); break;
            }
        }
        mDoc.mRoot = NrbfValue::Of(root);
        // Moves the document out of the builder, and the cached object pointers belong to that
        // document, so a builder serves for a single Build.
        return std::move(mDoc);
    }

private:
    NrbfObject* StringObject(const std::string& s) {
        // One lookup does both jobs: emplace adds an empty slot only for text not seen before, and
        // only then is a string object created. String members and string list entries share this
        // map, so equal text anywhere in the record is one object.
        auto [it, fresh] = mStrings.emplace(s, nullptr);
        if (fresh) it->second = mDoc.NewString(s);
        return it->second;
    }

    NrbfObject* List(const std::shared_ptr<NrbfClassInfo>& info, NrbfObject* items, size_t size) {
        NrbfObject* list = mDoc.NewObject(NrbfObject::Kind::Class);
        list->mClass = info;
        // The count goes in twice, as _size and as _version. A .NET list raises its version on
        // each Add, so a list filled by 3 Add calls holds 3 in both.
        list->mValues = {NrbfValue::Of(items), NrbfValue::Of(NrbfPrimitive::Int32(static_cast<int32_t>(size))),
                         NrbfValue::Of(NrbfPrimitive::Int32(static_cast<int32_t>(size)))};
        return list;
    }

    NrbfObject* IntList(const std::vector<int32_t>& values) {
        // The first empty list finds no cached array, creates one of length zero and stores it
        // below; later empty lists point at that same array. A list with entries gets its own
        // array, exactly as long as its count, with no spare capacity.
        NrbfObject* items = values.empty() ? mEmptyInts : nullptr;
        if (!items) {
            items = mDoc.NewObject(NrbfObject::Kind::PrimitiveArray);
            items->mElementType = NrbfPrimitiveType::Int32;
            items->mValues.reserve(values.size());
            for (int32_t v : values) items->mValues.push_back(NrbfValue::Of(NrbfPrimitive::Int32(v)));
            if (values.empty()) mEmptyInts = items;
        }
        return List(mIntListClass, items, values.size());
    }

    NrbfObject* StringList(const SaveStringList& values) {
        NrbfObject* items = values.empty() ? mEmptyStrings : nullptr;
        if (!items) {
            items = mDoc.NewObject(NrbfObject::Kind::StringArray);
            for (const auto& v : values) items->mValues.push_back(v ? NrbfValue::Of(StringObject(*v)) : NrbfValue::Null());
            if (values.empty()) mEmptyStrings = items;
        }
        return List(mStringListClass, items, values.size());
    }

    NrbfDocument mDoc;
    std::unordered_map<std::string, NrbfObject*> mStrings;
    NrbfObject* mEmptyInts = nullptr;
    NrbfObject* mEmptyStrings = nullptr;
    std::shared_ptr<NrbfClassInfo> mIntListClass = ListClass(kIntListClassName, false);
    std::shared_ptr<NrbfClassInfo> mStringListClass = ListClass(kStringListClassName, true);
};

// Being noreturn matters to the callers: the checks after a call may rely on the condition it
// refused, and ToFloat can end with it instead of a return.
[[noreturn]] void Bad(const SaveDataMember& m, const std::string& what) {
    throw NrbfError(std::string("save record: member ") + m.mName + " " + what);
}

// Unsigned 64-bit values fall to the default and are refused, since ToInt works in int64_t, which
// cannot hold their upper half.
bool IsInteger(NrbfPrimitiveType t) {
    switch (t) {
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte:
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Int64: return true;
        default: return false;
    }
}

// Integers of another width are accepted when the value fits; anything else in an int member is damage.
int32_t ToInt(const SaveDataMember& m, const NrbfValue& v) {
    if (v.mKind != NrbfValue::Kind::Primitive || !IsInteger(v.mPrimitive.mType)) Bad(m, "is not an integer");
    int64_t i = v.mPrimitive.mInt;
    // Compared while still 64 bits wide, so 3000000000 is refused instead of turning into a
    // negative number in the cast.
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) Bad(m, "is out of range");
    return static_cast<int32_t>(i);
}

float ToFloat(const SaveDataMember& m, const NrbfValue& v) {
    if (v.mKind != NrbfValue::Kind::Primitive) Bad(m, "is not a number");
    const NrbfPrimitive& p = v.mPrimitive;
    if (p.mType == NrbfPrimitiveType::Single || p.mType == NrbfPrimitiveType::Double) {
        // A finite double too large for a float, such as 1e39, is refused because converting it is
        // undefined. Infinity and NaN have float forms and pass through.
        if (std::isfinite(p.mReal) && std::fabs(p.mReal) > std::numeric_limits<float>::max()) Bad(m, "is out of range");
        return static_cast<float>(p.mReal);
    }
    // Whole numbers are accepted too, but a float holds them exactly only up to 16777216; 16777217
    // comes out as 16777216.
    if (IsInteger(p.mType)) return static_cast<float>(p.mInt);
    Bad(m, "is not a number");
}

bool ToBool(const SaveDataMember& m, const NrbfValue& v) {
    // Stricter than the numeric members: an integer 0 or 1 is not taken as a flag.
    if (v.mKind != NrbfValue::Kind::Primitive || v.mPrimitive.mType != NrbfPrimitiveType::Boolean) Bad(m, "is not a flag");
    return v.mPrimitive.mInt != 0;
}

std::optional<std::string> ToString(const SaveDataMember& m, const NrbfValue& v) {
    if (v.IsNull()) return std::nullopt;
    if (v.mKind != NrbfValue::Kind::Object || v.mObject->mKind != NrbfObject::Kind::String) Bad(m, "is not a string");
    return v.mObject->mString;
}

// The entries of a List<T>: the first _size elements of _items, whose length is the list's capacity.
const std::vector<NrbfValue>* ListEntries(const SaveDataMember& m, const NrbfValue& v, size_t& size) {
    // Set before any return, so a null result always comes with a count of 0 and the callers'
    // loops never touch the null pointer.
    size = 0;
    if (v.IsNull()) return nullptr;  // a null list reads as empty; the start-up extension fills it
    if (v.mKind != NrbfValue::Kind::Object || v.mObject->mKind != NrbfObject::Kind::Class) Bad(m, "is not a list");
    const NrbfValue* items = v.mObject->Member("_items");
    const NrbfValue* sizeValue = v.mObject->Member("_size");
    // Both fields are found by name, so their order in the stream does not matter here.
    if (!items || !sizeValue) Bad(m, "is not a list (no _items or _size)");
    if (sizeValue->mKind != NrbfValue::Kind::Primitive || !IsInteger(sizeValue->mPrimitive.mType)) Bad(m, "has a bad _size");
    int64_t n = sizeValue->mPrimitive.mInt;
    // A list without storage is accepted as empty only if its count agrees.
    if (items->IsNull()) {
        if (n != 0) Bad(m, "has entries but no storage");
        return nullptr;
    }
    if (items->mKind != NrbfValue::Kind::Object) Bad(m, "has bad storage");
    const NrbfObject* array = items->mObject;
    // A class object also keeps its members in mValues, so without this test they would be read as
    // list entries. The array's element type is not checked here; ToInt and ToString refuse a
    // wrong entry one by one.
    if (array->mKind == NrbfObject::Kind::String || array->mKind == NrbfObject::Kind::Class) Bad(m, "has storage that is not an array");
    // The sign is tested first, so the cast to unsigned cannot turn a negative count into a huge
    // one. With 8 slots and a _size of 5, only the first 5 are read and the spare ones are
    // ignored.
    if (n < 0 || static_cast<uint64_t>(n) > array->mValues.size()) Bad(m, "has a _size beyond its capacity");
    size = static_cast<size_t>(n);
    // Points into the parsed document, so it is valid only while that document lives.
    return &array->mValues;
}

std::vector<int32_t> ToIntList(const SaveDataMember& m, const NrbfValue& v) {
    size_t n = 0;
    const std::vector<NrbfValue>* entries = ListEntries(m, v, n);
    std::vector<int32_t> out;
    out.reserve(n);
    // A null entry is refused by ToInt, unlike in a string list, where it is kept.
    for (size_t i = 0; i < n; ++i) out.push_back(ToInt(m, (*entries)[i]));
    return out;
}

// A null entry matches no key the game looks for, but it stays null so the file is written back as it was.
SaveStringList ToStringList(const SaveDataMember& m, const NrbfValue& v) {
    size_t n = 0;
    const std::vector<NrbfValue>* entries = ListEntries(m, v, n);
    SaveStringList out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) out.push_back(ToString(m, (*entries)[i]));
    return out;
}

bool IsSaveDataClass(const std::string& name) {
    // A build that puts the class in a namespace writes "Namespace.SaveData"; both are the record.
    const std::string want = kSaveDataClassName;
    // The dot is part of the match, so "Game.SaveData" is accepted but "OldSaveData" is not.
    return name == want || (name.size() > want.size() && name.ends_with("." + want));
}

// A name in quotes for a message, cut short: a damaged name can be any length.
std::string Quoted(const std::string& name) {
    constexpr size_t kShown = 48;
    if (name.size() <= kShown) return "\"" + name + "\"";
    return "\"" + name.substr(0, kShown) + "...\" (" + std::to_string(name.size()) + " bytes)";
}

// The class metadata is the file's own account of which members it holds, and so of the build that
// wrote it. Every build so far wrote the same names (some added later), so a name we do not know, a
// name twice, or a member every build writes that is missing is damage: most often one flipped bit in
// a name. Reading on would give that member its new-record value (coins, stars, upgrades gone without
// a word) and the next write would make the loss permanent.
void CheckMemberNames(const NrbfClassInfo& info) {
    std::unordered_map<std::string, const SaveDataMember*> known;
    for (const SaveDataMember& m : SaveDataMembers()) known.emplace(m.mName, &m);
    std::unordered_map<std::string, int> seen;
    for (const NrbfMemberInfo& mi : info.mMembers) {
        if (!known.count(mi.mName))
            throw NrbfError("save record: member name " + Quoted(mi.mName) + " is not one any build writes (damaged)");
        if (++seen[mi.mName] > 1) throw NrbfError("save record: member " + mi.mName + " is listed twice (damaged)");
    }
    for (const SaveDataMember& m : SaveDataMembers())
        if (!m.mAddedLater && !seen.count(m.mName))
            throw NrbfError(std::string("save record: member ") + m.mName + " is missing (damaged)");
}

}  // namespace

std::vector<uint8_t> SerializeSaveData(const SaveData& data) {
    return NrbfWriter::Write(GraphBuilder().Build(data));
}

SaveData DeserializeSaveData(const std::vector<uint8_t>& bytes) {
    NrbfDocument doc = NrbfReader::Read(bytes);
    const NrbfValue& rootValue = doc.mRoot;
    if (rootValue.mKind != NrbfValue::Kind::Object || rootValue.mObject->mKind != NrbfObject::Kind::Class ||
        !IsSaveDataClass(rootValue.mObject->mClass->mName))
        throw NrbfError("save record: the stream does not hold a SaveData object");
    const NrbfObject& root = *rootValue.mObject;

    CheckMemberNames(*root.mClass);

    SaveData out;
    for (const SaveDataMember& m : SaveDataMembers()) {
        const NrbfValue* v = root.Member(m.mName);
        if (!v) continue;  // written by a build that did not have this member yet (checked above)
        switch (m.mKind) {
            case K::Int: out.*m.mInt = ToInt(m, *v); break;
            case K::Float: out.*m.mFloat = ToFloat(m, *v); break;
            case K::Bool: out.*m.mBool = ToBool(m, *v); break;
            case K::String: out.*m.mString = ToString(m, *v); break;
            case K::IntList: out.*m.mIntList = ToIntList(m, *v); break;
            case K::StringList: out.*m.mStringList = ToStringList(m, *v); break;
        }
    }
    return out;
}
