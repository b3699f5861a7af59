/*
 * Builds the star-rating page in code and runs it from showing to answer. Build wires the stars
 * and the three buttons to the component's methods and hands back a page that is still switched
 * off. Showing it resets the choice and registers the back button; a star tap then decides which
 * answer button appears. Both answer buttons save the rated flag, while closing leaves it alone,
 * so the page can be offered again.
 */
#include "services/promo/RatePopUp_Torvane.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/PopUpAnimation.h"
#include "game/ui/widgets/PageBuilder.h"
#include "services/bridge/PluginManager.h"
#include "services/bridge/ServiceCanvas.h"
#include "services/config/ServerDataHandler.h"
#include "services/rewards/GameDataHandler.h"

namespace {
std::string Tr(const char* key) { return LanguageHandler::GetCurrentLanguageText(key); }

// Sets the flag that RatePopHandler::ShowRatePopUp tests, and asks for a save at once. Without
// loaded game data it does nothing, so the answer is not remembered.
void SetRated() {
    if (GameDataHandler* g = GameDataHandler::Instance(); g && g->GameData) {
        g->GameData->isRated = true;
        g->CheckInItSave();
    }
}
}  // namespace

SceneObject* RatePopUp_Torvane::Build(SceneObject* canvas) {
    using namespace PageBuilder;
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "RatePopUp", true, &pop);
    // The page stays off while it is being built: OnShown uses the button pointers without a null
    // check, and they are filled in only near the end of Build.
    page->SetActive(false);
    auto* self = page->AddComponent<RatePopUp_Torvane>();
    SceneObject* card = Panel(pop, "Card", {0, 10}, {1040, 680}, Theme::kCream, Theme::kCreamDark, 48)->Object();
    Panel(card, "Ribbon", {0, 290}, {720, 124}, Theme::kOrange, Theme::kOrangeDark, 56, true, true);
    Label(card, "Title", TextKey{"Rate Us"}, {0, 294}, 66, Color::White(), Theme::kBrownDark, 6);
    Emoji(card, "Chef", "🍔", {-430, 290}, 130);
    const ServerDataHandler* s = ServerDataHandler::Instance();
    // The configuration's own message is shown as the server wrote it; our default follows the language.
    const bool configured = s && s->BaseData.RatePopUp && !s->BaseData.RatePopUp->message.empty();
    self->mMessage = configured ? Label(card, "Message", s->BaseData.RatePopUp->message, {0, 150}, 52, Theme::kBrown, Theme::kCream, 0)
                                : Label(card, "Message", TextKey{"How do you like the game?"}, {0, 150}, 52, Theme::kBrown, Theme::kCream, 0);
    self->mMessage->mSize = {900, 130};
    self->mMessage->mWrap = true;
    SceneObject* row = Node(card, "Stars", {0, -10});
    for (int i = 0; i < 5; ++i) {
        const std::string name = std::to_string(i);
        // The middle star, index 2, sits at x = 0 and the others are 180 apart, so the row runs
        // from -360 to 360.
        SceneObject* star = Circle(row, name.c_str(), {(i - 2) * 180.0f, 0}, 160, {255, 236, 200, 255},
                                   Theme::kCreamDark, true, false)
                                ->Object();
        Image* filled = Emoji(star, "Filled", "⭐", {0, 4}, 124);
        Image* empty = Emoji(star, "Empty", "⭐", {0, 4}, 124);
        empty->mColor = {120, 96, 80, 110};
        // The filled picture sits above the outline so it covers it when shown.
        PageBuilder::ShiftOrder(filled->Object(), 2);
        auto* button = star->AddComponent<Button>();
        button->mOnClick.Subscribe([self, star] { self->OnClickRate(star); });
        // Stars and mFilled are filled in the same pass, so one index means the same star in both;
        // OnClickRate relies on that.
        self->Stars.push_back(star);
        self->mFilled.push_back(filled->Object());
    }
    SceneObject* buttons = Node(card, "Buttons", {0, -220});
    // This button and the thank-you button share one position. OnClickRate switches one on and the
    // other off, so they do not overlap on screen.
    self->RateButton = ButtonBox(buttons, "Rate", TextKey{"Rate"}, {0, 0}, {380, 126}, Theme::kGreen, Theme::kGreenDark,
                                 [self] { self->RateButtonClicked(self->Object()); })
                           ->Object();
    self->ThankYouButton = ButtonBox(buttons, "ThankYou", TextKey{"Thank You"}, {0, 0}, {380, 126}, Theme::kBlue,
                                     Theme::kBlueDark, [self] { self->ThankYouButtonClicked(self->Object()); })
                               ->Object();
    self->LaterButton = ButtonBox(buttons, "Later", TextKey{"Later"}, {-220, 0}, {380, 126}, Theme::kRed, Theme::kRedDark,
                                  [self] { self->CloseButton(self->Object()); })
                            ->Object();
    ServiceCanvas::Raise(page);
    return page;
}

