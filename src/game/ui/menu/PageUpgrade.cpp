/*
 * Builds three menu pages and runs one upgrade from card tap to refreshed card. A card reads its
 * state from the save, and tapping it copies the choice into static fields of Modules before the
 * next page is shown, since that page takes its input from there. The purchase page shows the gain
 * and price, calls UpgradeRules::Buy, and on success asks a visible kitchen page to redraw after a
 * short delay. Packed cards lead to the unlock note instead. Widgets are created once in the Build
 * methods and left inactive; the FPageData methods fill them with current values.
 */
#include "game/ui/menu/PageUpgrade.h"

#include <algorithm>
#include <cctype>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/EnumNames.h"
#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Observers.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/menu/MenuArt.h"
#include "game/ui/menu/UpgradeRules.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/widgets/PageBuilder.h"
#include "game/ui/widgets/ToastController.h"

using namespace PageBuilder;
using MenuWidgets::CloseButton;

namespace {
// An empty result means there is no text for the key; ShowItemName relies on that to choose its
// fallback.
std::string L(const std::string& key) { return LanguageHandler::GetCurrentLanguageText(key); }
// Items without a translated name yet show their own.
void ShowItemName(Text* text, const std::string& item) {
    // The lambda holds its own copy of the item name, so it can run again after the caller's
    // string is gone.
    UIFillObserver::Attach(text, [item] {
        const std::string name = L(item);
        return name.empty() ? item : name;
    });
}

// "BurgerShopHotdogHeaters" -> "Hotdog Heaters"
std::string ItemName(TableDishes item) {
    // At most one leading prefix is cut, and only when something remains after it: a name that is
    // exactly "Bakery" stays "Bakery" rather than becoming empty.
    std::string n = EnumName(item);
    for (const char* prefix : {"BurgerShop", "BBQ", "Bakery", "IceCream", "Sandwich", "Seafood"})
        if (n.rfind(prefix, 0) == 0 && n.size() > std::string(prefix).size()) {
            n = n.substr(std::string(prefix).size());
            break;
        }
    std::string out;
    for (size_t i = 0; i < n.size(); ++i) {
        // A space goes in only where a capital follows a character that is not a capital, so a run
        // such as "BBQ" stays in one piece. The casts matter because std::isupper is undefined for
        // negative char values.
        if (i > 0 && std::isupper(static_cast<unsigned char>(n[i])) && !std::isupper(static_cast<unsigned char>(n[i - 1])))
            out += ' ';
        out += n[i];
    }
    return out;
}

// Works byte by byte on its own copy of the string. The unsigned char parameter keeps bytes above
// 127 from reaching std::toupper as negative values.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// Shared by the kitchen cards (radius 30) and the purchase page's larger frame (radius 40), so a
// level has the same colours on both.
Sprite LevelFrame(int level, float radius) {
    return Sprite::Shape(Shapes::Panel(MenuArt::LevelTop(level), MenuArt::LevelBottom(level), radius, Trim::None, true));
}
}  // namespace

// ---------------------------------------------------------------- card

void ItemDishData::FCallStart() {
    // Can be run again on the same card: it hides the three state panels first, then shows the one
    // that fits the save, so nothing from an earlier state stays visible. Null checks let a card
    // work without some of its widgets.
    mId = static_cast<int>(mTableDish);
    for (SceneObject* o : {mPanelPurchase, mPanelMaxLevel, mBoxPacked})
        if (o) o->SetActive(false);
    const UpgradeCard c = UpgradeRules::Card({mTableDish, mUpgradeType, mUnlockLevel}, SaveView::From(Modules::Save()));
    mPacked = c.mPacked;
    if (mIcon) mIcon->Object()->SetActive(!c.mPacked);
    // The level text sits inside the round badge, so the parent is switched to hide the badge
    // along with its number.
    if (mTextLevel) mTextLevel->Object()->Parent()->SetActive(!c.mPacked);
    // A packed card stops here, with mLevel and mCost keeping their earlier values. That does no
    // harm to the tap, because a packed card goes to ButtonLockClick, which reads neither of them.
    if (c.mPacked) {
        if (mBoxPacked) mBoxPacked->SetActive(true);
        if (mFrame) mFrame->mSprite = Sprite::Shape(Shapes::Panel({214, 200, 186, 255}, {180, 164, 150, 255}, 30));
        return;
    }
    mLevel = c.mLevel;
    if (mFrame) mFrame->mSprite = LevelFrame(mLevel, 30);
    if (mTextLevel) mTextLevel->mText = std::to_string(mLevel);
    // Below the top level the price panel is shown, at the top the MAX panel; they occupy the same
    // spot. mCost is not updated at the top, where the purchase page does not read a price.
    if (!c.mMax) {
        mCost = c.mCost;
        if (mTextCost) mTextCost->mText = std::to_string(mCost);
        if (mPanelPurchase) mPanelPurchase->SetActive(true);
    } else if (mPanelMaxLevel) {
        mPanelMaxLevel->SetActive(true);
    }
}

