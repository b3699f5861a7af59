// The games service as the game sees it: sign-in, achievements, leaderboards and saved games. The
// desktop keeps achievements and scores in the data folder and saved games in a folder the player
// chooses (LocalGamesService); tests use their own double.
#pragma once

#include <map>
#include <optional>
#include <string>

class GamesService {
public:
    virtual ~GamesService() = default;
    // Signs the local player in; `message` says why not.
    virtual bool Authenticate(std::string& message) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void ReportScore(const std::string& leaderboardId, long long score) = 0;
    // 0..100; 100 unlocks.
    virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps) = 0;
    // True when the service draws its own achievements and leaderboard screens; otherwise the game
    // draws them from these two lists: each achievement's progress 0..100 and each leaderboard's
    // best score, by id.
    virtual bool HasOwnScreens() const { return false; }
    virtual void ShowOwnScreen(bool achievements) { (void)achievements; }
    virtual std::map<std::string, double> Achievements() const = 0;
    virtual std::map<std::string, long long> BestScores() const = 0;

    // Saved games: open (false + why), read ("" for a saved game never written; nullopt + why on a
    // failure) and commit.
    virtual bool OpenSavedGame(const std::string& name, std::string& error) = 0;
    virtual std::optional<std::string> ReadSavedGame(const std::string& name, std::string& error) = 0;
    virtual bool CommitSavedGame(const std::string& name, const std::string& bytes, std::string& error) = 0;
};
