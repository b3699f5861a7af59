/*
 * Converts the GameData record to and from two forms: a .NET binary stream and JSON text. Writing
 * the binary form builds an object graph by hand, with the string list laid out as .NET's own List
 * class, and passes it to NrbfWriter. Reading parses the whole graph first, then picks members by
 * name and checks the kind of each value before it is copied out. Both forms keep an absent list
 * apart from an empty one, so a round trip does not blur the two.
 */
#include "services/rewards/GameData.h"

#include <nlohmann/json.hpp>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace {

constexpr const char* kClassName = "GameData";
constexpr const char* kLibraryName = "SizzleStreet, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kStringListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// The defaults let an Int32 member such as _size be described by its name and binary type alone.
// The class name is needed just for a member whose type is a class, here miniMoregames.
NrbfMemberInfo Member(const char* name, NrbfBinaryType type, NrbfPrimitiveType primitive = NrbfPrimitiveType::Int32,
                      const char* className = "") {
    NrbfMemberInfo m;
    m.mName = name;
    m.mBinaryType = type;
    m.mPrimitiveType = primitive;
    m.mClassName = className;
    return m;
}

// Being noreturn, it lets the readers use a value right after its check without another branch. A
// wrong isRated, for example, gives "service flags: member isRated is not a flag".
[[noreturn]] void Bad(const char* member, const char* what) {
    throw NrbfError(std::string("service flags: member ") + member + " " + what);
}

bool ReadBool(const NrbfValue& v, const char* name) {
    if (v.mKind != NrbfValue::Kind::Primitive || v.mPrimitive.mType != NrbfPrimitiveType::Boolean) Bad(name, "is not a flag");
    return v.mPrimitive.mInt != 0;
}

// Narrower integer types are accepted along with Int32 because their whole range fits an int; the
// largest UInt16, 65535, passes unchanged. Wider types such as Int64 are refused, so the cast at
// the end cannot cut off bits.
int ReadInt(const NrbfValue& v, const char* name) {
    if (v.mKind != NrbfValue::Kind::Primitive) Bad(name, "is not an integer");
    switch (v.mPrimitive.mType) {
        case NrbfPrimitiveType::Byte: case NrbfPrimitiveType::SByte: case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16: case NrbfPrimitiveType::Int32: break;
        default: Bad(name, "is not an integer");
    }
    return static_cast<int>(v.mPrimitive.mInt);
}

// A List<string>: the first _size entries of _items, whose length is the list's capacity.
std::optional<std::vector<std::string>> ReadList(const NrbfValue& v, const char* name) {
    // A null reference means the list is absent, which callers can tell from a list with no
    // entries.
    if (v.IsNull()) return std::nullopt;
    if (v.mKind != NrbfValue::Kind::Object || v.mObject->mKind != NrbfObject::Kind::Class) Bad(name, "is not a list");
    const NrbfValue* items = v.mObject->Member("_items");
    const NrbfValue* size = v.mObject->Member("_size");
    if (!items || !size) Bad(name, "is not a list (no _items or _size)");
    const int n = ReadInt(*size, name);
    std::vector<std::string> out;
    // Missing storage is accepted only together with a _size of 0, and then the result is an empty
    // list, not an absent one.
    if (items->IsNull()) {
        if (n != 0) Bad(name, "has entries but no storage");
        return out;
    }
    // An object array is accepted as well as a string array, since the loop below checks the kind
    // of each entry anyway.
    if (items->mKind != NrbfValue::Kind::Object ||
        (items->mObject->mKind != NrbfObject::Kind::StringArray && items->mObject->mKind != NrbfObject::Kind::ObjectArray))
        Bad(name, "has storage that is not an array of texts");
    const auto& values = items->mObject->mValues;
    // This must come before the loop, which indexes values without a further check. With four
    // slots in _items, a _size of 3 reads the first three and ignores the last, while a _size of 5
    // throws.
    if (n < 0 || static_cast<size_t>(n) > values.size()) Bad(name, "has a _size beyond its capacity");
    for (int i = 0; i < n; ++i) {
        const NrbfValue& e = values[static_cast<size_t>(i)];
        if (e.IsNull()) {
            out.emplace_back();  // a null package id means nothing here; it reads as an empty one
            continue;
        }
        if (e.mKind != NrbfValue::Kind::Object || e.mObject->mKind != NrbfObject::Kind::String) Bad(name, "holds a non-text entry");
        out.push_back(e.mObject->mString);
    }
    return out;
}

}  // namespace

