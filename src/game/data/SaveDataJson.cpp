#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/data/SaveData.h"
#include "game/data/SaveDataLayout.h"

namespace {

using K = SaveDataMember::Kind;
using Json = nlohmann::ordered_json;

[[noreturn]] void Bad(const std::string& key, const std::string& what) {
    throw std::runtime_error("save JSON: \"" + key + "\" " + what);
}

int32_t IntFrom(const std::string& key, const Json& j) {
    if (!j.is_number_integer()) Bad(key, "must be a whole number");
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) Bad(key, "is out of range");
        return static_cast<int32_t>(j.get<uint64_t>());
    }
    int64_t v = j.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) Bad(key, "is out of range");
    return static_cast<int32_t>(v);
}

}  // namespace

std::string SaveDataToJson(const SaveData& data, int indent) {
    Json j = Json::object();
    for (const SaveDataMember& m : SaveDataMembers()) {
        switch (m.mKind) {
            case K::Int: j[m.mName] = data.*m.mInt; break;
            case K::Float: j[m.mName] = data.*m.mFloat; break;
            case K::Bool: j[m.mName] = data.*m.mBool; break;
            case K::String: {
                const auto& s = data.*m.mString;
                j[m.mName] = s ? Json(*s) : Json(nullptr);
                break;
            }
            case K::IntList: j[m.mName] = data.*m.mIntList; break;
            case K::StringList: j[m.mName] = data.*m.mStringList; break;
        }
    }
    // A damaged save may hold bytes that are not UTF-8; show them replaced rather than refuse to show the file.
    return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

SaveData SaveDataFromJson(const std::string& text) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(std::string("save JSON: ") + e.what());
    }
    if (!j.is_object()) throw std::runtime_error("save JSON: the document must be an object of members");

    SaveData out;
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
            case K::Float:
                if (!v.is_number()) Bad(m.mName, "must be a number");
                if (std::fabs(v.get<double>()) > std::numeric_limits<float>::max()) Bad(m.mName, "is out of range");
                out.*m.mFloat = static_cast<float>(v.get<double>());
                break;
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
                    if (!e.is_string()) Bad(m.mName, "must be a list of strings");
                    list.push_back(e.get<std::string>());
                }
                break;
            }
        }
    }
    return out;
}
