// The pause page: the level stands still (game speed 0) and its sounds fall silent while the popups
// keep animating on real time. Music and sound switches, the discard mode (2 or 3 quick taps throw
// food away), power-ups to add for the rest of the level, the way out, and Continue.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/ui/framework/Page.h"

class ItemPausePowerData;
class Text;
class UIManagerMain;

class PagePause : public Page {
public:
    enum class Buttons : int { Music = 0, Sound = 1, Exit = 2, Continue = 3, DiscardMode = 4 };
    static constexpr float kDiscardSlide = 250.0f;
    static constexpr float kDiscardSlideTime = 0.3f;

    static SceneObject* Build(SceneObject* canvas, UIManagerMain* manager);
    // "4-2": the level and the sub-level being played (the saved count of completed ones + 1).
    static std::string FLevelLabel();

    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Continue)); }

    // Show the off mark when the saved volume is exactly 0.
    void FSoundStatus();
    void FMusicStatus();
    // The picks of this page start working: flags on, one each taken from stock, HUD icons revealed.
    void FActivataAddedPowerUps();

    UIManagerMain* mManager = nullptr;
    Text* mTextLevelNo = nullptr;
    Text* mTextDiscard = nullptr;
    Ref<SceneObject> mSoundOff, mMusicOff;
    std::vector<ItemPausePowerData*> mPowerUps;
    Ref<SceneObject> mPauseDiscard;
    Vec2 mPauseDiscardRest;
};
