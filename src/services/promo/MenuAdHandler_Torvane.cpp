/*
 * Decides at start-up whether a promoted game's picture is shown, and runs its panel until it is
 * dismissed. Control goes from OnStartup() through LoadMenuAd() and LoadAd() to PictureStep(),
 * which waits for the decoded picture before ShowPicture() opens the panel. The paths that show no
 * ad, and the closing of a shown one, lead to LoadGameScene(), which loads no scene but starts the
 * more-games download when due. mShown marks an open panel and keeps it from being closed twice.
 */
#include "services/promo/MenuAdHandler_Torvane.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/Ref.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/PopUpAnimation.h"
#include "game/ui/level/PopupArt.h"
#include "game/ui/widgets/PageBuilder.h"
#include "services/bridge/AppIdentity.h"
#include "services/bridge/PluginManager.h"
#include "services/bridge/ServiceCanvas.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"
#include "services/config/ServerDataHandler.h"
#include "services/promo/PromoFiles.h"
#include "services/promo/PromoPictures.h"
#include "services/promo/TorvaneAdHandler_Torvane.h"

void MenuAdHandler_Torvane::OnCreate() {
    Singleton<MenuAdHandler_Torvane>::OnCreate();
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
}

void MenuAdHandler_Torvane::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        mInBackground = true;
        return;
    }
    // Only a return counts: a window that gains focus for the first time leaves the ad for the player.
    const bool returned = mInBackground;
    mInBackground = false;
    // Goes to Dismiss(), not Close(): losing focus and coming back with the ad open shuts it
    // without a click sound.
    if (returned && mShown) Dismiss();
}

void MenuAdHandler_Torvane::OnStartup() {
    if (mStarted) return;
    mStarted = true;
    const PluginManager* p = PluginManager::Instance();
    // A missing PluginManager counts as offline.
    if (!p || !p->isInternetAvailable) {
        LoadGameScene();
        return;
    }
    LoadMenuAd();
}

void MenuAdHandler_Torvane::LoadMenuAd() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    if (!s) return;
    const auto& ads = s->BaseData.MenuAds;
    // The two branches yield a temporary list, which the const reference keeps alive to the end of
    // the function.
    const auto& excluded = s->CommonData.MenuAd ? s->CommonData.MenuAd->excludeMenuAds : std::vector<std::string>{};
    const bool excludedHere = std::find(excluded.begin(), excluded.end(), AppIdentity::kPackageName) != excluded.end();
    // Only the first entry decides whether to go on. ADMOB passes here too, but LoadAd() sends it
    // straight to LoadGameScene(). isAdLoaded is static, so a second handler in the same run does
    // not start the ad again.
    if (!ads.empty() && (ads[0] == ADS::TORVANE || ads[0] == ADS::ADMOB) && !excludedHere && !isAdLoaded) {
        TotalAdsCount = static_cast<int>(ads.size());
        LoadAd();
        return;
    }
    LoadGameScene();
}

void MenuAdHandler_Torvane::LoadAd() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    // The range check must come before the cast below: a negative index would turn into a huge
    // size_t.
    if (!s || PresentAdIndex < 0 || PresentAdIndex >= TotalAdsCount) return;
    switch (s->BaseData.MenuAds[static_cast<size_t>(PresentAdIndex)]) {
        case ADS::TORVANE:
            // Set before the picture is known, so a picture that fails to load is not tried again
            // in this run.
            isAdLoaded = true;
            PictureStep();
            break;
        // No interstitial network stands behind a start-up ad on this platform: straight on.
        default: LoadGameScene(); break;
    }
}

void MenuAdHandler_Torvane::PictureStep() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    // Any missing part of the configuration gives an empty id, and that means no ad.
    const std::string package =
        s && s->CommonData.MenuAd && s->CommonData.MenuAd->TorvaneAd ? s->CommonData.MenuAd->TorvaneAd->PackageName : "";
    // A game the player already has is not advertised. Without the library handler this cannot be
    // asked, and the ad goes ahead.
    if (package.empty() || (lib && lib->IsGameAlreadyInstalled(package))) {
        LoadGameScene();
        return;
    }
    // The loading page stays while the worker decodes the picture; then the ad shows or the game goes on.
    Ref<MenuAdHandler_Torvane> self(this);
    // The callback runs inside this call when the picture is already known, otherwise later on the
    // game thread; by then the handler may be gone, hence the Ref.
    PromoPictures::Load(PromoFiles::PathOf(PromoFiles::kMenuAd), [self](std::shared_ptr<const PixelBuffer> picture, const std::string& why) {
        MenuAdHandler_Torvane* m = self.Get();
        if (!m) return;
        if (!picture) {
            // A file that is not there is an ordinary case and stays out of the log. The test
            // relies on the wording PromoPictures uses for it, "no picture at " and the path, so
            // the two must change together.
            if (why.find("no picture") == std::string::npos) Log::Error("menu ad not shown: %s", why.c_str());
            m->LoadGameScene();
            return;
        }
        m->ShowPicture(picture);
    });
}

