/*
 * Starts guest and Facebook logins and takes in their results. Facebook's answers come back
 * through the callbacks set up in ConnectSocial, while a guest login calls the same methods
 * directly, so both store the type and name and inform the bridge in one way. Later runs read the
 * result from the stored settings.
 */
#include "social/LoginHandler.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "game/presentation/LanguageHandler.h"
#include "platform/Settings.h"
#include "services/bridge/PluginManager.h"
#include "social/FacebookHandler_Torvane.h"

void LoginHandler::OnCreate() {
    Singleton<LoginHandler>::OnCreate();
    // A duplicate destroyed by the base call must not be kept across scenes.
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
}

void LoginHandler::OnFirstFrame() { ConnectSocial(); }

void LoginHandler::ConnectSocial() {
    FacebookHandler_Torvane* fb = FacebookHandler_Torvane::Instance();
    if (!fb) return;
    // The network's handler may keep these callbacks longer than this object lives, so each checks
    // the Ref first.
    Ref<LoginHandler> self(this);
    fb->SetUpActions(
        [self](LoginType type, bool ok) {
            if (LoginHandler* l = self.Get()) l->OnAuthenticate(type, ok);
        },
        [self](const std::string& image) {
            if (LoginHandler* l = self.Get()) l->LoadProfilePicture(image);
        },
        [self](const std::string& name) {
            if (LoginHandler* l = self.Get()) l->LoadProfileName(name);
        });
}

// Only the Facebook branch uses loginCallBack. A guest login is answered before this method
// returns, so its caller carries on by itself. An offline Facebook attempt ends at the message,
// with no answer stored.
void LoginHandler::Login(LoginType type, std::function<void()> loginCallBack) {
    loginType = type;
    switch (type) {
        case LoginType::FACEBOOK: {
            PluginManager* p = PluginManager::Instance();
            if (!p || !p->isInternetAvailable) {
                PluginManager::ShowToast(LanguageHandler::GetCurrentLanguageText("Network Not Available"));
                return;
            }
            if (auto* fb = FacebookHandler_Torvane::Instance()) fb->Login(std::move(loginCallBack));
            return;
        }
        case LoginType::GUEST:
            OnAuthenticate(LoginType::GUEST, true);
            // A name stored earlier is kept for the guest; "Guest" is used, and then stored, when
            // there is none.
            LoadProfileName(Settings::GetString(kNameKey, "Guest"));
            LoadProfilePicture("");
            return;
        // These types give no answer at all, so the caller has to treat them as failed itself.
        case LoginType::TWITTER:
        case LoginType::GOOGLE: return;
    }
}

void LoginHandler::SignOut(LoginType type, std::function<void()> loginCallBack) {
    if (type == LoginType::FACEBOOK)
        if (auto* fb = FacebookHandler_Torvane::Instance()) fb->SignOut(std::move(loginCallBack));
    // Both keys go at once for every type, without waiting for the network's reply, and
    // isAuthenticated is false from here on.
    Settings::DeleteKey(kTypeKey);
    Settings::DeleteKey(kNameKey);
    Log::Info("Sign Out Successfully");
}

void LoginHandler::OnAuthenticate(LoginType type, bool isSuccess) {
    Settings::SetInt(kTypeKey, static_cast<int>(type));
    if (auto* b = BridgeManager_Torvane::Instance()) b->OnSignInEvent(type, isSuccess);
    // Called through a copy because the listener may clear sAuthenticateListener while it runs, as
    // the login page's does, which would destroy the function being executed.
    if (auto listener = sAuthenticateListener) listener(type, isSuccess);
}

void LoginHandler::LoadProfileName(const std::string& userName) {
    // Kept so the name is there before the network answers on the next start.
    if (!userName.empty()) Settings::SetString(kNameKey, userName);
    if (auto* b = BridgeManager_Torvane::Instance()) b->LoadProfileName(userName);
}

void LoginHandler::LoadProfilePicture(const std::string& image) {
    if (auto* b = BridgeManager_Torvane::Instance()) b->LoadProfilePicture(image);
}

int LoginHandler::getAuthenticatedType() {
    // 0 also comes back when nothing is stored; isAuthenticated tells the two apart.
    const int type = Settings::GetInt(kTypeKey, 0);
    Log::Info("Authenticated type: %d", type);
    return type;
}

bool LoginHandler::isAuthenticated() { return Settings::HasKey(kTypeKey); }

std::string LoginHandler::getUserName() { return Settings::GetString(kNameKey, ""); }