// Puts the page back to its unanswered state each time it is shown, because the same page object
// is reused and would otherwise keep the stars of the previous visit.
void RatePopUp_Torvane::OnShown() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    const bool later = s && s->BaseData.RatePopUp && s->BaseData.RatePopUp->isNotNowButton;
    LaterButton->SetActive(later);
    // Side by side with "later", centred without it.
    for (SceneObject* b : {RateButton, ThankYouButton}) b->SetLocalPosition({later ? 220.0f : 0.0f, 0});
    for (SceneObject* f : mFilled) f->SetActive(false);
    selectedStars = 0;
    // Until a star is chosen there is nothing to send.
    RateButton->SetActive(false);
    ThankYouButton->SetActive(false);
    // The flag pairs each registration with one removal in OnHidden. The handler holds a Ref and
    // checks it before use, so a back press after the component is gone does nothing.
    if (!mBackRegistered) {
        Ref<RatePopUp_Torvane> self(this);
        BackButtonHandler::FRegister([self] {
            if (auto* p = self.Get()) p->CloseButton(p->Object());
        }, this);
        mBackRegistered = true;
    }
    if (auto* anim = Object()->GetComponent<PopUpAnimation>()) anim->ShowAnimation();
}

void RatePopUp_Torvane::OnHidden() {
    if (mBackRegistered) {
        BackButtonHandler::FUnregister(this);
        mBackRegistered = false;
    }
}

// Turns the tapped star's index into a rating and picks the button for it. Index 2 gives 3 stars
// and shows the thank-you button; index 3 gives 4 and shows the rate button. A later tap may
// change the choice either way. An object not found in Stars counts as the first star.
void RatePopUp_Torvane::OnClickRate(SceneObject* star) {
    AudioManager::PlayButtonClick();
    int number = 0;
    for (size_t i = 0; i < Stars.size(); ++i)
        if (Stars[i] == star) number = static_cast<int>(i);
    selectedStars = number + 1;
    ThankYouButton->SetActive(selectedStars < 4);
    RateButton->SetActive(selectedStars >= 4);
    // Fills the stars up to the chosen one: with a rating of 3, indices 0, 1 and 2 are lit and 3
    // and 4 go dark.
    for (size_t i = 0; i < mFilled.size(); ++i) mFilled[i]->SetActive(static_cast<int>(i) < selectedStars);
}

// The closing animation is used just for this component's own page; another object, or a page
// without the animation, is switched off directly. Null is ignored.
void RatePopUp_Torvane::Hide(SceneObject* obj) {
    if (!obj) return;
    if (auto* anim = obj->GetComponent<PopUpAnimation>(); anim && obj == Object()) anim->CloseAnimation();
    else obj->SetActive(false);
}

void RatePopUp_Torvane::RateButtonClicked(SceneObject* obj) {
    AudioManager::PlayButtonClick();
    Hide(obj);
    // Saved before the plugin manager is looked up, so the answer is remembered even when there is
    // none to open the rating.
    SetRated();
    PluginManager* p = PluginManager::Instance();
    if (!p) return;
    p->SetReachedPage("New_RatePop_Rate_Button_Clicked");
    p->RateUS();
}

void RatePopUp_Torvane::ThankYouButtonClicked(SceneObject* obj) {
    AudioManager::PlayButtonClick();
    Hide(obj);
    SetRated();
    PluginManager::ShowToast(Tr("Thank You for Your Feedback"));
    if (PluginManager* p = PluginManager::Instance()) p->SetReachedPage("New_RatePop_Thankyou_Button_Clicked");
}

// Serves both the "later" button and the back button, so both report the same page name. It does
// not call SetRated, which leaves ShowRatePopUp free to offer the page again.
void RatePopUp_Torvane::CloseButton(SceneObject* obj) {
    AudioManager::PlayButtonClick();
    Hide(obj);
    if (PluginManager* p = PluginManager::Instance()) p->SetReachedPage("New_RatePop_later_Button_Clicked");
}
