// Who the player is: a guest or a social-network login. The choice outlives the run in the stored
// settings; the results go on to the game-side hooks of BridgeManager_Torvane. The settings page and
// the friends page log in and out through here.
//
//   LoginHandler::Instance()->Login(LoginType::FACEBOOK, [] { reload(); });
#pragma once

#include <functional>
#include <string>

#include "engine/Singleton.h"
#include "services/rewards/BridgeManager_Torvane.h"

class LoginHandler : public Singleton<LoginHandler> {
public:
    static constexpr const char* kTypeKey = "login_page_authetication_type";
    static constexpr const char* kNameKey = "player_name";

    LoginType loginType = LoginType::GUEST;
    // Told of every login answer after it is stored (the login screen waits on it).
    static inline std::function<void(LoginType, bool)> sAuthenticateListener;

    void OnCreate() override;
    void OnFirstFrame() override;

    void Login(LoginType type, std::function<void()> loginCallBack);
    void SignOut(LoginType type, std::function<void()> loginCallBack);
    void OnAuthenticate(LoginType type, bool isSuccess);
    void LoadProfileName(const std::string& userName);
    void LoadProfilePicture(const std::string& image);
    static int getAuthenticatedType();
    static bool isAuthenticated();
    static std::string getUserName();
    // Hands the three callbacks to the social network's handler (done on the first frame).
    void ConnectSocial();
};
