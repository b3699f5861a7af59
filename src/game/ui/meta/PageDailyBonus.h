// The seven-day bonus page. Collect mode: opened by the map entry that found a bonus due (the day has
// already advanced); the day's cell glows and Collect (or X2, a rewarded video) pays it. View mode:
// opened from the level-selection screen's DailyBonus button; every granted day is ticked and a
// countdown runs to the next day, which turns the page into collect mode when it ends.
//
//   SceneObject* page = PageDailyBonus::Build(canvas);                  // menu: pages[DailyBonus]
//   if (DailyBonus::FIsDailyBonus()) ui->FShowPage(PagesMenu::DailyBonus, 0.5f);
//   PageDailyBonus::FButtonDailyBonus();                                 // the map's DailyBonus button
#pragma once

#include <array>
#include <functional>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/ui/framework/Page.h"

class Button;
class Image;
class Text;

class PageDailyBonus : public Page {
public:
    enum class ButtonsDailyBonus : int { Collect = 0, X2 = 1, Close = 2 };
    static constexpr Color mColorAlpha{255, 255, 255, 100};
    static constexpr float kCloseDelay = 1.5f;

    // Starts the rewarded video of the doubled collect (the ad layer sets it). Unset, or answering
    // false, means no video can be shown: X2 then stays hidden. When the video pays, the reward dispatch
    // calls FDoubleRewardGranted().
    static inline std::function<bool()> sShowDoubleRewardVideo;

    static SceneObject* Build(SceneObject* canvas);
    // The live page, if any.
    static PageDailyBonus* Current();
    // The level-selection screen's DailyBonus button: view mode with its countdown, or collect mode
    // when the bonus is already due (or none was ever granted).
    static void FButtonDailyBonus();
    // The doubled collect, after a completed rewarded video.
    static void FDoubleRewardGranted();

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame(float dt) override;
    void FPageData() override;
    void FPageCloseData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(ButtonsDailyBonus::Close)); }
    void AddRewardDB(bool isDouble);

    bool mButtonDailyBonus = false;  // view mode
    bool mCollected = false;         // this opening's reward has been paid

    struct Cell {
        Text* mTextDay = nullptr;
        Text* mTextReward = nullptr;
        Ref<SceneObject> mIconHighlighter, mIconLock, mIconTick;
        Image* mIcon = nullptr;
        Ref<SceneObject> mRoot;
    };
    std::array<Cell, 7> mCells;
    Button* mButtonCollectDB = nullptr;
    Button* mButtonX2DB = nullptr;
    Ref<SceneObject> mButtonsCollect, mButtonsClose;
    Text* mTextRewardTimer = nullptr;

private:
    void SetButtonsOn(bool on);
};
