// The games service for the game: sign-in (with a purpose: show leaderboards, show achievements, or
// merge the service flags with the cloud save), score and achievement reports, and the cloud step.
// The cloud save is one saved game holding the service flags' JSON text.
//
//   if (auto* g = GooglePlayGamesHandler::Instance()) g->SignIn(GooglePlayGamesHandler::SignInType::CLOUD_DATA);
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Singleton.h"
#include "platform/games/GamesService.h"

class GooglePlayGamesHandler : public Singleton<GooglePlayGamesHandler> {
public:
    enum class SignInType { LEADERBOARD = 0, ACHEIVMENTS = 1, CLOUD_DATA = 2, NONE = 3 };
    static constexpr const char* kSavedGameName = "GameName";

    static inline std::function<std::unique_ptr<GamesService>()> sMakeService;
    // What follows the cloud step (the start-up's next scene).
    static inline std::function<void()> sLoadGameScene;

    std::unique_ptr<GamesService> mService;
    bool isInitialized = false;
    SignInType signInType = SignInType::NONE;
    bool isSignIn = false;

    void OnCreate() override;

    void Initialize(SignInType type = SignInType::NONE) { SignIn(type); }
    void SignIn(SignInType type = SignInType::NONE);
    void Logout();
    void ReportScore(const std::string& leaderboardID, long long score);
    void ReportProgress(const std::string& achievmentID, double progress);
    void IncrementAchievement(const std::string& achievmentID, int steps);
    void OpenSavedGames(const std::string& filename);

private:
    // The service's own screen where it has one, else the game's page (GamesServicePage).
    void ShowScreen(bool achievements);
    void Upload(const std::string& text);
    void FinishCloudStep();
    static bool Online();
};
