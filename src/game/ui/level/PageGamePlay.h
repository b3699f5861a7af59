// The level HUD: target icon with the progress counter and bar, the combo steps over the combo
// timer bar, customers or time left, pause, the icons of the power-ups in play and the two special
// power-up buttons. The combo and progress rules live in UIManagerMain; this page shows them.
#pragma once

#include <array>
#include <vector>

#include "engine/Ref.h"
#include "game/data/Enums.h"
#include "game/ui/framework/Page.h"

class Image;
class Text;
class EffectTextCount;
class ItemPowerController;
class ItemSpecialPowerData;
class UIManagerMain;

class PageGamePlay : public Page {
public:
    static SceneObject* Build(SceneObject* canvas, UIManagerMain* manager);
    // The round buttons down the right edge (pause, then the level settings under it), in canvas
    // pixels: what the room keeps its order bubbles clear of.
    static constexpr Vec2 kPauseSpot{850, 452};
    static constexpr Vec2 kSettingsSpot{850, 452 - 130};
    static constexpr float kRoundButton = 112;

    void FPageData() override;
    void OnFrame(float dt) override;
    // Power-ups added on the pause page: their icons join the column and are revealed one by one.
    void FShowAddedPowerUps(std::vector<PowerUp> added);

    UIManagerMain* mManager = nullptr;
    std::array<Ref<SceneObject>, 3> mTargetIcons;  // by TargetType
    Text* mTextCollected = nullptr;
    EffectTextCount* mCollectedCount = nullptr;
    Image* mFillProgress = nullptr;
    Image* mFillCombo = nullptr;
    Text* mTextCustomers = nullptr;
    Text* mTextTimer = nullptr;
    Text* mComboLabel = nullptr;
    Ref<SceneObject> mComboBadge;
    std::vector<SceneObject*> mComboSteps;
    std::vector<ItemPowerController*> mIconPowerUp;  // by PowerUp
    std::vector<ItemSpecialPowerData*> mItemSpecialPowerData;
    std::vector<SceneObject*> mIconsConditions;

private:
    // Stands the icons of the power-ups in play in one column without gaps, in power-up order.
    void FLayOutIcons();
    Sequence FRevealAdded(std::vector<PowerUp> added);
    int mShownCollected = 0;
    float mShownFill = 0;
    int mShownCombo = 0;
    // The falling "-N" of the last penalty, under the progress panel, and how long it still shows.
    SceneObject* mPenalty = nullptr;
    Text* mPenaltyText = nullptr;
    SceneObject* mTargetPanel = nullptr;
    int mShownPenalties = 0;
    float mPenaltyLeft = 0;
    void FShowPenalty(int amount);
};
