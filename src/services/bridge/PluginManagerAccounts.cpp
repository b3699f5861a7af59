// PluginManager's account operations: they forward to the login and games-service handlers.
#include "services/bridge/PluginManager.h"
#include "engine/SceneManager.h"
#include "platform/Settings.h"
#include "platform/games/LocalGamesService.h"
#include "social/GooglePlayGamesHandler.h"
#include "social/LoginHandler.h"
#include "social/LoginSceneCalls.h"

void PluginManager::Login(LoginType loginType) {
    if (LoginHandler* l = LoginHandler::Instance()) l->Login(loginType, nullptr);
}

bool PluginManager::isAuthenticated() const { return LoginHandler::isAuthenticated(); }

std::string PluginManager::getUserName() const { return LoginHandler::getUserName(); }

// An empty NextScene is returned as it is, and LoadNextScene then loads nothing. With NextScene
// "Menu", a player who is not authenticated gets the login screen if that scene is registered, and
// "Menu" if it is not.
std::string PluginManager::SceneAfterStartup() const {
    // Only where the program has the login screen (tests and benchmarks of the start-up may not).
    if (!NextScene.empty() && NextScene != LoginSceneCalls::kSceneName && !isAuthenticated() &&
        SceneManager::IsRegistered(LoginSceneCalls::kSceneName))
        return LoginSceneCalls::kSceneName;
    return NextScene;
}

// Works as a toggle: the same call logs out a player who is signed in.
void PluginManager::GoogleSignIn() {
    GooglePlayGamesHandler* g = GooglePlayGamesHandler::Instance();
    if (!g) return;
    if (g->isSignIn) g->Logout();
    else g->SignIn(GooglePlayGamesHandler::SignInType::NONE);
}

// OnDataLoaded calls this at start-up. A folder setting that is not empty counts as the choice of
// a cloud folder.
void PluginManager::GoogleSignInOnStart() {
    GooglePlayGamesHandler* g = GooglePlayGamesHandler::Instance();
    if (!g) return;
    // A player who chose a cloud folder gets the flags merged at every start.
    const bool cloud = !Settings::GetString(LocalGamesService::kCloudFolderKey).empty();
    g->SignIn(cloud ? GooglePlayGamesHandler::SignInType::CLOUD_DATA : GooglePlayGamesHandler::SignInType::NONE);
}

// Goes through SignIn even when the player is signed in already; the SignInType tells the handler
// what was asked for.
void PluginManager::ShowAcheivments() {
    if (auto* g = GooglePlayGamesHandler::Instance()) g->SignIn(GooglePlayGamesHandler::SignInType::ACHEIVMENTS);
}

void PluginManager::ShowLeaderboard() {
    if (auto* g = GooglePlayGamesHandler::Instance()) g->SignIn(GooglePlayGamesHandler::SignInType::LEADERBOARD);
}

// The progress is a fixed 100, so partial progress cannot be reported through here.
void PluginManager::UnlockAchievment(const std::string& id) {
    if (auto* g = GooglePlayGamesHandler::Instance()) g->ReportProgress(id, 100);
}

void PluginManager::PushScoreToLeaderboard(const std::string& id, long long score) {
    if (auto* g = GooglePlayGamesHandler::Instance()) g->ReportScore(id, score);
}

void PluginManager::OnSignIn(bool isSignIn) {
    if (auto* b = BridgeManager_Torvane::Instance()) b->OnSignInEvent(LoginType::GOOGLE, isSignIn);
}

// Sends the same event as OnSignIn, with the flag unchanged, so only the value of isSignIn tells
// the receiver which of the two happened.
void PluginManager::OnSignOut(bool isSignIn) {
    if (auto* b = BridgeManager_Torvane::Instance()) b->OnSignInEvent(LoginType::GOOGLE, isSignIn);
}