// In every class object built here, mValues must stand in the same order as mMembers, because the
// values are matched to the names by position. A new flag therefore needs an entry at the same
// place in both lists of the root, and its own line in DeserializeGameData and in the JSON
// functions.
std::vector<uint8_t> SerializeGameData(const GameData& data) {
    NrbfDocument doc;
    auto info = std::make_shared<NrbfClassInfo>();
    info->mName = kClassName;
    info->mLibrary = kLibraryName;
    info->mMembers = {Member("isPromoCodeApplied", NrbfBinaryType::Primitive, NrbfPrimitiveType::Boolean),
                      Member("isRated", NrbfBinaryType::Primitive, NrbfPrimitiveType::Boolean),
                      Member("miniMoregames", NrbfBinaryType::SystemClass, NrbfPrimitiveType::Int32, kStringListClass),
                      Member("miniMoregamesVersion", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32)};
    NrbfObject* root = doc.NewObject(NrbfObject::Kind::Class);
    root->mClass = info;
    NrbfValue list = NrbfValue::Null();
    if (data.miniMoregames) {
        // The list class gets no library name, unlike the root: List belongs to the .NET system
        // library, and its member is declared as SystemClass to match.
        auto listInfo = std::make_shared<NrbfClassInfo>();
        listInfo->mName = kStringListClass;
        listInfo->mMembers = {Member("_items", NrbfBinaryType::StringArray),
                              Member("_size", NrbfBinaryType::Primitive), Member("_version", NrbfBinaryType::Primitive)};
        NrbfObject* items = doc.NewObject(NrbfObject::Kind::StringArray);
        for (const std::string& s : *data.miniMoregames) items->mValues.push_back(NrbfValue::Of(doc.NewString(s)));
        NrbfObject* l = doc.NewObject(NrbfObject::Kind::Class);
        l->mClass = listInfo;
        // The array is made exactly as long as the list, so there are no spare slots. Three ids
        // give three items, a _size of 3 and a _version of 3; ReadList does not look at _version.
        const auto n = static_cast<int32_t>(data.miniMoregames->size());
        l->mValues = {NrbfValue::Of(items), NrbfValue::Of(NrbfPrimitive::Int32(n)), NrbfValue::Of(NrbfPrimitive::Int32(n))};
        list = NrbfValue::Of(l);
    }
    root->mValues = {NrbfValue::Of(NrbfPrimitive::Boolean(data.isPromoCodeApplied)),
                     NrbfValue::Of(NrbfPrimitive::Boolean(data.isRated)), list,
                     NrbfValue::Of(NrbfPrimitive::Int32(data.miniMoregamesVersion))};
    doc.mRoot = NrbfValue::Of(root);
    return NrbfWriter::Write(doc);
}

