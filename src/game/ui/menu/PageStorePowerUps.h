// The booster shop of the menu (boosters for diamonds, three at a time) and the BoosterInfo page that
// explains one of them.
#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"
#include "game/ui/framework/Page.h"

class Text;
class Image;
class UIManagerMenu;

// One offer of the shop.
class ItemStorePowersData : public Component {
public:
    PowerUp mPowerUp = PowerUp::NoOverCook;
    Text *mTextCost = nullptr, *mTextRewardCount = nullptr;
    int mCost = 0;
    std::string mTitle, mDescription;
    SceneObject* mShineButton = nullptr;

    void OnShown() override;
    void ButtonBuyClick();
    void ButtonInfoClick();
};

class PageStorePowerUps : public Page {
public:
    enum class Buttons : int { Close = 0 };
    static SceneObject* Build(SceneObject* canvas, UIManagerMenu* manager);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Close)); }
    UIManagerMenu* mManager = nullptr;
    std::vector<SceneObject*> mAniUIStorePowerUps;
};

class PageBoosterInfo : public Page {
public:
    enum class Buttons : int { Close = 0 };
    static SceneObject* Build(SceneObject* canvas, UIManagerMenu* manager);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Close)); }
    UIManagerMenu* mManager = nullptr;
    Text *mTextTitleInfo = nullptr, *mTextDescriptionInfo = nullptr;
    Image* mIcon = nullptr;
};
