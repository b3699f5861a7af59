/*
 * Keeps achievement progress and best scores in two maps, loaded from a JSON state file by the
 * constructor and written back whole after each accepted report. Saved games take another path:
 * each step reads the folder setting anew, checks name and folder, then reads or writes one file
 * there. Signing in matters for the reports, not for saved games.
 */
#include "platform/games/LocalGamesService.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <unistd.h>

#include "engine/Log.h"
#include "platform/AppInfo.h"
#include "platform/FileStore.h"
#include "platform/Settings.h"

using nlohmann::json;

namespace {

std::string StatePath() { return AppInfo::DataPath() + "/" + LocalGamesService::kStateFileName; }

// A saved game's name becomes a file name: letters, digits, '-' and '_' only.
bool ValidName(const std::string& name) {
    // No dot or slash passes, so a name cannot lead out of the folder. The cast is needed because
    // isalnum is undefined for negative char values.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

bool FolderReady(std::string& error) {
    const std::string folder = Settings::GetString(LocalGamesService::kCloudFolderKey);
    if (folder.empty()) {
        error = "no cloud save folder is chosen";
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "the cloud save folder " + folder + " is missing";
        return false;
    }
    // Creating a file in a directory needs both write and search permission. Reading goes through
    // this check too, so a folder without write permission refuses reads as well.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "the cloud save folder " + folder + " cannot be written";
        return false;
    }
    return true;
}

}  // namespace

LocalGamesService::LocalGamesService() { Load(); }

std::string LocalGamesService::SavedGamePath(const std::string& name) {
    const std::string folder = Settings::GetString(kCloudFolderKey);
    if (folder.empty() || !ValidName(name)) return "";
    return folder + "/" + name + ".sav";
}

bool LocalGamesService::Authenticate(std::string& message) {
    // Held in memory only: each run starts signed out, and reports are ignored until this is set.
    mSignedIn = true;
    message = "signed in on this computer";
    return true;
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, long long score) {
    if (!mSignedIn || leaderboardId.empty()) return;
    // emplace keeps a first score as it is, even a negative one; starting from a default of 0
    // would turn -5 into 0.
    auto [it, added] = mScores.emplace(leaderboardId, score);
    if (!added) it->second = std::max(it->second, score);
    Store();
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double progress) {
    if (!mSignedIn || achievementId.empty()) return;
    double& p = mAchievements[achievementId];
    // Progress never goes down: 40 followed by 25 stays 40, and 130 is stored as 100.
    p = std::clamp(std::max(p, progress), 0.0, 100.0);
    Store();
}

void LocalGamesService::IncrementAchievement(const std::string& achievementId, int steps) {
    if (!mSignedIn || achievementId.empty() || steps <= 0) return;
    double& p = mAchievements[achievementId];
    // Steps count as points on the 0..100 scale: 95 plus 10 steps ends at 100.
    p = std::min(100.0, p + steps);
    Store();
}

bool LocalGamesService::OpenSavedGame(const std::string& name, std::string& error) {
    if (!ValidName(name)) {
        error = "no saved game may be named " + name;
        return false;
    }
    return FolderReady(error);
}

std::optional<std::string> LocalGamesService::ReadSavedGame(const std::string& name, std::string& error) {
    if (!OpenSavedGame(name, error)) return std::nullopt;
    const std::string path = SavedGamePath(name);
    if (!FileStore::Exists(path)) return std::string();
    auto bytes = FileStore::ReadAll(path, &error);
    if (!bytes) return std::nullopt;
    if (bytes->size() > kMaxSavedGameBytes) {
        error = "the saved game " + path + " is too large";
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

bool LocalGamesService::CommitSavedGame(const std::string& name, const std::string& bytes, std::string& error) {
    if (!OpenSavedGame(name, error)) return false;
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    return FileStore::WriteAtomically(SavedGamePath(name), std::span<const uint8_t>(p, bytes.size()), &error);
}

void LocalGamesService::Load() {
    auto bytes = FileStore::ReadAll(StatePath());
    if (!bytes) return;
    // The last argument turns parse exceptions off. Broken text gives a discarded value, which
    // fails is_object just as a JSON array does.
    json j = json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!j.is_object()) {
        // Kept aside, never written over: the player's achievements may still be in it.
        std::string error;
        if (auto aside = FileStore::SetAside(StatePath(), &error)) {
            Log::Error("games service: %s unreadable, kept as %s; starting afresh", StatePath().c_str(), aside->c_str());
        } else {
            Log::Error("games service: %s unreadable and not moved aside (%s); nothing is stored this run",
                       StatePath().c_str(), error.c_str());
            mStoreBlocked = true;
        }
        return;
    }
    // Entries of the wrong type are skipped one by one, so a bad value does not cost the player
    // the others.
    if (auto a = j.find("achievements"); a != j.end() && a->is_object())
        for (auto& [k, v] : a->items())
            if (v.is_number()) mAchievements[k] = std::clamp(v.get<double>(), 0.0, 100.0);
    if (auto s = j.find("scores"); s != j.end() && s->is_object())
        for (auto& [k, v] : s->items())
            if (v.is_number_integer()) mScores[k] = v.get<long long>();
}

void LocalGamesService::Store() const {
    // The unreadable file is still in place then, and writing would destroy it. Reports go on
    // changing the maps in memory.
    if (mStoreBlocked) return;
    json j = {{"achievements", mAchievements}, {"scores", mScores}};
    const std::string text = j.dump(2);
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    std::string error;
    // A failed write is only logged; the maps keep the change, and the next Store writes
    // everything again.
    if (!FileStore::WriteAtomically(StatePath(), std::span<const uint8_t>(p, text.size()), &error))
        Log::Error("games service: %s", error.c_str());
}
