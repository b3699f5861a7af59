// The login screen: guest, social-network and third-party buttons behind two agreement checkboxes,
// the links to the privacy policy and the user agreement, and the language choice. It moves on to the
// start-up's next scene once the player is in (or the login failed).
//
//   SceneManager::Register(LoginSceneCalls::kSceneName, [](Scene&) { LoginSceneCalls::Build(); });
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class Dropdown;
class SceneObject;
class Toggle;

class LoginSceneCalls : public Component {
public:
    static constexpr const char* kSceneName = "Login";
    // Pages of the maker, under the configured web host.
    static constexpr const char* kPrivacyPolicyLink = "{web}/privacy-policy.html";
    static constexpr const char* kUserAgreementLink = "{web}/user-agreement.html";

    static LoginSceneCalls* Build();
    // The login screen on display, if any.
    static LoginSceneCalls* Current();
    // The scene loaded when the player is in; the start-up's next scene unless set (tests).
    static inline std::function<void(const std::string&)> sLoadScene;

    Ref<SceneObject> Loading;
    Toggle* privacyPolicyCheckbox = nullptr;
    Toggle* userAgreementCheckbox = nullptr;
    Dropdown* LanguageSelection = nullptr;


    void Guest();
    void Facebook();
    void Twitter();
    bool CheckAgreements();
    void PrivacyPolicy();
    void UserAgreements();
    void OnAuthenticated();
    void OnAuthentionFailed();
    void OnLanguageSelectionClick();

private:
    static inline Ref<LoginSceneCalls> sCurrent;
    void LoadNext();
};