// Hands this card's item to the purchase page through Modules. The fields must be written before
// FShowPage, because PagePurchase::FPageData reads them and does not know which card was tapped.
// Level and cost are those from the last FCallStart, not read from the save again.
void ItemDishData::ButtonBuyClick() {
    Modules::mItemReachedMaxLevel = false;
    Modules::mItemLevel = mLevel;
    if (mLevel < Modules::mMaxUpgradeLevel) {
        // The pay after the upgrade is that of the next level: a card at level 1 stores the level
        // 2 pay here and the level 1 pay in mItemPayCurrent. At the top level this field keeps its
        // old value, and the purchase page leaves it unread.
        Modules::mItemPayUpgrade = Modules::DishPay(mTableDish, mLevel + 1);
        AudioManager::PlayButtonClick();
    } else {
        Modules::mItemReachedMaxLevel = true;
        AudioManager::PlaySfx(&AudioManager::mClipUpgradeMax);
    }
    // The purchase page passes this upper-case form to ShowItemName, so there the translation is
    // requested with the upper-case name as key, while the card uses the mixed-case one.
    Modules::mItemName = Upper(mName);
    Modules::mItemPayCurrent = Modules::DishPay(mTableDish, mLevel);
    Modules::mItemSelected = mTableDish;
    Modules::mItemUpgradeCost = mCost;
    Modules::mUpgradeType = mUpgradeType;
    if (auto* m = UIManagerMenu::Instance()) m->FShowPage(PagesMenu::Purchase);
}

void ItemDishData::ButtonLockClick() {
    std::string out;
    // Each '0' in the translated sentence is a placeholder for the unlock level, so translations
    // must keep it and use no other zero. With level 4, "Open level 0-1 to unlock" becomes "Open
    // level 4-1 to unlock". Inserted digits are not scanned again, so level 10 comes out as
    // "10-1".
    for (char ch : L("Open level 0-1 to unlock")) out += ch == '0' ? std::to_string(mUnlockLevel) : std::string(1, ch);
    Modules::mUpgradeItemCondition = out;
    if (auto* m = UIManagerMenu::Instance()) m->FShowPage(PagesMenu::UpgradeItemUnlock);
    AudioManager::PlayButtonClick();
}

// ---------------------------------------------------------------- upgrade page