GameData DeserializeGameData(const std::vector<uint8_t>& bytes) {
    NrbfDocument doc = NrbfReader::Read(bytes);
    const NrbfValue& r = doc.mRoot;
    const std::string want = kClassName;
    // The class may carry a namespace: "Game.GameData" is accepted, but "MyGameData" is not,
    // because the suffix has to begin with a dot.
    if (r.mKind != NrbfValue::Kind::Object || r.mObject->mKind != NrbfObject::Kind::Class ||
        !(r.mObject->mClass->mName == want || r.mObject->mClass->mName.ends_with("." + want)))
        throw NrbfError("service flags: the stream does not hold a GameData object");
    GameData out;
    // This refers into doc, so doc has to live until the members have been copied into out.
    const NrbfObject& root = *r.mObject;
    // A member that is present but of the wrong kind throws; it does not fall back to its default.
    if (const NrbfValue* v = root.Member("isPromoCodeApplied")) out.isPromoCodeApplied = ReadBool(*v, "isPromoCodeApplied");
    if (const NrbfValue* v = root.Member("isRated")) out.isRated = ReadBool(*v, "isRated");
    if (const NrbfValue* v = root.Member("miniMoregames")) out.miniMoregames = ReadList(*v, "miniMoregames");
    if (const NrbfValue* v = root.Member("miniMoregamesVersion")) out.miniMoregamesVersion = ReadInt(*v, "miniMoregamesVersion");
    return out;
}

// Members come out in the order they are assigned, because ordered_json keeps insertion order. A
// negative indent puts the whole text on one line.
std::string GameDataToJson(const GameData& d, int indent) {
    nlohmann::ordered_json j;
    j["isPromoCodeApplied"] = d.isPromoCodeApplied;
    j["isRated"] = d.isRated;
    // An absent list is written as null and an empty one as [], the same distinction
    // GameDataFromJson makes when reading.
    j["miniMoregames"] = d.miniMoregames ? nlohmann::ordered_json(*d.miniMoregames) : nlohmann::ordered_json(nullptr);
    j["miniMoregamesVersion"] = d.miniMoregamesVersion;
    // Never throws on the way to the tool or the cloud: a string that is not UTF-8 goes as U+FFFD.
    return j.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {
// Has to name every member that GameDataToJson writes; otherwise LooksLikeGameDataJson would turn
// down that function's own output.
const char* const kMembers[] = {"isPromoCodeApplied", "isRated", "miniMoregames", "miniMoregamesVersion"};
}

// Parsing runs with exceptions off, so malformed text yields a discarded value that fails the
// object test and returns false. An empty object is also refused, as it names no member to
// recognise. Only names are compared: {"isRated": 5} passes here, and GameDataFromJson then throws
// on it.
bool LooksLikeGameDataJson(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || j.empty()) return false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* m : kMembers) known = known || it.key() == m;
        if (!known) return false;
    }
    return true;
}

GameData GameDataFromJson(const std::string& text) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The library's exception is turned into a runtime_error, so callers meet the same type
        // for broken syntax as for a wrong member.
        throw std::runtime_error(std::string("service flags: not JSON: ") + e.what());
    }
    if (!j.is_object()) throw std::runtime_error("service flags: not a JSON object");
    GameData d;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const auto& v = it.value();
        // Always throws, so the code after each check can convert the value without testing its
        // type again.
        auto bad = [&](const char* what) { throw std::runtime_error("service flags: member " + k + " " + what); };
        if (k == "isPromoCodeApplied" || k == "isRated") {
            if (!v.is_boolean()) bad("must be true or false");
            (k == "isRated" ? d.isRated : d.isPromoCodeApplied) = v.get<bool>();
        } else if (k == "miniMoregamesVersion") {
            // The parser keeps 3.0 as a floating-point number, so it is refused while 3 is
            // accepted.
            if (!v.is_number_integer()) bad("must be a whole number");
            d.miniMoregamesVersion = v.get<int>();
        } else if (k == "miniMoregames") {
            if (v.is_null()) continue;
            if (!v.is_array()) bad("must be a list of texts or null");
            std::vector<std::string> list;
            for (const auto& e : v) {
                if (!e.is_string()) bad("must be a list of texts or null");
                list.push_back(e.get<std::string>());
            }
            // An empty array also ends up here and sets the list, so [] is read as present but
            // empty.
            d.miniMoregames = std::move(list);
        } else {
            bad("is not a member of GameData");
        }
    }
    return d;
}
