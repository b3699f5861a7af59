/*
 * Offers the player a paid way to go on when a level is about to be lost: more customers, more
 * time, or a second chance after breaking a food rule. PageOffer holds the shared steps of paying
 * diamonds, closing and declining, and PageAddMore and PageSecondChance add their own card,
 * refresh and buttons. Build leaves each page hidden, FPageData refreshes prices and icons, and
 * FButtons either takes payment and tells GameManager to go on or declines and lets the level
 * fail. Payment comes first, so a refusal changes nothing and leaves the offer open.
 */
#include "game/ui/level/PageOffer.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/level/GameManager.h"
#include "game/level/LevelCounters.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/level/PopupArt.h"
#include "game/ui/level/PowerUpArt.h"
#include "game/ui/widgets/PageBuilder.h"
#include "game/ui/widgets/ToastController.h"

using namespace PageBuilder;

namespace {

constexpr int kOfferOrder = 450;  // over the HUD and the room, under the pause page

// A power-up with no entry in the saved list counts as locked, and the size check keeps the lookup
// from reading past its end. Only the value 1 means unlocked.
bool Unlocked(PowerUp p) {
    const auto& unlocked = Modules::Save().mPowerUpsUnlocked;
    return size_t(p) < unlocked.size() && unlocked[size_t(p)] == 1;
}

std::string Text_(const char* key) { return LanguageHandler::GetCurrentLanguageText(key); }

}  // namespace

// ---------------------------------------------------------------- shared

bool PageOffer::FPayDiamonds(int diamonds) {
    // A balance equal to the price is enough: 10 diamonds against a price of 10 goes through and
    // leaves 0. With less, nothing is deducted and false tells the caller to stop before granting
    // anything.
    if (Modules::FTotalDiamonds() < diamonds) {
        if (auto* t = ToastController::Instance()) t->FShowToast(Text_("Not Enough Diamonds"));
        return false;
    }
    Modules::FTotalDiamonds(Modules::FTotalDiamonds() - diamonds);
    return true;
}

// The page to close is taken from mPage, so each Build has to set it; it is also what tells the
// two kinds of PageAddMore apart for the manager.
void PageOffer::FClose() {
    if (mManager) mManager->FClosePage(mPage, 0.0f);
}

// The offer closes before the fail is requested. The delay goes on to FShowFail, and callers that
// also send the customers out pass 3.5, against 1.0 where nobody is left to leave.
void PageOffer::FDecline(float delay, bool sendAway) {
    FClose();
    if (GameManager* gm = GameManager::Instance()) {
        gm->FShowFail(delay);
        if (sendAway) gm->FCallAllCustomerOut();
    }
}

// ---------------------------------------------------------------- more customers / more time

bool PageAddMore::FPay(PowerUp powerUp) {
    // Owned stock is spent before diamonds, one unit for each purchase. A locked power-up takes
    // the diamond path even if some of it is held, and FPageData must use the same test or the
    // button would show something other than what is charged.
    if (Unlocked(powerUp) && Modules::FGetPowerUp(powerUp) > 0) {
        Modules::FDeductPowerUp(powerUp, 1);
        return true;
    }
    return FPayDiamonds(Modules::mCostAddMore);
}

