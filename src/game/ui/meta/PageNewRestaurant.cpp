/*
 * Lays out the popup for an opened restaurant and hands out its gifts when the page is filled.
 * Build creates the card and keeps pointers to the parts that vary with the restaurant. FPageData
 * takes the restaurant from Modules::mRestaurantUnlocked, so a caller sets that before showing the
 * page; it then grants the gifts and writes their amounts into those parts. FButtons only leaves
 * for the map, so closing has no say in what was granted.
 */
#include "game/ui/meta/PageNewRestaurant.h"

#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/data/meta/NewRestaurantReward.h"
#include "game/presentation/Observers.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/level/PowerUpArt.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"
#include "game/ui/meta/RestaurantLook.h"

using namespace PageBuilder;
using namespace MetaKit;

SceneObject* PageNewRestaurant::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "NewRestaurant", "NEW RESTAURANT!", {1200, 860}, Theme::kGreen, Theme::kGreenDark);
    auto* self = f.page->AddComponent<PageNewRestaurant>();
    Circle(f.card, "Shine", {0, 160}, 420, {255, 240, 170, 200}, {255, 200, 90, 30}, false, false);
    self->mBanner = Circle(f.card, "Badge", {0, 160}, 280, Theme::kOrange, Theme::kOrangeDark, true, true);
    self->mIconRestaurant = Emoji(self->mBanner->Object(), "Emblem", "🍖", {0, 4}, 200);
    self->mName = Label(f.card, "Name", "", {0, -20}, 64, Theme::kOrangeDark, Theme::kCream, 0);
    Label(f.card, "Gifts", TextKey{"Your opening gifts:"}, {0, -100}, 42, Theme::kBrown, Theme::kCream, 0);
    // The amounts here and on the two gifts below are only first texts: FPageData overwrites them
    // with the figures of the reward it granted.
    self->mRewardEnergy = Chip(f.card, "Energy", {-340, -190}, 300, "⚡", "30 min", 44);
    Image* power = Panel(f.card, "PowerUp", {0, -190}, {260, 84}, Theme::kBrown, Theme::kBrownDark, 42, false);
    self->mIconPowerUp = Emoji(power->Object(), "Icon", "🧁", {-80, 0}, 80);
    self->mRewardPowerUp = Label(power->Object(), "Amount", "x3", {40, 3}, 48, Theme::kYellow, Theme::kBrownDark, 5);
    self->mRewardDiamonds = Chip(f.card, "Diamonds", {340, -190}, 260, "💎", "x10", 44);
    ButtonBox(f.card, "Awesome", TextKey{"AWESOME!"}, {0, -330}, {420, 130}, Theme::kGreen, Theme::kGreenDark,
              [self] { self->FButtons(int(ButtonsNewRestaurant::Awesome)); }, 60);
    return Finish(f);
}

// Granting is part of filling the page, so each call goes through FGrant; don't call this merely
// to refresh the texts.
void PageNewRestaurant::FPageData() {
    MenuPageActions::SlideHudOut();
    MenuPageActions::ClearGate();
    const Restaurant r = Modules::mRestaurantUnlocked;
    // The grant runs before the cake button is updated, because that button depends on what the
    // gifts unlock. The returned reward also supplies the glyph and amounts shown below.
    const NewRestaurantReward::Reward& e = NewRestaurantReward::FGrant(r);
    // The barbecue's gifts unlock the cupcake: the map's cake button opens now, not on the next visit.
    if (UIManagerMenu* ui = UIManagerMenu::Instance()) ui->FCupCakeButton();
    mRestaurantIndex = static_cast<int>(r);
    const RestaurantLook& look = LookOf(r);
    if (mIconRestaurant) mIconRestaurant->mSprite = Sprite::Emoji(look.mGlyph);
    if (mBanner) mBanner->mSprite = Sprite::Shape(Shapes::Circle(look.mTop, look.mBottom, Trim::None, true));
    UITextObserver::Attach(mName, look.mNameKey);
    if (mIconPowerUp) mIconPowerUp->mSprite = Sprite::Emoji(PowerUpArt::Glyph(e.mPowerUp));
    // Energy is counted in minutes, so 30 reads "30 min"; the other two are quantities, so 3 reads
    // "x3".
    if (mRewardEnergy) mRewardEnergy->mText = std::to_string(e.mRewardEnergy) + " min";
    if (mRewardPowerUp) mRewardPowerUp->mText = "x" + std::to_string(e.mRewardPowerUp);
    if (mRewardDiamonds) mRewardDiamonds->mText = "x" + std::to_string(e.mRewardDiamonds);
}

void PageNewRestaurant::FButtons(int button) {
    MenuPageActions::Click();
    if (button == int(ButtonsNewRestaurant::Awesome)) MenuPageActions::CloseToMap(PagesMenu::NewRestaurant, Object());
}
