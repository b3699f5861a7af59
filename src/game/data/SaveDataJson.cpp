/*
 * Turns a save record into JSON text and back. Both directions go through SaveDataMembers() and
 * reach each field by the member pointer that belongs to the row's kind, so a new row of a known
 * kind needs no change here. Reading is strict: a wrong type, a number out of range or an unknown
 * key throws std::runtime_error, and since the record is built in a local variable the caller
 * never gets a half-filled one.
 */
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Utf8Repair.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataLayout.h"

namespace {

using K = SaveDataMember::Kind;
using Json = nlohmann::ordered_json;

// Leaves only by throwing, which is why FloatFrom can end in a call to it without returning a
// value.
[[noreturn]] void Bad(const std::string& key, const std::string& what) {
    throw std::runtime_error("save JSON: \"" + Utf8Repair::Excerpt(key) + "\" " + what);
}

// A value written with a fraction or an exponent, such as 5.0, is held as floating point and
// refused even though it is whole.
int32_t IntFrom(const std::string& key, const Json& j) {
    if (!j.is_number_integer()) Bad(key, "must be a whole number");
    // The parser holds non-negative integers as unsigned. Comparing them as uint64_t refuses
    // 3000000000 (above 2147483647) and keeps a value beyond int64_t from turning negative before
    // the test.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) Bad(key, "is out of range");
        return static_cast<int32_t>(j.get<uint64_t>());
    }
    int64_t v = j.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) Bad(key, "is out of range");
    return static_cast<int32_t>(v);
}

// JSON numbers carry every finite float exactly (as the shortest double that reads back to it, -0 too);
// the rest are written as text so that a dumped file can be written back unchanged.
constexpr uint32_t kQuietNaN = 0x7fc00000u;

// The quiet NaN with the bits of kQuietNaN becomes plain "NaN". Any other keeps its bits as hex,
// so 0xffc00000 gives "NaN(0xffc00000)", which FloatFrom parses back.
Json FloatToJson(float f) {
    if (std::isfinite(f)) return Json(f);
    if (std::isinf(f)) return Json(f > 0 ? "Infinity" : "-Infinity");
    const uint32_t bits = std::bit_cast<uint32_t>(f);
    if (bits == kQuietNaN) return Json("NaN");
    char text[32];
    std::snprintf(text, sizeof text, "NaN(0x%08" PRIx32 ")", bits);
    return Json(text);
}

float FloatFrom(const std::string& key, const Json& j) {
    if (j.is_number()) {
        const double d = j.get<double>();
        // Tested before the cast, because converting a double beyond float's range is undefined:
        // 1e38 passes, 1e39 is refused.
        if (std::fabs(d) > std::numeric_limits<float>::max()) Bad(key, "is out of range");
        return static_cast<float>(d);
    }
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s == "NaN") return std::bit_cast<float>(kQuietNaN);
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
        unsigned int bits = 0;
        int used = 0;
        // sscanf does not count %n in its result, hence the 1. %n is reached only after the
        // closing bracket, so a missing bracket leaves used at 0 and trailing text makes it
        // smaller than the length; both are refused.
        if (std::sscanf(s.c_str(), "NaN(0x%8x)%n", &bits, &used) == 1 && used == static_cast<int>(s.size())) {
            const float f = std::bit_cast<float>(static_cast<uint32_t>(bits));
            // Bits that are no NaN, such as 0x3f800000 (1.0), fall through to Bad, so this form
            // can't carry an ordinary number.
            if (std::isnan(f)) return f;
        }
    }
    Bad(key, "must be a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
}

}  // namespace

std::string SaveDataToJson(const SaveData& data, int indent) {
    Json j = Json::object();
    for (const SaveDataMember& m : SaveDataMembers()) {
        switch (m.mKind) {
            case K::Int: j[m.mName] = data.*m.mInt; break;
            case K::Float: j[m.mName] = FloatToJson(data.*m.mFloat); break;
            case K::Bool: j[m.mName] = data.*m.mBool; break;
            case K::String: {
                const auto& s = data.*m.mString;
                // An absent string becomes null and an empty one "", so reading can tell the two
                // apart.
                j[m.mName] = s ? Json(*s) : Json(nullptr);
                break;
            }
            case K::IntList: j[m.mName] = data.*m.mIntList; break;
            case K::StringList: {
                Json list = Json::array();
                for (const auto& s : data.*m.mStringList) list.push_back(s ? Json(*s) : Json(nullptr));
                j[m.mName] = std::move(list);
                break;
            }
        }
    }
    // A damaged save may hold bytes that are not UTF-8; show them replaced rather than refuse to show the file.
    return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

SaveData SaveDataFromJson(const std::string& text) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::exception& e) {  // parse_error, or out_of_range for a number beyond a double
        throw std::runtime_error(std::string("save JSON: ") + e.what());
    }
    if (!j.is_object()) throw std::runtime_error("save JSON: the document must be an object of members");

    SaveData out;
    // Keys may come in any order, as each is looked up by name. A member whose key is missing
    // keeps the value a new SaveData has.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const SaveDataMember* member = nullptr;
        for (const SaveDataMember& m : SaveDataMembers())
            if (it.key() == m.mName) member = &m;
        // A misspelt key would silently leave a member at its default: refuse it so a repair is not lost.
        if (!member) Bad(it.key(), "is not a member of the save record");
        const SaveDataMember& m = *member;
        const Json& v = it.value();
        switch (m.mKind) {
            case K::Int: out.*m.mInt = IntFrom(m.mName, v); break;
            case K::Float: out.*m.mFloat = FloatFrom(m.mName, v); break;
            case K::Bool:
                if (!v.is_boolean()) Bad(m.mName, "must be true or false");
                out.*m.mBool = v.get<bool>();
                break;
            case K::String:
                if (v.is_null()) out.*m.mString = std::nullopt;
                else if (v.is_string()) out.*m.mString = v.get<std::string>();
                else Bad(m.mName, "must be a string or null");
                break;
            case K::IntList: {
                if (!v.is_array()) Bad(m.mName, "must be a list of whole numbers");
                auto& list = out.*m.mIntList;
                for (const Json& e : v) list.push_back(IntFrom(m.mName, e));
                break;
            }
            case K::StringList: {
                if (!v.is_array()) Bad(m.mName, "must be a list of strings");
                auto& list = out.*m.mStringList;
                for (const Json& e : v) {
                    if (e.is_null()) list.push_back(std::nullopt);
                    else if (e.is_string()) list.push_back(e.get<std::string>());
                    else Bad(m.mName, "must be a list of strings (or null)");
                }
                break;
            }
        }
    }
    return out;
}
