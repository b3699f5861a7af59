/*
 * Sells boosters for diamonds and explains them on a second page. Build turns each row of the
 * offer table into a card whose ItemStorePowersData component keeps the offer, fills in its price
 * when shown, and handles buying. The info button copies title, description and power-up into
 * Modules and opens the BoosterInfo page, whose FPageData reads them from there, so the copying
 * must come first. The shop switches off the level map's input while it is open and gives it back
 * on closing.
 */
#include "game/ui/menu/PageStorePowerUps.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Observers.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/level/PowerUpArt.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/widgets/PageBuilder.h"
#include "game/ui/widgets/ToastController.h"

using namespace PageBuilder;
using MenuWidgets::CloseButton;

namespace {
std::string L(const std::string& key) { return LanguageHandler::GetCurrentLanguageText(key); }

// One row of the table. The title serves as a text key on the card and, through Modules, on the
// info page, so changing it means changing the translations as well.
struct Offer {
    PowerUp mPowerUp;
    int mCost;
    const char* mTitle;
    const char* mDescription;
};
// The shop's offers: the five boosters a level can start with.
const Offer kOffers[] = {
    {PowerUp::NoOverCook, 10, "No Over Cook", "Cooked food waits on the heat without burning."},
    {PowerUp::DoublePay, 15, "Double Pay", "Every order pays twice the coins."},
    {PowerUp::InstantCook, 12, "Instant Cook", "Food is cooked the moment it goes on the heat."},
    {PowerUp::HelpingHand, 15, "Helping Hand", "A finished plate serves itself."},
    {PowerUp::ComboExtender, 10, "Combo Extender", "Combos last longer between orders."},
};
}  // namespace

// Price and portion size are written at each showing, not in Build, which leaves both labels
// empty. The shine is drawn by chance again each time.
void ItemStorePowersData::OnShown() {
    if (mTextCost) mTextCost->mText = std::to_string(mCost);
    if (mTextRewardCount) mTextRewardCount->mText = "x" + std::to_string(Modules::mStorePowerItemCount);
    if (mShineButton) mShineButton->SetActive(Random::Range(0, 2) == 1);
}

// Having exactly the price is enough: 10 diamonds buy an offer at 10 and leave 0. With fewer, a
// toast appears and neither diamonds nor stock change.
void ItemStorePowersData::ButtonBuyClick() {
    if (Modules::FTotalDiamonds() < mCost) {
        if (auto* t = ToastController::Instance()) t->FShowToast(L("Not Enough Diamonds"));
        return;
    }
    Modules::FTotalDiamonds(Modules::FTotalDiamonds() - mCost);
    Modules::FAddPowerUp(mPowerUp, Modules::mStorePowerItemCount);
}

// The info page takes no arguments. It reads these three Modules fields when it opens, so they
// have to be set before FShowPage.
void ItemStorePowersData::ButtonInfoClick() {
    Modules::mBoosterInfoTitle = mTitle;
    Modules::mBoosterInfoDescription = mDescription;
    Modules::mInfoPowerUp = mPowerUp;
    if (auto* m = UIManagerMenu::Instance()) m->FShowPage(PagesMenu::BoosterInfo);
    AudioManager::PlayButtonClick();
}

SceneObject* PageStorePowerUps::Build(SceneObject* canvas, UIManagerMenu* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "StorePowerUps", true, &pop);
    auto* self = page->AddComponent<PageStorePowerUps>();
    self->mManager = manager;
    Panel(pop, "Card", {0, -10}, {1500, 680}, Theme::kCream, Theme::kCreamDark, 64);
    Image* ribbon = Panel(pop, "Ribbon", {0, 340}, {760, 140}, Theme::kPurple, Theme::kPurpleDark, 66, true, true);
    Label(ribbon->Object(), "Title", TextKey{"BOOSTER SHOP"}, {0, 6}, 66, Color::White(), Theme::kBrownDark, 7);
    CloseButton(pop, {700, 340}, {110, 110}, [self] { self->FButtons(int(Buttons::Close)); });
    // The offers follow each other in the language's direction.
    SceneObject* offers = Node(pop, "Offers");
    offers->SetMirrorsChildren(true);
    // Cards are 250 wide and 280 apart, which leaves gaps of 30. The five centres run from x =
    // -560 to 560, so the row is centred; a sixth offer would need a new start value.
    for (size_t i = 0; i < std::size(kOffers); ++i) {
        const Offer& o = kOffers[i];
        SceneObject* card = Panel(offers, "Offer", {-560.0f + 280.0f * float(i), -20}, {250, 520}, {255, 255, 255, 255},
                                  {244, 234, 220, 255}, 40, true)->Object();
        auto* item = card->AddComponent<ItemStorePowersData>();
        item->mPowerUp = o.mPowerUp;
        item->mCost = o.mCost;
        item->mTitle = o.mTitle;
        item->mDescription = o.mDescription;
        Image* glow = Circle(card, "Glow", {0, 140}, 170, {255, 244, 200, 255}, {255, 214, 120, 255}, true);
        Emoji(glow->Object(), "Icon", PowerUpArt::Glyph(o.mPowerUp), {0, 0}, 120);
        Text* name = Label(card, "Name", TextKey{o.mTitle}, {0, 20}, 34, Theme::kBrown, Theme::kCream, 0);
        name->mSize = {230, 50};
        name->mBestFit = true;
        item->mTextRewardCount = Label(card, "Count", "", {0, -40}, 48, Theme::kOrange, Theme::kBrownDark, 4);
        ButtonBox(card, "Info", "", {80, 210}, {64, 64}, Theme::kBlue, Theme::kBlueDark, [item] { item->ButtonInfoClick(); });
        // The info button is found again by its name "Info", so the name here and in the line
        // above must stay the same.
        Label(card->Find("Info"), "I", "i", {0, 2}, 44, Color::White(), Theme::kBlueDark, 3);
        Button* buy = ButtonBox(card, "Buy", "", {0, -180}, {210, 96}, Theme::kGreen, Theme::kGreenDark,
                                [item] { item->ButtonBuyClick(); });
        Emoji(buy->Object(), "Diamond", "💎", {-50, 2}, 50);
        item->mTextCost = Label(buy->Object(), "Cost", "", {26, 2}, 48, Color::White(), Theme::kGreenDark, 4);
        item->mShineButton = Emoji(buy->Object(), "Shine", "✨", {92, 40}, 56)->Object();
        // Collected in table order, which is also the order in which FPageData lets the cards pop
        // up.
        self->mAniUIStorePowerUps.push_back(card);
    }
    ShiftOrder(page, 300);
    page->SetActive(false);
    return page;
}

