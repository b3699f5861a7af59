// The desktop's games service. Achievements and best scores live in "games_service.json" in the data
// folder. Saved games are files in the folder named by the stored setting "games_cloud_folder" (for
// example one that a sync client mirrors to the player's other machines); without that folder, or
// when it cannot be written, every saved-game step fails with a message naming the folder.
#pragma once

#include <map>
#include <string>

#include "platform/games/GamesService.h"

class LocalGamesService : public GamesService {
public:
    static constexpr const char* kCloudFolderKey = "games_cloud_folder";
    static constexpr const char* kStateFileName = "games_service.json";
    static constexpr size_t kMaxSavedGameBytes = 64 * 1024;

    LocalGamesService();
    bool Authenticate(std::string& message) override;
    void SignOut() override { mSignedIn = false; }
    bool IsSignedIn() const override { return mSignedIn; }
    void ReportScore(const std::string& leaderboardId, long long score) override;
    void ReportProgress(const std::string& achievementId, double progress) override;
    void IncrementAchievement(const std::string& achievementId, int steps) override;
    bool OpenSavedGame(const std::string& name, std::string& error) override;
    std::optional<std::string> ReadSavedGame(const std::string& name, std::string& error) override;
    bool CommitSavedGame(const std::string& name, const std::string& bytes, std::string& error) override;

    std::map<std::string, double> Achievements() const override { return mAchievements; }
    std::map<std::string, long long> BestScores() const override { return mScores; }
    // The saved game's file, "" without a folder.
    static std::string SavedGamePath(const std::string& name);

private:
    void Load();
    void Store() const;
    bool mSignedIn = false;
    bool mStoreBlocked = false;  // the state file could not be read nor moved aside
    std::map<std::string, double> mAchievements;  // progress 0..100
    std::map<std::string, long long> mScores;
};
