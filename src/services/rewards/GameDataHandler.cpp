/*
 * Loads the service flags on the first frame, holds them in GameData and writes them back after
 * loading and whenever the focus is lost. ReadFile tells a missing file from an unreadable one,
 * and NoInternetLoadGameData acts on that: defaults for the first, moving the file aside for the
 * second. All saving goes through SetLocalData, where mWritesBlocked protects a file that could
 * not be moved.
 */
#include "services/rewards/GameDataHandler.h"

#include <exception>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "platform/FileStore.h"
#include "services/config/GameConstants_Torvane.h"

namespace {

// The record is four members; anything near this size is not one.
constexpr size_t kMaxFileBytes = 256 * 1024;

// Returns nothing both for a missing file and for a failed read, so callers need the unreadable
// flag to tell them apart. A stream that does not parse counts as unreadable too.
std::optional<GameData> ReadFile(const std::string& path, bool& unreadable) {
    unreadable = false;
    if (!FileStore::Exists(path)) return std::nullopt;
    std::string error;
    if (auto bytes = FileStore::ReadAll(path, &error, kMaxFileBytes)) {
        try {
            return DeserializeGameData(*bytes);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    unreadable = true;
    Log::Error("service flags %s unreadable (%s)", path.c_str(), error.c_str());
    return std::nullopt;
}

}  // namespace

void GameDataHandler::OnCreate() {
    Singleton<GameDataHandler>::OnCreate();
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
}

void GameDataHandler::OnFirstFrame() { NoInternetLoadGameData(); }

void GameDataHandler::OnFocus(bool hasFocus) {
    if (!hasFocus && !IsDestroyed()) CheckInItSave();
}

void GameDataHandler::NoInternetLoadGameData() {
    const std::string path = GameConstants_Torvane::LocalGameDataPath();
    FileStore::RemoveStaleTemporaries(path);
    bool unreadable = false;
    std::optional<::GameData> read = ReadFile(path, unreadable);
    if (unreadable) {
        // Kept aside rather than overwritten: a newer build may know how to read it.
        std::string error;
        if (auto aside = FileStore::SetAside(path, &error)) Log::Info("service flags kept as %s", aside->c_str());
        else Log::Error("service flags could not be moved aside (%s); not written this run", error.c_str());
        // The test is whether the old file is still in place, since that is what a write would
        // destroy. Defaults are then set up only if no record is in memory yet.
        if (FileStore::Exists(path)) {
            mWritesBlocked = true;
            if (!GameData) InitGameData();
            return;
        }
    }
    if (read) GameData = std::move(read);
    else InitGameData();
    // After a successful move aside, the path is free and this writes a fresh file with the
    // defaults.
    SetLocalData(path, GameData);
}

std::string GameDataHandler::getLocalGameData(const std::string& filepath) {
    bool unreadable = false;
    auto data = ReadFile(filepath, unreadable);
    return data ? GameDataToJson(*data, -1) : "";
}

void GameDataHandler::InitGameData() { GameData = ::GameData(); }

bool GameDataHandler::SetLocalData(const std::string& filePath, const std::optional<::GameData>& gameData) {
    if (!gameData) return false;
    // The block covers just the local flags file; a record can still be written to another path.
    if (mWritesBlocked && filePath == GameConstants_Torvane::LocalGameDataPath()) return false;
    std::string error;
    // The try also covers serialization, so an exception there becomes a logged false like a
    // failed write.
    try {
        if (FileStore::WriteAtomically(filePath, SerializeGameData(*gameData), &error)) return true;
    } catch (const std::exception& e) {
        error = e.what();
    }
    Log::Error("service flags not written: %s", error.c_str());
    return false;
}

void GameDataHandler::CheckInItSave() {
    // Never write over a file that could not be read and could not be moved aside.
    SetLocalData(GameConstants_Torvane::LocalGameDataPath(), GameData);
}
