// Owner of the service flags for the run. Loading reads "/GameData.dat" (or starts from defaults when it
// is missing) and writes the record back at once; the file is replaced atomically, and a file that
// cannot be read is kept aside under a new name instead of being overwritten.
#pragma once

#include <optional>
#include <string>

#include "engine/Singleton.h"
#include "services/rewards/GameData.h"

class GameDataHandler : public Singleton<GameDataHandler> {
public:
    std::optional<::GameData> GameData;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;

    void NoInternetLoadGameData();
    // The record in filepath as JSON text, or "" when missing or unreadable.
    std::string getLocalGameData(const std::string& filepath);
    void InitGameData();
    bool SetLocalData(const std::string& filePath, const std::optional<::GameData>& gameData);
    void CheckInItSave();

private:
    // An unreadable file that could not be moved aside stays untouched for the run.
    bool mWritesBlocked = false;
};
