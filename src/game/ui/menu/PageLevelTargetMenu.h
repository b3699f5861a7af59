// The pre-level target page: the level and sub-level to play, its target and conditions, the stars
// already earned, what each sub-level rewards, the power-ups the level gives for free and the ones the
// player picks from stock, the way to the kitchen upgrades, and Play, which spends one energy point and
// loads the level.
#pragma once

#include <array>
#include <vector>

#include "engine/Math.h"
#include "game/data/Enums.h"
#include "game/ui/framework/Page.h"

class Button;
class Image;
class Text;
class UIManagerMenu;

// One power-up the player can pick on the target page.
class ItemPowerData : public Component {
public:
    PowerUp mPowerUp = PowerUp::NoOverCook;
    Image* mIconPowerUp = nullptr;
    SceneObject *mIconLock = nullptr, *mIconTick = nullptr, *mPowersCount = nullptr, *mButtonPlus = nullptr,
                *mPanelRecommended = nullptr;
    Text* mTextCount = nullptr;
    int mId = 0;
    bool mIsSelected = false;
    Color mColorAlpha{255, 255, 255, 100};
    Vec2 mPosIcon;

    void FCallStart();
    void FButtonPowerClick();
    void FButtonPowerAddClick();
    void FShowRecommended();
    bool FIsUnlocked() const;
};

class PageLevelTargetMenu : public Page {
public:
    enum class Buttons : int { Play = 0, Upgrade = 1, NoThrow = 2, NoBurn = 3, NoAngry = 4, Close = 5 };

    static SceneObject* Build(SceneObject* canvas, UIManagerMenu* manager);

    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Close)); }

    UIManagerMenu* mManager = nullptr;
    Text *mTextLevelNo = nullptr, *mTextTarget = nullptr, *mTextTargetKind = nullptr;
    std::array<SceneObject*, 3> mIconTarget{};
    std::array<SceneObject*, 3> mConditions{};  // the condition rows (icon and words), by Condition
    SceneObject* mConditionsNone = nullptr;
    std::vector<SceneObject*> mStarsFill;
    int mStarsFilled = 0;
    Image* mBarSubLevel = nullptr;
    struct RewardIcons { SceneObject *mTicket = nullptr, *mDiamond = nullptr; };
    std::array<RewardIcons, 3> mRewardTypeData{};
    SceneObject* mPanelDefaultPower = nullptr;
    std::vector<SceneObject*> mDefaultPowerData;  // slot panels; child "Icon" is an Image
    SceneObject* mPanelPowerFree = nullptr;
    std::vector<SceneObject*> mFreePowerData;
    Text *mTextTimerFreePower = nullptr, *mTextFreePowerCount = nullptr;
    std::vector<ItemPowerData*> mItemPowerData;
    Button* mButtonUpgrade = nullptr;
    Text* mTextUpgrade = nullptr;
    bool mShowingUpgradeIntro = false;
    int mHintOrder = 0;    // the ring's own drawing order and size, given back when the hint ends
    Vec2 mHintSize{};

private:
    Sequence FStars(int count);
};