SceneObject* PageUpgrade::Build(SceneObject* canvas, UIManagerMenu* manager,
                                const std::vector<std::vector<UpgradeDishEntry>>& cards) {
    SceneObject* pop = nullptr;
    // PageRoot returns the page and also sets pop, the node that the widgets below are attached
    // to; the component itself goes on the page.
    SceneObject* page = PageRoot(canvas, "Upgrade", true, &pop);
    auto* self = page->AddComponent<PageUpgrade>();
    self->mManager = manager;
    Panel(pop, "Card", {0, -20}, {1560, 900}, Theme::kCream, Theme::kCreamDark, 64);
    Image* ribbon = Panel(pop, "Ribbon", {0, 410}, {900, 140}, Theme::kBlue, Theme::kBlueDark, 66, true, true);
    Label(ribbon->Object(), "Title", TextKey{"KITCHEN UPGRADES"}, {0, 6}, 64, Color::White(), Theme::kBrownDark, 7);
    self->mTextRestaurant = Label(pop, "Restaurant", "", {0, 300}, 44, Theme::kBrown, Theme::kCream, 0);
    self->mTextRestaurant->mSize = {560, 60};
    self->mTextRestaurant->mBestFit = true;
    // The page covers the map's pills, and the player weighs every price against what they hold.
    self->mTextCoins = MenuWidgets::Balance(pop, "Coins", {-600, 300}, 250, "🪙", TextType::Coins);
    self->mTextDiamonds = MenuWidgets::Balance(pop, "Diamonds", {600, 300}, 210, "💎", TextType::Diamonds);
    CloseButton(pop, {720, 410}, {110, 110}, [self] { self->FButtons(int(Buttons::Close)); });
    // Makes one panel per restaurant, stacked at the same position. An empty list still gets its
    // panel, which keeps the panel index equal to the restaurant number that FPageData compares
    // with.
    for (size_t r = 0; r < cards.size(); ++r) {
        SceneObject* panel = Node(pop, "Kitchen", {0, 0});
        panel->SetMirrorsChildren(true);  // the first card on the reading side
        std::vector<ItemDishData*> items;
        const int columns = 7;
        for (size_t i = 0; i < cards[r].size(); ++i) {
            // Fills rows of seven from the top left. Card 9 has column 2 and row 1, which puts it
            // at x = -630 + 420 = -210 and y = 160 - 200 = -40. The steps of 210 and 200 leave
            // gaps of 20 and 16 between cards of 190 by 184.
            const int col = int(i) % columns, row = int(i) / columns;
            const Vec2 pos{-630.0f + 210.0f * float(col), 160.0f - 200.0f * float(row)};
            // No click handler is passed yet, because the handler needs the ItemDishData component
            // that is added to this button next; it is subscribed at the end of the loop body.
            Button* b = ButtonBox(panel, "Item", "", pos, {190, 184}, Theme::kCream, Theme::kCreamDark, nullptr);
            auto* item = b->Object()->AddComponent<ItemDishData>();
            b->Object()->SetMirrorsChildren(true);
            const UpgradeDishEntry& e = cards[r][i];
            item->mTableDish = e.mTableDish;
            item->mUpgradeType = e.mUpgradeType;
            item->mUnlockLevel = e.mUnlockLevel;
            item->mName = ItemName(e.mTableDish);
            item->mFrame = b->Object()->GetComponent<Image>();
            item->mIcon = Emoji(b->Object(), "Icon", MenuArt::ItemGlyph(e.mTableDish), {0, 34}, 88);
            Text* name = Label(b->Object(), "Name", "", {0, -28}, 26, Theme::kBrownDark, Theme::kCream, 0);
            ShowItemName(name, item->mName);
            name->mSize = {176, 34};
            name->mBestFit = true;
            Image* badge = Circle(b->Object(), "LevelBadge", {-70, 68}, 50, Theme::kPurple, Theme::kPurpleDark, true);
            item->mTextLevel = Label(badge->Object(), "Level", "", {0, 1}, 28, Color::White(), Theme::kPurpleDark, 2);
            // Price, Max and the packed box's level text share the strip at y = -68. They are told
            // apart only by which panel FCallStart activates.
            SceneObject* price = Panel(b->Object(), "Price", {0, -68}, {150, 44}, Theme::kGreen, Theme::kGreenDark, 22)->Object();
            Emoji(price, "Coin", "🪙", {-50, 0}, 34);
            item->mTextCost = Label(price, "Cost", "", {14, 1}, 30, Color::White(), Theme::kGreenDark, 2);
            item->mPanelPurchase = price;
            SceneObject* max = Panel(b->Object(), "Max", {0, -68}, {150, 44}, Theme::kYellow, Theme::kYellowDark, 22)->Object();
            Label(max, "Text", TextKey{"MAX"}, {0, 1}, 30, Color::White(), Theme::kYellowDark, 3);
            item->mPanelMaxLevel = max;
            SceneObject* packed = Node(b->Object(), "Packed", {0, 0});
            // The box stands where the dish's picture would, its padlock on the box's corner: both keep
            // above the name, and the level that unpacks it below.
            Emoji(packed, "Box", "📦", {0, 40}, 84);
            Emoji(packed, "Lock", "🔒", {44, 18}, 40);
            Text* unlock = Label(packed, "Level", "", {0, -68}, 26, Theme::kBrown, Theme::kCream, 0);
            unlock->mSize = {176, 40};
            unlock->mBestFit = true;
            UIFormatObserver::Attach(unlock, "LEVEL {0}", {std::to_string(e.mUnlockLevel)});
            item->mBoxPacked = packed;
            // The packed state is tested at the time of the tap, not while building, so a card
            // that FCallStart has since unpacked opens the purchase page without a new
            // subscription.
            b->mOnClick.Subscribe([item] {
                if (item->mPacked) item->ButtonLockClick();
                else item->ButtonBuyClick();
            });
            items.push_back(item);
        }
        // The two vectors must grow together: FPageData walks mUpgrade and uses the same index for
        // mItemDishData.
        self->mUpgrade.push_back(panel);
        self->mItemDishData.push_back(std::move(items));
    }
    // The purchase and unlock pages, which open on top of this one, use the larger shift of 500.
    ShiftOrder(page, 400);
    page->SetActive(false);
    return page;
}

