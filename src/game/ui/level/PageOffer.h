// The three offers that stand between a level short of its goal (or a broken rule) and the fail
// page. More customers and more time are paid with the power-up from stock when there is one, else
// with diamonds; the second chance always with diamonds. Not enough diamonds keeps the offer open
// with a toast; declining it fails the level.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "game/data/Enums.h"
#include "game/ui/framework/Page.h"
#include "game/ui/framework/Pages.h"

class Text;
class UIManagerMain;

class PageOffer : public Page {
public:
    UIManagerMain* mManager = nullptr;
    PagesMain mPage = PagesMain::MoreCustomers;

    // Takes `diamonds` when the player has them; otherwise shows "Not Enough Diamonds" and takes
    // nothing. True when paid.
    static bool FPayDiamonds(int diamonds);

protected:
    void FClose();
    // The fail page after `delay`; with everyone sent away first when `sendAway`.
    void FDecline(float delay, bool sendAway);
};

// MoreCustomers (3 more customers) and MoreTime (30 more seconds): the same page with its power-up.
class PageAddMore : public PageOffer {
public:
    enum class Buttons : int { Add = 0, Close = 2 };

    static SceneObject* Build(SceneObject* canvas, UIManagerMain* manager, PowerUp powerUp);
    // The stock first, then diamonds (the power-up must be unlocked for its stock to count).
    static bool FPay(PowerUp powerUp);

    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Close)); }

    PowerUp mPowerUp = PowerUp::MoreCustomers;
    Ref<SceneObject> mPanelCost;  // the diamond price, shown when there is no stock to use
    Text* mTextCost = nullptr;
    Ref<SceneObject> mPanelStock;  // the stock badge, shown otherwise
    Text* mTextStock = nullptr;
};

class PageSecondChance : public PageOffer {
public:
    enum class Buttons : int { Ok = 0, Close = 2 };

    static SceneObject* Build(SceneObject* canvas, UIManagerMain* manager);
    // The title for the broken condition (shown as written: it is not a localization key).
    static std::string FTitle(Condition condition);

    void FPageData() override;
    void FButtons(int button) override;

    Text* mTitleSecondChance = nullptr;
    Text* mTextCostSecondChance = nullptr;
    Ref<SceneObject> mIconBurned, mIconThrown;
};
