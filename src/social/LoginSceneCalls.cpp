/*
 * Builds the login screen and takes the player from a login choice to the next scene. Build wires
 * each button to a method of the component. The three login methods pass CheckAgreements first and
 * end in OnAuthenticated or OnAuthentionFailed; both lead to LoadNext, so a failed login moves on
 * as well. A Facebook login answers by two routes: success through the callback given to Login,
 * refusal through LoginHandler's static listener, which both endings clear.
 */
#include "social/LoginSceneCalls.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Browser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/SceneName.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/LanguageNames.h"
#include "game/presentation/Localization.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"
#include "services/bridge/PluginManager.h"
#include "services/config/ServiceHosts.h"
#include "social/LoginHandler.h"

using namespace PageBuilder;
using MetaKit::T;

namespace {

// Each language in its own name, as the chooser shows them everywhere.
std::vector<std::string> LanguageChoices() {
    // The order must stay that of allLanguages, because the position chosen in the dropdown goes
    // to LanguageHandler as the language index. With no reader or an empty list, "English" keeps
    // the chooser from being blank.
    std::vector<std::string> names;
    if (auto* reader = Localization::TextReader::Instance())
        for (const auto& l : reader->allLanguages) names.push_back(LanguageNames::Endonym(l.name));
    if (names.empty()) names.push_back("English");
    return names;
}

// Makes one row of checkbox, text and link button. Only the link runs `open`; ticking the box has
// no handler, and CheckAgreements reads the returned toggle when a login button is pressed.
Toggle* Agreement(SceneObject* parent, const char* name, const TextKey& text, const TextKey& link, Vec2 pos,
                  std::function<void()> open) {
    SceneObject* row = Node(parent, name, pos);
    Toggle* box = Node(row, "Checkbox", {-330, 0})->AddComponent<Toggle>();
    box->mSize = {110, 60};
    Text* t = Label(row, "Text", text, {-90, 0}, 38, Theme::kBrownDark, Theme::kCream, 0);
    t->mSize = {320, 60};
    t->mAlignment = TextAlign::Left;
    Button* b = ButtonBox(row, "Link", link, {250, 0}, {330, 70}, Theme::kBlue, Theme::kBlueDark, std::move(open), 34);
    (void)b;
    return box;
}

}  // namespace

LoginSceneCalls* LoginSceneCalls::Current() {
    LoginSceneCalls* s = sCurrent.Get();
    return s && !s->IsDestroyed() ? s : nullptr;
}

// The button callbacks hold a plain `self`, since the buttons sit under the same canvas object
// that carries the component.
LoginSceneCalls* LoginSceneCalls::Build() {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<LanguageHandler>();
    canvas->AddComponent<Image>(Sprite::Shape(Shapes::Panel({255, 196, 120, 255}, {246, 128, 72, 255}, 0)), Vec2{1920, 1080});
    auto* self = canvas->AddComponent<LoginSceneCalls>();
    sCurrent = self;
    Emoji(canvas, "Burger", "🍔", {-640, 170}, 300);
    Emoji(canvas, "Fries", "🍟", {-760, -140}, 170);
    Emoji(canvas, "Drink", "🥤", {-520, -150}, 170);
    Label(canvas, "Title", "Sizzle Street", {-640, 390}, 96, Color::White(), Theme::kBrownDark, 6);

    Image* card = Panel(canvas, "Card", {330, -20}, {1000, 900}, Theme::kCream, Theme::kCreamDark, 50);
    SceneObject* c = card->Object();
    Label(c, "Heading", TextKey{"Welcome, chef!"}, {0, 360}, 64, Theme::kOrangeDark, Theme::kCream, 0);
    ButtonBox(c, "Guest", TextKey{"PLAY AS GUEST"}, {0, 220}, {640, 120}, Theme::kGreen, Theme::kGreenDark, [self] { self->Guest(); }, 48);
    ButtonBox(c, "Facebook", TextKey{"LOG IN WITH FACEBOOK"}, {0, 80}, {640, 120}, {66, 103, 178, 255}, {40, 70, 140, 255},
              [self] { self->Facebook(); }, 44);
    ButtonBox(c, "Twitter", TextKey{"LOG IN WITH TWITTER"}, {0, -60}, {640, 120}, {29, 161, 242, 255}, {16, 120, 190, 255},
              [self] { self->Twitter(); }, 44);
    self->privacyPolicyCheckbox = Agreement(c, "Privacy", TextKey{"I agree to the"}, TextKey{"Privacy Policy"}, {0, -190}, [self] { self->PrivacyPolicy(); });
    self->userAgreementCheckbox = Agreement(c, "Agreement", TextKey{"I agree to the"}, TextKey{"User Agreement"}, {0, -280}, [self] { self->UserAgreements(); });

    SceneObject* language = Node(c, "Language", {0, -380});
    Emoji(language, "Globe", "🌐", {-250, 0}, 70);
    self->LanguageSelection = Node(language, "Choice", {60, 0})->AddComponent<Dropdown>();
    self->LanguageSelection->mSize = {420, 76};
    self->LanguageSelection->mOptions = LanguageChoices();
    // Set before the subscription below, so showing the current language does not count as a
    // choice by the player.
    self->LanguageSelection->SetValue(LanguageHandler::currentLanguageIndex(), false);
    self->LanguageSelection->mOnValueChanged.Subscribe([self](int) { self->OnLanguageSelectionClick(); });

    // Shown while the next scene loads after a login.
    SceneObject* loading = Node(canvas, "Loading");
    // Spans the full 1920 by 1080 and takes pointer input, so the login buttons beneath cannot be
    // pressed again while the scene loads.
    loading->AddComponent<Image>(Sprite::Shape(Shapes::Panel({0, 0, 0, 150}, {0, 0, 0, 150}, 0)), Vec2{1920, 1080})->mRaycastTarget = true;
    Label(loading, "Text", TextKey{"Loading..."}, {0, 0}, 72);
    loading->SetActive(false);
    self->Loading = loading;
    return self;
}