// Shows the panel of the manager's current restaurant, or of restaurant 0 without a manager, and
// hides the others. Only the visible cards are read from the save again; hidden ones may hold old
// values until their restaurant is shown.
void PageUpgrade::FPageData() {
    const int shown = mManager ? int(mManager->mRestaurant) : 0;
    for (size_t r = 0; r < mUpgrade.size(); ++r) {
        mUpgrade[r]->SetActive(int(r) == shown);
        if (int(r) == shown)
            for (ItemDishData* c : mItemDishData[r]) c->FCallStart();
    }
    UITextObserver::Attach(mTextRestaurant, MenuArt::RestaurantName(static_cast<Restaurant>(shown)));
}

// The back button takes this same path with the Close id. Other ids only play the click.
void PageUpgrade::FButtons(int button) {
    if (button == int(Buttons::Close) && mManager) mManager->FClosePage(PagesMenu::Upgrade);
    AudioManager::PlayButtonClick();
}

void PageUpgrade::FShowUpgradedData() { StartSequence(FRefreshLater()); }

// Runs as a coroutine, so the caller continues while the half second passes. By then Buy has
// already changed the save, and FPageData picks the new level and price up from there.
Sequence PageUpgrade::FRefreshLater() {
    co_await Wait(0.5f);
    FPageData();
    AudioManager::PlaySfx(&AudioManager::mClipUpgrade);
}

// ---------------------------------------------------------------- purchase page

