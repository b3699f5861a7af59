/*
 * Asks the player before the game is left, with a promoted game's picture as the way to its store
 * page. Show() needs the exit picture already held by PluginManager, builds the page when gPage
 * refers to none, and switches it on. OnShown() then fits the picture, registers for the back key
 * and plays the opening animation. The close button and the back key both end in cancleQuit(), and
 * hiding the page gives the back key up again.
 */
#include "services/promo/ExitGamePage.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/render/PictureDecoder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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
#include "services/promo/SliderMenuAdHandler.h"

namespace {
Ref<SceneObject> gPage;
}  // namespace

SceneObject* ExitGamePage::Build() {
    using namespace PageBuilder;
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(ServiceCanvas::Get(), "ExitGamePage", true, &pop);
    // Inactive while it is put together: exitTexture stays null until its panel is made below, and
    // Show() switches the finished page on.
    page->SetActive(false);
    auto* self = page->AddComponent<ExitGamePage>();
    Panel(pop, "Frame", {0, 0}, {1300, 940}, Theme::kCream, Theme::kCreamDark, 52);
    Panel(pop, "Ribbon", {0, 440}, {800, 120}, Theme::kOrange, Theme::kOrangeDark, 56, true, true);
    Label(pop, "Title", TextKey{"Do you want to exit?"}, {0, 444}, 58, Color::White(), Theme::kBrownDark, 6);
    self->exitTexture = Panel(pop, "Picture", {0, 40}, {1200, 620}, Color::White(), Color::White(), 24, false);
    self->exitTexture->mShadow = false;
    auto* tap = self->exitTexture->Object()->AddComponent<Button>();
    tap->mPressedScale = 0.98f;
    tap->mOnClick.Subscribe([self] { self->openExitgameURL(); });
    ButtonBox(pop, "Play", TextKey{"More Games"}, {-300, -360}, {440, 130}, Theme::kGreen, Theme::kGreenDark,
              [self] { self->openExitgameURL(); }, 50);
    ButtonBox(pop, "Exit", TextKey{"Exit"}, {300, -360}, {440, 130}, Theme::kRed, Theme::kRedDark,
              [self] { self->onExitPage(); }, 50);
    PopupArt::CloseButton(pop, {610, 430}, [self] { self->cancleQuit(); });
    ServiceCanvas::Raise(page);
    gPage = page;
    return page;
}

bool ExitGamePage::Show() {
    const PluginManager* p = PluginManager::Instance();
    if (!p || !p->gameExitTexture) return false;
    // A null Get() means no page was built yet or the old one is gone; both lead to a new build.
    SceneObject* page = gPage.Get() ? gPage.Get() : Build();
    page->SetActive(true);
    return true;
}

void ExitGamePage::TakePicture() {
    const PluginManager* p = PluginManager::Instance();
    if (!p || !p->gameExitTexture || !exitTexture) return;
    const auto& picture = p->gameExitTexture;
    exitTexture->mSprite = Sprite::Picture(picture);
    // The smaller ratio keeps the picture's shape inside the 1200 x 620 panel: 1600 x 620 gives
    // min(0.75, 1) = 0.75, so 1200 x 465. A small picture is enlarged by the same rule.
    const float scale = std::min(1200.0f / picture->mWidth, 620.0f / picture->mHeight);
    exitTexture->mSize = {picture->mWidth * scale, picture->mHeight * scale};
}

void ExitGamePage::OnFirstFrame() { TakePicture(); }

void ExitGamePage::OnShown() {
    TakePicture();
    if (!mBackRegistered) {
        // The callback is held outside the page, so it goes through a Ref and does nothing once
        // the page is gone. `this` is the key that OnHidden() unregisters with.
        Ref<ExitGamePage> self(this);
        BackButtonHandler::FRegister([self] {
            if (auto* e = self.Get()) e->cancleQuit();
        }, this);
        mBackRegistered = true;
    }
    if (auto* anim = Object()->GetComponent<PopUpAnimation>()) anim->ShowAnimation();
}

void ExitGamePage::OnHidden() {
    // The flag pairs a registration with one removal, so hiding a page that never registered
    // changes nothing.
    if (!mBackRegistered) return;
    BackButtonHandler::FUnregister(this);
    mBackRegistered = false;
}

void ExitGamePage::onExitPage() {
    AudioManager::PlayButtonClick();
    if (auto* p = PluginManager::Instance()) p->QuitApp();
}

void ExitGamePage::cancleQuit() {
    AudioManager::PlayButtonClick();
    if (auto* slider = SliderMenuAdHandler::Instance()) slider->ShowMenuAdIcon();
    // With an animation component the closing is left to it; otherwise the page is switched off
    // directly.
    if (auto* anim = Object()->GetComponent<PopUpAnimation>()) anim->CloseAnimation();
    else Object()->SetActive(false);
}

void ExitGamePage::openExitgameURL() {
    AudioManager::PlayButtonClick();
    const ServerDataHandler* s = ServerDataHandler::Instance();
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    // The id is appended to the store address as it stands, so one that fails ValidPackage() opens
    // nothing, although the click sound has played.
    if (!s || !lib || !s->BaseData.ExitGame || !PromoFiles::ValidPackage(s->BaseData.ExitGame->gamePackage)) return;
    lib->OpenUrl(std::string(AppIdentity::kStoreDetails) + s->BaseData.ExitGame->gamePackage);
}
