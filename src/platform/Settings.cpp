/*
 * Keeps the settings in memory as one JSON object and mirrors them to a file. Getters and setters
 * take gMutex and reach the object through Values(), which loads the file on first use; a change
 * is followed by Store(), which rewrites the whole file before the lock is released. Neither
 * helper locks, and the mutex is not recursive, so both must be called with it already held.
 */
#include "platform/Settings.h"

#include <sys/stat.h>

#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/AppInfo.h"
#include "platform/FileStore.h"

namespace {

std::mutex gMutex;
std::optional<nlohmann::json> gValues;  // loaded on first use

nlohmann::json& Values() {
    if (gValues) return *gValues;
    // Set before anything can fail, so each early return leaves a usable empty object and a failed
    // load is not repeated on every access.
    gValues = nlohmann::json::object();
    const std::string path = Settings::FilePath();
    if (!FileStore::Exists(path)) return *gValues;
    // A file written by an older version, or by hand, may be open to others: close it before reading.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 077) != 0) ::chmod(path.c_str(), 0600);
    std::string error;
    auto bytes = FileStore::ReadAll(path, &error);
    if (bytes) {
        // The last argument turns exceptions off: malformed text comes back as a discarded value,
        // which the next check catches.
        auto parsed = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            // Only integers and strings are taken over. From {"a": 1, "b": 2.5} just "a" is
            // loaded, and "b" disappears from the file at the next Store().
            for (auto it = parsed.begin(); it != parsed.end(); ++it)
                if (it->is_number_integer() || it->is_string()) (*gValues)[it.key()] = *it;
            return *gValues;
        }
        error = "not a settings document";
    }
    // Keep the damaged file for inspection instead of overwriting it with the next change.
    auto aside = FileStore::SetAside(path);
    Log::Error("stored settings %s unreadable (%s); starting empty%s%s", path.c_str(), error.c_str(),
               aside ? ", kept as " : "", aside ? aside->c_str() : "");
    return *gValues;
}

// Needs gValues to be loaded already. A failed write is only logged, and the new value stays in
// memory.
void Store() {
    const std::string path = Settings::FilePath();
    // With the default handler, dump throws on a string that is not valid UTF-8; here the bad
    // bytes are replaced in the written text, while the value in memory keeps them.
    std::string text = gValues->dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    // The settings hold the client token, the attribution and ad keys and the promo code: the player's
    // account alone may read them.
    if (!FileStore::WriteAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), &error,
                                    FileStore::kPrivate))
        Log::Error("stored settings not written: %s", error.c_str());
}

}  // namespace

std::string Settings::FilePath() { return AppInfo::DataPath() + "/settings.json"; }

int Settings::GetInt(const std::string& key, int defaultValue) {
    std::lock_guard lock(gMutex);
    auto& v = Values();
    auto it = v.find(key);
    if (it == v.end() || !it->is_number_integer()) return defaultValue;
    int64_t n = it->get<int64_t>();
    // A stored 3000000000 does not fit an int and gives the default instead of a wrapped number.
    return n < INT32_MIN || n > INT32_MAX ? defaultValue : static_cast<int>(n);
}

void Settings::SetInt(const std::string& key, int value) {
    std::lock_guard lock(gMutex);
    Values()[key] = value;
    Store();
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(gMutex);
    auto& v = Values();
    auto it = v.find(key);
    return it == v.end() || !it->is_string() ? defaultValue : it->get<std::string>();
}

void Settings::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(gMutex);
    Values()[key] = value;
    Store();
}

bool Settings::HasKey(const std::string& key) {
    std::lock_guard lock(gMutex);
    return Values().contains(key);
}

void Settings::DeleteKey(const std::string& key) {
    std::lock_guard lock(gMutex);
    // erase returns how many entries went, so deleting an unknown key does not touch the file.
    if (Values().erase(key)) Store();
}

void Settings::DeleteAll() {
    std::lock_guard lock(gMutex);
    // Going through Values() loads the file first, so an unreadable one is set aside before the
    // empty object is written over its path.
    Values() = nlohmann::json::object();
    Store();
}

void Settings::Reload() {
    std::lock_guard lock(gMutex);
    // Nothing is written here: the next access reads the file again, and a change whose write had
    // failed is lost.
    gValues.reset();
}
