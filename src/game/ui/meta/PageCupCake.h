// The cupcake store: the stock over the capacity, the refill countdown (which pays a due refill while
// the page is open), the instant refill for diamonds, and the storage levels with their upgrade.
//
//   pages[CupCake] = PageCupCake::Build(canvas);
//   PageCupCake::FCupCakeButton(button, countText);   // the level-selection screen's cake button
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "game/ui/framework/Page.h"

class Button;
class Text;

class PageCupCake : public Page {
public:
    enum class ButtonsCake : int { Get = 0, Update = 1, Close = 2 };
    static SceneObject* Build(SceneObject* canvas);
    // The level-selection screen's cake button: takes taps and shows "stock/capacity" once the cupcake is
    // unlocked, else is inert with its parts hidden.
    static void FCupCakeButton(Button* button, Text* count, const std::vector<SceneObject*>& components);

    void FPageData() override;
    void FPageCloseData() override { mShowTimerCupCake = false; }
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(ButtonsCake::Close)); }
    void OnFrame(float dt) override;
    void FLevelCupCake();
    void FRefillCupCakes();

    bool mShowTimerCupCake = false;
    Text *mTextTotalCupCakes = nullptr, *mTextLevelCupCakes = nullptr, *mTextStorageMax = nullptr,
         *mTextStorageCurrent = nullptr, *mTextStorageUpdate = nullptr, *mTextCostUpdate = nullptr,
         *mTextCostGet = nullptr, *mTextTimerCupCakes = nullptr;
    Button* mButtonGetCupCakes = nullptr;
    Ref<SceneObject> mPanelLevelCupCakes, mPanelUpdateStorage, mPanelUpdated, mPanelTextCost, mPanelTextMax, mTimer;
    std::vector<Ref<SceneObject>> mStorageLevel;

private:
    void ShowStock();
};
