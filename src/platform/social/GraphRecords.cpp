/*
 * Turns the text of Graph answers into plain records. Each parser first passes the text through
 * Object, so nullopt means an unreadable answer while an empty list or string means a readable one
 * without the data. Member, Str and Id then pick out fields, checking kinds before use so that no
 * access throws.
 */
#include "platform/social/GraphRecords.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Longer texts than these are not a name or an id the game can show; they read as empty.
constexpr size_t kMaxText = 1024;

// With exceptions turned off, bad JSON comes back as a discarded value. Valid JSON that is not an
// object, such as a list, is refused too.
std::optional<json> Object(const std::string& text) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

std::string Str(const json& j, const char* key) {
    if (!j.is_object()) return "";
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return "";
    // Taken by reference so that an overlong text is measured without being copied.
    const auto& s = it->get_ref<const std::string&>();
    return s.size() > kMaxText ? "" : s;
}

// Ids go into Graph paths ("/" + id + "/picture", DELETE id): one that could name another path reads
// as empty, and its entry is skipped.
std::string Id(const json& j, const char* key) {
    // "12_34" passes, while "12/34" reads as empty.
    std::string id = Str(j, key);
    const bool safe = !id.empty() && id.size() <= 128 && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    return safe ? id : "";
}

User ReadUser(const json& j) {
    return User{Str(j, "name"), Id(j, "id")};
}

// The pointer leads into j and is valid only as long as j is.
const json* Member(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

}  // namespace

namespace GraphRecords {

std::optional<AppFriends> ParseAppFriends(const std::string& text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    AppFriends out;
    const json* data = Member(*j, "data");
    // A missing list counts as an empty one, not as a failed parse.
    if (!data || !data->is_array()) return out;
    for (const json& u : *data) {
        if (!u.is_object()) continue;
        User user = ReadUser(u);
        if (!user.id.empty()) out.data.push_back(std::move(user));
    }
    return out;
}

std::optional<AppRequests> ParseAppRequests(const std::string& text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    AppRequests out;
    const json* data = Member(*j, "data");
    if (!data || !data->is_array()) return out;
    for (const json& r : *data) {
        if (!r.is_object()) continue;
        AppRequest a;
        if (const json* app = Member(r, "application"); app && app->is_object())
            a.application = {Str(*app, "id"), Str(*app, "name"), Str(*app, "category"), Str(*app, "link")};
        a.created_time = Str(r, "created_time");
        a.data = Str(r, "data");
        if (const json* from = Member(r, "from"); from && from->is_object()) a.from = ReadUser(*from);
        a.message = Str(r, "message");
        if (const json* to = Member(r, "to"); to && to->is_object()) a.to = ReadUser(*to);
        // Only the request's own id decides whether the entry stays; a sender whose id is refused
        // is kept with an empty id.
        a.id = Id(r, "id");
        if (!a.id.empty()) out.data.push_back(std::move(a));
    }
    return out;
}

std::optional<std::string> ParsePictureUrl(const std::string& text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    const json* data = Member(*j, "data");
    return data && data->is_object() ? Str(*data, "url") : std::string();
}

std::optional<std::string> ParseName(const std::string& text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    return Str(*j, "name");
}

}  // namespace GraphRecords
