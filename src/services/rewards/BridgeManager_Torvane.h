// The game-side end of the service layer: pays what a finished rewarded video earned.
#pragma once

#include <functional>
#include <string>

#include "engine/Singleton.h"

enum class LoginType { GUEST = 0, FACEBOOK = 1, GOOGLE = 2 };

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
    void ShowExitPage() {}
};
