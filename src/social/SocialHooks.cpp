/*
 * Fills the static hooks that connect the settings page to the login handlers. Each callback looks
 * its handler up when it runs, so Connect does not need them to exist yet.
 */
#include "social/SocialHooks.h"

#include "game/ui/meta/PageSettings.h"
#include "social/DeviceLoginPanel.h"
#include "social/FacebookHandler_Torvane.h"
#include "social/LoginHandler.h"

namespace SocialHooks {

void Connect() {
    FacebookHandler_Torvane::sDeviceCodeView = DeviceLoginPanel::View;
    PageSettingsController::sSocialLogin.mIsLoggedIn = [] {
        FacebookHandler_Torvane* fb = FacebookHandler_Torvane::Instance();
        return fb && fb->IsLoggedIn();
    };
    PageSettingsController::sSocialLogin.mLogin = [](std::function<void(bool)> done) {
        if (LoginHandler* l = LoginHandler::Instance())
            l->Login(LoginType::FACEBOOK, [done] {
                // Login's callback carries no result and comes for a confirmed login, so `done` is
                // given true.
                if (done) done(true);
            });
    };
    PageSettingsController::sSocialLogin.mSignOut = [](std::function<void()> done) {
        if (LoginHandler* l = LoginHandler::Instance()) l->SignOut(LoginType::FACEBOOK, std::move(done));
    };
}

}  // namespace SocialHooks