// Shows one message at a time, privacy policy first: with both boxes empty the player is asked for
// the user agreement only on a later press. A missing checkbox counts as not ticked.
bool LoginSceneCalls::CheckAgreements() {
    const bool privacy = privacyPolicyCheckbox && privacyPolicyCheckbox->IsOn();
    const bool agreement = userAgreementCheckbox && userAgreementCheckbox->IsOn();
    if (privacy && agreement) return true;
    PluginManager::ShowToast(T(!privacy ? "Please Agree Privacy Policy" : "Please Agree User Agreement"));
    return false;
}

// A guest has no answer to wait for, so the screen moves on right after Login, and does so even
// when there is no LoginHandler.
void LoginSceneCalls::Guest() {
    MenuPageActions::Click();
    if (!CheckAgreements()) return;
    if (LoginHandler* l = LoginHandler::Instance()) l->Login(LoginType::GUEST, nullptr);
    OnAuthenticated();
}

void LoginSceneCalls::Facebook() {
    MenuPageActions::Click();
    if (!CheckAgreements()) return;
    LoginHandler* l = LoginHandler::Instance();
    // Without a handler no answer would ever come, so the login counts as failed at once.
    if (!l) return OnAuthentionFailed();
    // The answer may arrive after this screen has gone, so both callbacks look it up through the
    // reference.
    Ref<LoginSceneCalls> self(this);
    // A confirmed login calls back; a refused one is told through the stored answer.
    LoginHandler::sAuthenticateListener = [self](LoginType type, bool ok) {
        // Success is left to the callback below; acting on it here too would load the next scene
        // twice.
        if (LoginSceneCalls* s = self.Get(); s && type == LoginType::FACEBOOK && !ok) s->OnAuthentionFailed();
    };
    // Called once the listener is in place, so a refusal given during the call itself is also
    // heard.
    l->Login(LoginType::FACEBOOK, [self] {
        if (LoginSceneCalls* s = self.Get()) s->OnAuthenticated();
    });
}

void LoginSceneCalls::Twitter() {
    MenuPageActions::Click();
    if (!CheckAgreements()) return;
    // No such login on this platform: it fails the way a refused login does.
    if (LoginHandler* l = LoginHandler::Instance()) l->Login(LoginType::TWITTER, nullptr);
    OnAuthentionFailed();
}

void LoginSceneCalls::PrivacyPolicy() {
    MenuPageActions::Click();
    const std::string url = ServiceHosts::Expand(kPrivacyPolicyLink);
    // An empty address and a browser that does not open end in the same message.
    if (url.empty() || !Browser::Open(url)) PluginManager::ShowToast(T("Network Not Available"));
}

void LoginSceneCalls::UserAgreements() {
    MenuPageActions::Click();
    const std::string url = ServiceHosts::Expand(kUserAgreementLink);
    if (url.empty() || !Browser::Open(url)) PluginManager::ShowToast(T("Network Not Available"));
}

void LoginSceneCalls::OnAuthenticated() {
    // Cleared so that a later login elsewhere does not report to this screen.
    LoginHandler::sAuthenticateListener = nullptr;
    MetaKit::Show(Loading.Get(), true);
    LoadNext();
}

// Unlike OnAuthenticated it leaves the loading cover hidden, but the player still goes on to the
// same next scene.
void LoginSceneCalls::OnAuthentionFailed() {
    LoginHandler::sAuthenticateListener = nullptr;
    PluginManager::ShowToast(T("Authentication Failed"));
    LoadNext();
}

void LoginSceneCalls::OnLanguageSelectionClick() {
    if (!LanguageSelection) return;
    LanguageHandler::SetLanguageIndex(LanguageSelection->Value());
}

// Picks the scene in order: the service layer's NextScene, then the loading page if registered,
// then the game menu. A NextScene naming this login scene is passed over, as it would only bring
// the same screen back. sLoadScene, when set, receives the name instead of SceneManager.
void LoginSceneCalls::LoadNext() {
    PluginManager* p = PluginManager::Instance();
    // Without the service layer (the autoplayer's run) the menu is reached the ordinary way, through
    // the loading page.
    const std::string fallback = SceneManager::IsRegistered(SceneName::mLoading) ? SceneName::mLoading : SceneName::mGameMenu;
    const std::string next = p && !p->NextScene.empty() && p->NextScene != kSceneName ? p->NextScene : fallback;
    if (sLoadScene) sLoadScene(next);
    else SceneManager::Load(next);
}