// Cards grow from nothing one after another, each 0.075 s behind the last. With five cards the
// final one starts at 0.3 s and is done at 0.45 s. Old tweens are killed first, so that reopening
// quickly starts cleanly from scale 0.
void PageStorePowerUps::FPageData() {
    Modules::mInputLevelSelection = false;
    for (size_t i = 0; i < mAniUIStorePowerUps.size(); ++i) {
        SceneObject* e = mAniUIStorePowerUps[i];
        Tween::Kill(e);
        e->SetLocalScale(0.0f);
        Tween::Scale(e, 1.0f, 0.15f).Delay(0.075f * float(i)).Ease(Ease::OutBack);
    }
}

// The number is ignored because Close is the only button here. Closing also returns input to the
// level map and brings its selection back in; without a manager none of that happens.
void PageStorePowerUps::FButtons(int) {
    AudioManager::PlayButtonClick();
    if (!mManager) return;
    mManager->FClosePage(PagesMenu::StorePowerUps);
    Modules::mInputLevelSelection = true;
    mManager->FCallLevelSelectionAni(UIManagerMenu::kTweenIn);
}

// Title, description and icon are built as blanks or a stand-by star, and FPageData replaces them
// at each opening.
SceneObject* PageBoosterInfo::Build(SceneObject* canvas, UIManagerMenu* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "BoosterInfo", true, &pop);
    auto* self = page->AddComponent<PageBoosterInfo>();
    self->mManager = manager;
    Panel(pop, "Card", {0, 0}, {820, 560}, Theme::kCream, Theme::kCreamDark, 56);
    CloseButton(pop, {370, 240}, {100, 100}, [self] { self->FButtons(int(Buttons::Close)); });
    Image* glow = Circle(pop, "Glow", {0, 120}, 200, {255, 244, 200, 255}, {255, 214, 120, 255}, true);
    self->mIcon = Emoji(glow->Object(), "Icon", "⭐", {0, 0}, 140);
    self->mTextTitleInfo = Label(pop, "Title", "", {0, -40}, 60, Theme::kOrange, Theme::kBrownDark, 5);
    self->mTextDescriptionInfo = Label(pop, "Description", "", {0, -150}, 38, Theme::kBrown, Theme::kCream, 0);
    self->mTextDescriptionInfo->mSize = {740, 120};
    // Descriptions are whole sentences, so the text wraps inside its 740 by 120 box.
    self->mTextDescriptionInfo->mWrap = true;
    // Shifted by 500 against the shop's 300, so this page is drawn over the shop it is opened
    // from.
    ShiftOrder(page, 500);
    page->SetActive(false);
    return page;
}

void PageBoosterInfo::FPageData() {
    UITextObserver::Attach(mTextTitleInfo, Modules::mBoosterInfoTitle);
    UITextObserver::Attach(mTextDescriptionInfo, Modules::mBoosterInfoDescription);
    mIcon->mSprite = Sprite::Emoji(PowerUpArt::Glyph(Modules::mInfoPowerUp));
}

// Unlike the shop, this leaves the map's input alone: the shop has switched it off and gives it
// back when it closes itself.
void PageBoosterInfo::FButtons(int) {
    AudioManager::PlayButtonClick();
    if (mManager) mManager->FClosePage(PagesMenu::BoosterInfo);
}