SceneObject* PagePurchase::Build(SceneObject* canvas, UIManagerMenu* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "Purchase", true, &pop);
    auto* self = page->AddComponent<PagePurchase>();
    self->mManager = manager;
    Panel(pop, "Card", {0, 0}, {860, 700}, Theme::kCream, Theme::kCreamDark, 60);
    CloseButton(pop, {390, 300}, {100, 100}, [self] { self->FButtons(int(Buttons::Close)); });
    // Over the card, where the dimmed page below had its balance: the price is weighed against it.
    self->mTextCoins = MenuWidgets::Balance(pop, "Coins", {0, 420}, 260, "🪙", TextType::Coins);
    self->mTextName = Label(pop, "Name", "", {0, 270}, 60, Theme::kOrange, Theme::kBrownDark, 6);
    self->mFrame = Panel(pop, "Frame", {0, 100}, {230, 230}, Theme::kCream, Theme::kCreamDark, 40, true, true);
    self->mIcon = Emoji(self->mFrame->Object(), "Icon", "🍔", {0, 0}, 160);

    // Builds one "before, arrow, after" line and returns its node. The two labels are handed back
    // through a and b, which lets the same layout serve the pay line and the level line with
    // different member fields.
    auto row = [&](SceneObject* parent, const char* name, Text** a, Text** b, const char* glyph) {
        SceneObject* r = Node(parent, name, {0, -80});
        r->SetMirrorsChildren(true);  // now, then what the upgrade makes of it, in reading order
        if (glyph) Emoji(r, "IconA", glyph, {-210, 0}, 60);
        *a = Label(r, "A", "", {-110, 0}, 56, Theme::kBrown, Theme::kCream, 0);
        ForwardArrow(r, "Arrow", {20, 0}, 64);  // a picture: the type faces have no arrow of this weight
        if (glyph) Emoji(r, "IconB", glyph, {130, 0}, 60);
        *b = Label(r, "B", "", {230, 0}, 56, Theme::kGreenDark, Theme::kCream, 0);
        return r;
    };
    self->mPanelPrice = Node(pop, "Price");
    self->mPanelUpgradePrice = row(self->mPanelPrice, "UpgradePrice", &self->mTextPayCurrent, &self->mTextPayUpgrade, "🪙");
    // The top-level variant takes the same place as the two-value line, with a single figure and
    // no arrow. FPageData must therefore show just one of the two.
    self->mPanelUpgradePriceMax = Node(self->mPanelPrice, "UpgradePriceMax", {0, -80});
    Emoji(self->mPanelUpgradePriceMax, "Coin", "🪙", {-60, 0}, 60);
    self->mTextPayCurrentMax = Label(self->mPanelUpgradePriceMax, "Pay", "", {40, 0}, 56, Theme::kBrown, Theme::kCream, 0);
    Label(self->mPanelPrice, "PerDish", TextKey{"per dish"}, {0, -140}, 34, Theme::kBrown, Theme::kCream, 0);
    self->mPanelLevel = Node(pop, "Level");
    self->mPanelUpgradeLevel = row(self->mPanelLevel, "UpgradeLevel", &self->mTextLevelCurrent, &self->mTextLevelUpgrade, "⭐");
    self->mPanelUpgradeLevelMax = Node(self->mPanelLevel, "UpgradeLevelMax", {0, -80});
    self->mTextLevelMax = Label(self->mPanelUpgradeLevelMax, "Max", "", {0, 0}, 56, Theme::kOrange, Theme::kBrownDark, 5);

    Button* buy = ButtonBox(pop, "Buy", "", {0, -250}, {360, 120}, Theme::kGreen, Theme::kGreenDark,
                            [self] { self->FButtons(int(Buttons::Buy)); });
    // The one button has two faces, a price and an OK, and both send the Buy id. FButtons decides
    // from the item's level which meaning applies.
    self->mPanelPurchase = Node(buy->Object(), "Purchase");
    Emoji(self->mPanelPurchase, "Coin", "🪙", {-80, 0}, 64);
    self->mTextCost = Label(self->mPanelPurchase, "Cost", "", {30, 2}, 56, Color::White(), Theme::kGreenDark, 4);
    self->mPanelMaxLevel = Node(buy->Object(), "MaxLevel");
    Label(self->mPanelMaxLevel, "Ok", TextKey{"OK"}, {0, 2}, 56, Color::White(), Theme::kGreenDark, 4);
    ShiftOrder(page, 500);
    page->SetActive(false);
    return page;
}

void PagePurchase::FPageData() {
    const int level = SaveView::From(Modules::Save()).ItemLevel(Modules::mItemSelected);
    // The look the item will have after the upgrade (its top look at level 3).
    mFrame->mSprite = LevelFrame(std::min(level + 1, Modules::mMaxUpgradeLevel), 40);
    mIcon->mSprite = Sprite::Emoji(MenuArt::ItemGlyph(Modules::mItemSelected));
    ShowItemName(mTextName, Modules::mItemName);
    // Everything is hidden first because the page is reused for different items. Afterwards an
    // outer panel, one of its two variants and one face of the button are switched on; a variant
    // needs its outer panel active to be seen.
    for (SceneObject* o : {mPanelPrice, mPanelLevel, mPanelUpgradePrice, mPanelUpgradePriceMax, mPanelUpgradeLevel,
                           mPanelUpgradeLevelMax, mPanelPurchase, mPanelMaxLevel})
        o->SetActive(false);
    const bool max = Modules::mItemLevel >= Modules::mMaxUpgradeLevel;
    // A current pay of 0 means the item has no price per dish to compare, so the page shows its
    // level before and after instead, for example 1 and 2.
    if (Modules::mItemPayCurrent != 0) {
        mPanelPrice->SetActive(true);
        if (max) {
            mTextPayCurrentMax->mText = std::to_string(Modules::mItemPayCurrent);
            mPanelUpgradePriceMax->SetActive(true);
            mPanelMaxLevel->SetActive(true);
        } else {
            mTextCost->mText = std::to_string(Modules::mItemUpgradeCost);
            mTextPayCurrent->mText = std::to_string(Modules::mItemPayCurrent);
            mTextPayUpgrade->mText = std::to_string(Modules::mItemPayUpgrade);
            mPanelUpgradePrice->SetActive(true);
            mPanelPurchase->SetActive(true);
        }
    } else {
        mPanelLevel->SetActive(true);
        if (max) {
            UITextObserver::Attach(mTextLevelMax, "MAX LEVEL");
            mPanelUpgradeLevelMax->SetActive(true);
            mPanelMaxLevel->SetActive(true);
        } else {
            mTextCost->mText = std::to_string(Modules::mItemUpgradeCost);
            mTextLevelCurrent->mText = std::to_string(Modules::mItemLevel);
            mTextLevelUpgrade->mText = std::to_string(Modules::mItemLevel + 1);
            mPanelUpgradeLevel->SetActive(true);
            mPanelPurchase->SetActive(true);
        }
    }
}

