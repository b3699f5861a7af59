/*
 * Fills the static hooks through which the device-code view and the settings page reach the social
 * login. The lambdas look up their handler when called, not when connected, so Connect may run
 * before the handlers exist. A missing handler reads as logged out.
 */
#include "social/SocialHooks.h"

#include "game/ui/meta/PageSettings.h"
#include "social/DeviceLoginPanel.h"
#include "social/FacebookHandler_Torvane.h"
#include "social/LoginHandler.h"

namespace SocialHooks {

void Connect() {
    FacebookHandler_Torvane::sDeviceCodeView = DeviceLoginPanel::View;
    PageSettings::sSocialLogin.mIsLoggedIn = [] {
        FacebookHandler_Torvane* fb = FacebookHandler_Torvane::Instance();
        return fb && fb->IsLoggedIn();
    };
    PageSettings::sSocialLogin.mLogin = [](std::function<void(bool)> done) {
        if (LoginHandler* l = LoginHandler::Instance())
            l->Login(LoginType::FACEBOOK, [done] {
                if (done) done(true);
            });
    };
    PageSettings::sSocialLogin.mSignOut = [](std::function<void()> done) {
        if (LoginHandler* l = LoginHandler::Instance()) l->SignOut(LoginType::FACEBOOK, std::move(done));
    };
}

}  // namespace SocialHooks