SceneObject* PageAddMore::Build(SceneObject* canvas, UIManagerMain* manager, PowerUp powerUp) {
    // One builder serves both offers, and any power-up other than MoreCustomers becomes the time
    // offer. FButtons makes the same split when it grants the reward.
    const bool customers = powerUp == PowerUp::MoreCustomers;
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, customers ? "MoreCustomers" : "MoreTime", true, &pop);
    auto* self = page->AddComponent<PageAddMore>();
    self->mManager = manager;
    self->mPowerUp = powerUp;
    self->mPage = customers ? PagesMain::MoreCustomers : PagesMain::MoreTime;

    SceneObject* card = PopupArt::Card(pop, TextKey{customers ? "MORE CUSTOMERS?" : "MORE TIME?"}, {0, 0}, {860, 660},
                                       Theme::kOrange, Theme::kOrangeDark);
    Label(card, "Message", TextKey{customers ? "You ran out of customers!" : "You ran out of time!"}, {0, 170}, 48,
          Theme::kBrown, Theme::kCream, 0);
    Image* halo = Circle(card, "Halo", {-150, 10}, 230, {255, 236, 190, 255}, {255, 210, 140, 255}, true);
    Emoji(halo->Object(), "Icon", PowerUpArt::Glyph(powerUp), {0, 4}, 160);
    Label(card, "Amount", customers ? "+3" : "+30s", {150, 40}, 120, Theme::kYellow, Theme::kBrownDark, 8);
    Label(card, "What", TextKey{customers ? "customers" : "seconds"}, {150, -50}, 46, Theme::kBrown, Theme::kCream, 0);

    Button* add = ButtonBox(card, "Add", "", {0, -215}, {540, 150}, Theme::kGreen, Theme::kGreenDark,
                            [self] { self->FButtons(int(Buttons::Add)); });
    // The caption keeps to the space left of the tag, shrinking further than most for the long
    // single words some languages use ("HINZUFÜGEN").
    Text* addCaption = Label(add->Object(), "Caption", TextKey{"ADD"}, {-128, 4}, 64, Color::White(), Theme::kInk, 5);
    addCaption->mSize = {232, 120};
    addCaption->mBestFit = true;
    addCaption->mMinFontSize = 32;
    SceneObject* tag = nullptr;
    // The price tag and the stock panel are both centred at {135, 0} on the button. Both are built
    // here, and FPageData then leaves exactly one of them active.
    self->mTextCost = PopupArt::DiamondTag(add->Object(), "Cost", {135, 0}, Modules::mCostAddMore, &tag);
    self->mPanelCost = tag;
    Image* stock = Panel(add->Object(), "Stock", {135, 0}, {190, 76}, Theme::kBrown, Theme::kBrownDark, 38, false);
    Emoji(stock->Object(), "Icon", PowerUpArt::Glyph(powerUp), {-50, 0}, 56);
    self->mTextStock = Label(stock->Object(), "Count", "x0", {35, 2}, 44, Color::White(), Theme::kInk, 4);
    self->mPanelStock = stock->Object();
    PopupArt::CloseButton(card, {390, 300}, [self] { self->FButtons(int(Buttons::Close)); });

    ShiftOrder(page, kOfferOrder);
    // The page has to go through FPageData before it is seen, because until then the price and
    // stock panels overlap and the count still reads "x0".
    page->SetActive(false);
    return page;
}

void PageAddMore::FPageData() {
    // With two units of an unlocked power-up this is true, so the price stays hidden and the panel
    // reads "x2". With none left, or with the power-up locked, it is false and the price shows
    // instead.
    const bool useStock = Unlocked(mPowerUp) && Modules::FGetPowerUp(mPowerUp) > 0;
    if (SceneObject* p = mPanelCost.Get()) p->SetActive(false);
    if (Unlocked(mPowerUp) && Modules::FGetPowerUp(mPowerUp) <= 0) {
        if (SceneObject* p = mPanelCost.Get()) p->SetActive(true);
        if (mTextCost) mTextCost->mText = std::to_string(Modules::mCostAddMore);
    }
    // A locked power-up still sells for diamonds: its price shows then too.
    if (!Unlocked(mPowerUp))
        if (SceneObject* p = mPanelCost.Get()) p->SetActive(true);
    if (SceneObject* s = mPanelStock.Get()) s->SetActive(useStock);
    if (mTextStock) mTextStock->mText = "x" + std::to_string(Modules::FGetPowerUp(mPowerUp));
}

void PageAddMore::FButtons(int button) {
    AudioManager::PlayButtonClick();
    GameManager* gm = GameManager::Instance();
    if (button == int(Buttons::Add)) {
        // When FPay returns true the unit or the diamonds are already gone, so the grant below
        // must follow each success exactly once.
        if (!FPay(mPowerUp)) return;  // the offer stays open
        const bool customers = mPowerUp == PowerUp::MoreCustomers;
        if (gm) {
            if (customers) gm->FAddMoreCustomers(Modules::mNoOfMoreCustomers);
            else gm->FAddMoreTime(float(Modules::mAmountMoreTime));
        }
        FClose();
        FAddAchievement(customers ? AchievementsTypes::UseMoreCustomers : AchievementsTypes::UseMoreTime);
    } else if (button == int(Buttons::Close)) {
        // Declining more customers: everyone has left already.
        if (mPowerUp == PowerUp::MoreCustomers) FDecline(1.0f, false);
        else FDecline(3.5f, true);
    }
}