// Handles closing first, then the top level, then payment. The order matters: at the top level the
// button means OK, and the stored cost may be out of date, so it must not reach the coin check.
void PagePurchase::FButtons(int button) {
    if (!mManager) return;
    if (button == int(Buttons::Close)) {
        mManager->FClosePage(PagesMenu::Purchase);
        AudioManager::PlayButtonClick();
        return;
    }
    if (Modules::mItemLevel >= Modules::mMaxUpgradeLevel) {
        mManager->FClosePage(PagesMenu::Purchase);
        AudioManager::PlaySfx(&AudioManager::mClipUpgradeMax);
        return;
    }
    // With too few coins the page stays open under the toast. It also stays open if Buy itself
    // refuses, since only a successful purchase closes it.
    if (Modules::FTotalCoins() < Modules::mItemUpgradeCost) {
        if (auto* t = ToastController::Instance()) t->FShowToast("Not Enough Coins");
    } else if (UpgradeRules::Buy(Modules::mItemSelected, Modules::mUpgradeType)) {
        // A kitchen page already gone shows the new level when it next opens (its data is read then).
        if (auto* up = mManager->FPageObject(PagesMenu::Upgrade); up && up->ActiveInHierarchy())
            if (auto* p = up->GetComponent<PageUpgrade>()) p->FShowUpgradedData();
        mManager->FClosePage(PagesMenu::Purchase);
    }
    AudioManager::PlayButtonClick();
}

// ---------------------------------------------------------------- unlock note

SceneObject* PageUpgradeItemUnlock::Build(SceneObject* canvas, UIManagerMenu* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "UpgradeItemUnlock", true, &pop);
    auto* self = page->AddComponent<PageUpgradeItemUnlock>();
    self->mManager = manager;
    Panel(pop, "Card", {0, 0}, {760, 480}, Theme::kCream, Theme::kCreamDark, 56);
    Emoji(pop, "Box", "📦", {0, 110}, 150);
    self->mTextUpgradeItemUnlock = Label(pop, "Text", "", {0, -40}, 46, Theme::kBrown, Theme::kCream, 0);
    self->mTextUpgradeItemUnlock->mSize = {680, 80};
    self->mTextUpgradeItemUnlock->mBestFit = true;
    ButtonBox(pop, "Ok", TextKey{"OK"}, {0, -160}, {280, 110}, Theme::kGreen, Theme::kGreenDark,
              [self] { self->FButtons(int(Buttons::Ok)); });
    ShiftOrder(page, 500);
    page->SetActive(false);
    return page;
}

// The text was already translated and given its level by ButtonLockClick, so it is assigned
// directly and not used as a key. ButtonLockClick has to store it before showing this page.
void PageUpgradeItemUnlock::FPageData() { mTextUpgradeItemUnlock->mText = Modules::mUpgradeItemCondition; }

// The id is ignored because OK is the sole action, and the back button arrives here too.
void PageUpgradeItemUnlock::FButtons(int) {
    if (mManager) mManager->FClosePage(PagesMenu::UpgradeItemUnlock);
    AudioManager::PlayButtonClick();
}