void MenuAdHandler_Torvane::ShowPicture(std::shared_ptr<const PixelBuffer> picture) {
    if (!picture) return;
    // Comes first because building the panel is what sets menuAd, used on the next line.
    SceneObject* panel = BuildPanel();
    menuAd->mSprite = Sprite::Picture(picture);
    // The file's own shape wins, inside the panel's frame.
    const float scale = std::min(1400.0f / picture->mWidth, 760.0f / picture->mHeight);
    menuAd->mSize = {picture->mWidth * scale, picture->mHeight * scale};
    panel->SetActive(true);
    mShown = true;
    if (auto* anim = panel->GetComponent<PopUpAnimation>()) anim->ShowAnimation();
    Ref<MenuAdHandler_Torvane> self(this);
    // Registered under `this`, the key Dismiss() removes it with; the back key thus acts like the
    // close button.
    BackButtonHandler::FRegister([self] {
        if (auto* m = self.Get()) m->Close();
    }, this);
}

SceneObject* MenuAdHandler_Torvane::BuildPanel() {
    using namespace PageBuilder;
    // A panel built earlier is reused. When it is gone, menuAd is assigned anew together with
    // MenuAd, since the image belongs to the panel.
    if (SceneObject* existing = MenuAd.Get()) return existing;
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(ServiceCanvas::Get(), "MenuAd", true, &pop);
    page->SetActive(false);
    Panel(pop, "Frame", {0, -10}, {1480, 900}, Theme::kCream, Theme::kCreamDark, 52);
    Panel(pop, "Ribbon", {0, 430}, {760, 120}, Theme::kOrange, Theme::kOrangeDark, 56, true, true);
    Label(pop, "Title", TextKey{"More Games"}, {0, 434}, 62, Color::White(), Theme::kBrownDark, 6);
    menuAd = Panel(pop, "Picture", {0, -30}, {1400, 760}, Color::White(), Color::White(), 24, false);
    menuAd->mShadow = false;
    // The panel hangs under the service canvas, not under this handler, so its buttons must cope
    // with the handler being gone.
    Ref<MenuAdHandler_Torvane> self(this);
    auto* tap = menuAd->Object()->AddComponent<Button>();
    tap->mPressedScale = 0.98f;
    tap->mOnClick.Subscribe([self] {
        if (auto* m = self.Get()) m->OnAdClick();
    });
    PopupArt::CloseButton(pop, {700, 410}, [self] {
        if (auto* m = self.Get()) m->Close();
    });
    ServiceCanvas::Raise(page);
    MenuAd = page;
    return page;
}

void MenuAdHandler_Torvane::LoadGameScene() {
    TorvaneAdHandler_Torvane* t = TorvaneAdHandler_Torvane::Instance();
    if (t && t->MiniMoreGamesDue()) t->DownloadMiniMoreGames();
    // The start-up sequence has already sent the game on to its next scene; the ad sat over it.
}

void MenuAdHandler_Torvane::OnAdClick() {
    AudioManager::PlayButtonClick();
    const ServerDataHandler* s = ServerDataHandler::Instance();
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    if (!s || !lib || !s->CommonData.MenuAd || !s->CommonData.MenuAd->TorvaneAd) return;
    const std::string& package = s->CommonData.MenuAd->TorvaneAd->PackageName;
    // The panel stays open after the tap; OnFocus() dismisses it when the player returns.
    if (!PromoFiles::ValidPackage(package)) return;
    lib->OpenUrl(std::string(AppIdentity::kStoreDetails) + package);
}

void MenuAdHandler_Torvane::Close() {
    // A second press while the closing animation runs finds mShown false and makes no sound.
    if (!MenuAd.Get() || !mShown) return;
    AudioManager::PlayButtonClick();
    Dismiss();
}

// Close without the click: also what a return to the foreground does, which is no press.
void MenuAdHandler_Torvane::Dismiss() {
    SceneObject* panel = MenuAd.Get();
    if (!panel || !mShown) return;
    // Cleared before anything else, so another call during the closing returns above and
    // LoadGameScene() runs once per showing.
    mShown = false;
    BackButtonHandler::FUnregister(this);
    if (auto* anim = panel->GetComponent<PopUpAnimation>()) anim->CloseAnimation();
    else panel->SetActive(false);
    LoadGameScene();
}
