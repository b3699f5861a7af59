/*
 * Signs the player in to a games service and carries out the purpose given with the sign-in: a
 * screen, the cloud step or nothing more. The cloud step reads the saved game, settles which of
 * the local and cloud records becomes the current one, writes it back and then runs the hook that
 * loads the next scene. Reports go straight to the service and depend on the connection, not on
 * isSignIn.
 */
#include "social/GooglePlayGamesHandler.h"

#include <exception>
#include <optional>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "game/presentation/LanguageHandler.h"
#include "platform/games/LocalGamesService.h"
#include "services/bridge/PluginManager.h"
#include "social/GamesServicePage.h"
#include "services/config/GameConstants_Torvane.h"
#include "services/rewards/GameData.h"
#include "services/rewards/GameDataHandler.h"

namespace {
std::string T(const char* key) { return LanguageHandler::GetCurrentLanguageText(key); }
}  // namespace

// Without a PluginManager the game counts as offline.
bool GooglePlayGamesHandler::Online() {
    PluginManager* p = PluginManager::Instance();
    return p && p->isInternetAvailable;
}

void GooglePlayGamesHandler::OnCreate() {
    Singleton<GooglePlayGamesHandler>::OnCreate();
    // The base call may have destroyed this object as a second instance; such a copy must not
    // create a service of its own.
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
    // sMakeService is read once, here, so a replacement has to be set before this object is
    // created.
    mService = sMakeService ? sMakeService() : std::make_unique<LocalGamesService>();
}

// Offline, the call returns before signInType or isSignIn change, and a sign-in without a purpose
// stays silent. Online, the result is stored and passed to PluginManager before the purpose is
// carried out, so whatever opens next already sees the new state. A refused sign-in goes no
// further than that.
void GooglePlayGamesHandler::SignIn(SignInType type) {
    if (!Online()) {
        if (type != SignInType::NONE) PluginManager::ShowToast(T("Internet Not Available"));
        return;
    }
    signInType = type;
    std::string message;
    const bool ok = mService && mService->Authenticate(message);
    isSignIn = ok;
    if (auto* p = PluginManager::Instance()) p->OnSignIn(ok);
    Log::Info("Authentication::::%s %s", ok ? "True" : "False", message.c_str());
    if (!ok) return;
    switch (type) {
        case SignInType::LEADERBOARD: ShowScreen(false); break;
        case SignInType::ACHEIVMENTS: ShowScreen(true); break;
        case SignInType::CLOUD_DATA:
            OpenSavedGames(kSavedGameName);
            Log::Info("Login Success");
            break;
        case SignInType::NONE: break;
    }
}

void GooglePlayGamesHandler::ShowScreen(bool achievements) {
    if (!mService) return;
    if (mService->HasOwnScreens()) {
        mService->ShowOwnScreen(achievements);
        return;
    }
    GamesServicePage::Show(achievements ? GamesServicePage::Kind::Achievements : GamesServicePage::Kind::Leaderboards,
                           *mService);
}

void GooglePlayGamesHandler::Logout() {
    if (mService) mService->SignOut();
    isSignIn = false;
    if (auto* p = PluginManager::Instance()) p->OnSignOut(false);
}

// A score reported offline is dropped, not kept for later; the same holds for the two reports
// below.
void GooglePlayGamesHandler::ReportScore(const std::string& leaderboardID, long long score) {
    if (Online() && mService) mService->ReportScore(leaderboardID, score);
}

void GooglePlayGamesHandler::ReportProgress(const std::string& achievmentID, double progress) {
    if (Online() && mService) mService->ReportProgress(achievmentID, progress);
}

void GooglePlayGamesHandler::IncrementAchievement(const std::string& achievmentID, int steps) {
    if (Online() && mService) mService->IncrementAchievement(achievmentID, steps);
}

// Merges the two records. With neither, a new one is made, stored and uploaded. With a local one,
// it is loaded, stored again and its text uploaded over the cloud copy. With only a cloud one,
// that becomes the local record and nothing is uploaded. Every return goes through
// FinishCloudStep, so a failure doesn't hold up the start.
void GooglePlayGamesHandler::OpenSavedGames(const std::string& filename) {
    std::string error;
    // Any saved-game failure skips the merge; the player hears why, since the folder is theirs to fix.
    auto fail = [&] {
        Log::Error("cloud save: %s", error.c_str());
        PluginManager::ShowToast(T("Cloud save folder is missing or cannot be written"));
        FinishCloudStep();
    };
    if (!mService || !mService->OpenSavedGame(filename, error)) return fail();
    std::optional<std::string> cloud = mService->ReadSavedGame(filename, error);
    // No value means the read failed, whereas an empty text is a saved game with nothing in it yet
    // and takes part in the merge as a missing record.
    if (!cloud) return fail();
    GameDataHandler* flags = GameDataHandler::Instance();
    if (!flags) return FinishCloudStep();
    const std::string path = GameConstants_Torvane::LocalGameDataPath();
    const std::string local = flags->getLocalGameData(path);
    std::optional<GameData> cloudRecord;
    // The cloud text is parsed even when a local record will win, because an unreadable copy has
    // to be noticed before the upload would overwrite it.
    if (!cloud->empty()) {
        try {
            cloudRecord = GameDataFromJson(*cloud);
        } catch (const std::exception& e) {
            // A cloud copy we cannot read is left as it is: the local record stays and nothing is uploaded.
            Log::Error("cloud save unreadable: %s", e.what());
            return FinishCloudStep();
        }
    }
    if (local.empty() && !cloudRecord) {
        // InitGameData comes first, as the upload below dereferences the record.
        flags->InitGameData();
        flags->SetLocalData(path, flags->GameData);
        Upload(GameDataToJson(*flags->GameData, -1));
        Log::Info("Local Data::::New Data");
        Log::Info("Cloud Data::::New Data");
    } else if (!local.empty()) {
        // The local record wins whenever there is one.
        flags->GameData = GameDataFromJson(local);
        flags->SetLocalData(path, flags->GameData);
        Upload(local);
        Log::Info("Local Data::::%s", local.c_str());
        if (cloudRecord) Log::Info("Cloud Data::::%s", cloud->c_str());
    } else {
        flags->GameData = cloudRecord;
        flags->SetLocalData(path, flags->GameData);
        Log::Info("Cloud Data::::%s", cloud->c_str());
    }
    FinishCloudStep();
}

// A failed write is only logged: the callers have stored the record locally by then, and the step
// goes on.
void GooglePlayGamesHandler::Upload(const std::string& text) {
    std::string error;
    if (mService && !mService->CommitSavedGame(kSavedGameName, text, error)) Log::Error("cloud save not written: %s", error.c_str());
}

void GooglePlayGamesHandler::FinishCloudStep() {
    // Set before the hook runs, so the next scene finds it true. It tells that the step is over,
    // not that the merge succeeded.
    isInitialized = true;
    if (sLoadGameScene) sLoadGameScene();
}
