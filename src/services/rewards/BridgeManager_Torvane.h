// The game-side end of the service layer: pays what a finished rewarded video earned.
#pragma once

#include <functional>
#include <string>

#include "engine/Singleton.h"

// Stored under "login_page_authetication_type": the values are never renumbered.
enum class LoginType { GUEST = 0, FACEBOOK = 1, TWITTER = 2, GOOGLE = 3 };

class BridgeManager_Torvane : public Singleton<BridgeManager_Torvane> {
public:
    // The menu's daily bonus pays twice today's bonus through this (installed by the menu).
    static inline std::function<void(int)> mAddRewardDB;

    void OnCreate() override;

    void MainThreadOnRewardedFinished();
    void OnRewardVideoMiddleClosed();
    void OnNoRewardedVideoAdsFound() {}
    void OnFacebookShare() {}
    void OnSignInEvent(LoginType = LoginType::GUEST, bool = false) {}
    void LoadProfileName(const std::string&) {}
    // The picture's encoded bytes; empty for a player without one (a guest).
    void LoadProfilePicture(const std::string&) {}
    void ShowExitPage() {}
};
