// The settings page, the same in the menu and in a level: music and sound volumes, vibration, language,
// share, the social login once that layer exists, and a row of the service layer's doors (rate, promo
// code, more games, the games service's achievements and leaderboards). Every change goes straight
// into the save record. In a level the page stops the game while it is open.
//
//   pages[int(PagesMenu::Settings)] = PageSettingsController::Build(canvas, PageSettingsController::Scene::Menu);
//   pages[int(PagesMain::Settings)] = PageSettingsController::Build(canvas, PageSettingsController::Scene::Level);
#pragma once

#include <functional>
#include <string>

#include "game/ui/framework/Page.h"

class Dropdown;
class Slider;
class Text;
class Toggle;

class PageSettingsController : public Page {
public:
    enum class Scene { Menu, Level };
    enum class ButtonsSettings : int {
        Language = 0, LikeUs = 1, ContactUs = 2, Share = 3, FbLogin = 4,
        Music = 5, Sound = 6, Vibration = 7, Ok = 8, Close = 9,
        PromoCode = 10, MoreGames = 11, GamesAchievements = 12, GamesLeaderboards = 13,
    };

    // Hooks of the layers that are not built yet: the native share sheet and the social login. Unset,
    // Share says it cannot share and the login button stays hidden.
    static inline std::function<void()> sShare;
    struct SocialLogin {
        std::function<bool()> mIsLoggedIn;
        std::function<void(std::function<void(bool)>)> mLogin;    // completion: success
        std::function<void(std::function<void()>)> mSignOut;
    };
    static inline SocialLogin sSocialLogin;
    // The service layer's doors: rate the game (LikeUs), type a promo code, the maker's other games and
    // the games service's achievements and leaderboards. A door whose hook is unset has no button.
    struct ServiceDoors {
        std::function<void()> mRate, mPromoCode, mMoreGames, mGamesAchievements, mGamesLeaderboards;
    };
    static inline ServiceDoors sServiceDoors;

    static SceneObject* Build(SceneObject* canvas, Scene scene);

    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(ButtonsSettings::Close)); }
    void OnShown() override { SetLoginCaption(); }

    Scene mScene = Scene::Menu;
    Toggle* mToggleVibration = nullptr;
    Slider *mSliderMusic = nullptr, *mSliderSound = nullptr;
    Dropdown* mDropdownLanguage = nullptr;
    Text* mTextLanguage = nullptr;
    Text* FacebookText = nullptr;
    SceneObject* mLoginButton = nullptr;
    bool mFilling = false;  // the fill sets the controls; their change events must not write back

private:
    void SetLoginCaption();
    void ShowServiceDoors();
    SceneObject* mServiceDoors = nullptr;
};
