// Kitchen upgrades: the Upgrade page with one card per item of a restaurant, the Purchase page that
// confirms one upgrade, and the UpgradeItemUnlock page that tells when a packed item opens.
#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"
#include "game/ui/framework/Page.h"
#include "game/ui/menu/UpgradeDishEntry.h"

class Button;
class Image;
class Text;
class UIManagerMenu;

// One item card.
class ItemDishData : public Component {
public:
    std::string mName;
    TableDishes mTableDish{};
    UpgradeType mUpgradeType = UpgradeType::FoodItem;
    int mUnlockLevel = 1;
    Image* mFrame = nullptr;  // the card, coloured by level (its look per level)
    Image* mIcon = nullptr;
    Text *mTextCost = nullptr, *mTextLevel = nullptr;
    SceneObject *mPanelPurchase = nullptr, *mPanelMaxLevel = nullptr, *mBoxPacked = nullptr;
    int mId = 0, mCost = 0, mLevel = 1;
    bool mPacked = false;

    void FCallStart();
    void ButtonBuyClick();
    void ButtonLockClick();
};

class PageUpgrade : public Page {
public:
    enum class Buttons : int { Close = 2 };
    // cards[r]: the upgrade items of restaurant r.
    static SceneObject* Build(SceneObject* canvas, UIManagerMenu* manager,
                              const std::vector<std::vector<UpgradeDishEntry>>& cards);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Close)); }
    // 0.5 s after a purchase: the cards again, with the upgrade sound.
    void FShowUpgradedData();

    UIManagerMenu* mManager = nullptr;
    std::vector<SceneObject*> mUpgrade;                  // one panel per restaurant
    std::vector<std::vector<ItemDishData*>> mItemDishData;
    Text* mTextRestaurant = nullptr;
    Text *mTextCoins = nullptr, *mTextDiamonds = nullptr;  // the balances, shown while buying

private:
    Sequence FRefreshLater();
};

class PagePurchase : public Page {
public:
    enum class Buttons : int { Buy = 0, Close = 1 };
    static SceneObject* Build(SceneObject* canvas, UIManagerMenu* manager);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Close)); }

    UIManagerMenu* mManager = nullptr;
    Image *mFrame = nullptr, *mIcon = nullptr;
    Text* mTextCoins = nullptr;  // the balance the price is paid from
    Text *mTextName = nullptr, *mTextCost = nullptr, *mTextPayCurrent = nullptr, *mTextPayUpgrade = nullptr,
         *mTextPayCurrentMax = nullptr, *mTextLevelCurrent = nullptr, *mTextLevelUpgrade = nullptr, *mTextLevelMax = nullptr;
    SceneObject *mPanelPrice = nullptr, *mPanelLevel = nullptr, *mPanelUpgradePrice = nullptr,
                *mPanelUpgradePriceMax = nullptr, *mPanelUpgradeLevel = nullptr, *mPanelUpgradeLevelMax = nullptr,
                *mPanelPurchase = nullptr, *mPanelMaxLevel = nullptr;
};

class PageUpgradeItemUnlock : public Page {
public:
    enum class Buttons : int { Ok = 0 };
    static SceneObject* Build(SceneObject* canvas, UIManagerMenu* manager);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Ok)); }
    UIManagerMenu* mManager = nullptr;
    Text* mTextUpgradeItemUnlock = nullptr;
};