// ---------------------------------------------------------------- second chance

std::string PageSecondChance::FTitle(Condition condition) {
    // The condition names the rule that was broken, so NoBurning gives the burned-food title.
    // Conditions other than these two give an empty title.
    if (condition == Condition::NoBurning) return "Ooops! You\nburned food!";
    if (condition == Condition::NoThrow) return "Ooops! You\nthrown food!";
    return "";
}

SceneObject* PageSecondChance::Build(SceneObject* canvas, UIManagerMain* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "SecondChance", true, &pop);
    auto* self = page->AddComponent<PageSecondChance>();
    self->mManager = manager;
    self->mPage = PagesMain::SecondChance;

    SceneObject* card = PopupArt::Card(pop, TextKey{"SECOND CHANCE"}, {0, 0}, {860, 660}, Theme::kPurple,
                                       Theme::kPurpleDark);
    self->mTitleSecondChance = Label(card, "Title", "", {130, 90}, 58, Theme::kRed, Theme::kCream, 0);
    self->mTitleSecondChance->mWrap = true;
    self->mTitleSecondChance->mSize = {440, 190};
    Image* halo = Circle(card, "Halo", {-225, 90}, 210, {255, 236, 190, 255}, {255, 210, 140, 255}, true);
    // Both icons are built on the same spot of the halo, and FPageData picks between them by the
    // broken rule.
    self->mIconBurned = Emoji(halo->Object(), "Burned", "🔥", {0, 4}, 160)->Object();
    self->mIconThrown = Emoji(halo->Object(), "Thrown", "🗑️", {0, 4}, 160)->Object();
    Label(card, "Message", TextKey{"Keep playing?"}, {0, -80}, 48, Theme::kBrown, Theme::kCream, 0);

    Button* ok = ButtonBox(card, "Ok", "", {0, -215}, {580, 150}, Theme::kGreen, Theme::kGreenDark,
                           [self] { self->FButtons(int(Buttons::Ok)); });
    Text* caption = Label(ok->Object(), "Caption", TextKey{"CONTINUE"}, {-125, 4}, 54, Color::White(), Theme::kInk, 5);
    caption->mSize = {290, 80};
    caption->mBestFit = true;
    self->mTextCostSecondChance = PopupArt::DiamondTag(ok->Object(), "Cost", {150, 0}, Modules::mCostSecondChance);
    PopupArt::CloseButton(card, {390, 300}, [self] { self->FButtons(int(Buttons::Close)); });

    ShiftOrder(page, kOfferOrder);
    page->SetActive(false);
    return page;
}

void PageSecondChance::FPageData() {
    // The broken rule is read from Modules each time the page is refreshed, so it must be set
    // before the page is shown.
    const Condition c = Modules::mConditionSecondChance;
    if (mTitleSecondChance) mTitleSecondChance->mText = FTitle(c);
    if (SceneObject* o = mIconBurned.Get()) o->SetActive(c == Condition::NoBurning);
    // The exact opposite of the test above, so one icon is active and never both; any condition
    // other than NoBurning shows the bin.
    if (SceneObject* o = mIconThrown.Get()) o->SetActive(c != Condition::NoBurning);
    if (mTextCostSecondChance) mTextCostSecondChance->mText = std::to_string(Modules::mCostSecondChance);
}

void PageSecondChance::FButtons(int button) {
    AudioManager::PlayButtonClick();
    if (button == int(Buttons::Ok)) {
        // A refused payment leaves the page open, so the player can still decline. After a
        // successful one the page closes before the game is told to go on, while PageAddMore
        // grants first and closes afterwards.
        if (!FPayDiamonds(Modules::mCostSecondChance)) return;
        FClose();
        if (GameManager* gm = GameManager::Instance()) gm->FAddSecondChance();
    } else if (button == int(Buttons::Close)) {
        // Declining here also sends the customers out, with the same 3.5 delay as the time offer.
        FDecline(3.5f, true);
    }
}
