// The two result pages. Both share the entrance: the chef slides in from the left, then the page
// elements pop in one after another. The complete page pays the level's coins, records the level,
// star and daily task progress and sets off fireworks and confetti; the fail page offers a retry or
// the way home.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/data/Enums.h"
#include "game/ui/framework/Page.h"

class Text;
class EffectTextCount;
class UIManagerMain;

class PageResult : public Page {
public:
    static constexpr float kChefTime = 0.75f;
    static constexpr float kChefSlide = 750.0f;
    static constexpr float kElementStep = 0.075f;
    static constexpr float kElementPop = 0.15f;

    UIManagerMain* mManager = nullptr;
    Ref<SceneObject> mChef;
    Vec2 mChefRest;
    std::vector<SceneObject*> mAniUI;

protected:
    // showConfetti: the complete page's confetti after the elements.
    Sequence Entrance(float chefTime, bool showConfetti);
    virtual void ShowConfetti() {}
    void GoToLoading();
    bool mLeaving = false;
};

class PageLevelComplete : public PageResult {
public:
    enum class Buttons : int { Next = 0 };
    static constexpr float kFireworksDelay = 1.25f;
    static constexpr float kFireworksStep = 0.2f;

    static SceneObject* Build(SceneObject* canvas, UIManagerMain* manager);
    // Coins paid for a level result: never negative.
    static int CoinsEarned(TargetType type, int levelPayment, int coinsToDeduct);

    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Next)); }

    Text* mTextCoinsLC = nullptr;
    EffectTextCount* mCoinsCount = nullptr;
    std::vector<SceneObject*> mFireWorksLevelComplete;
    int mFireWorksBlasted = 0;
    Ref<SceneObject> mConfetti;  // used when the session has no confetti of its own
    std::vector<SceneObject*> mStars;
    Text* mTextLevel = nullptr;

protected:
    void ShowConfetti() override;

private:
    Sequence Fireworks();
    SceneObject* Confetti() const;
};

class PageLevelFail : public PageResult {
public:
    enum class Buttons : int { Retry = 0, Home = 1 };

    static SceneObject* Build(SceneObject* canvas, UIManagerMain* manager);

    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Home)); }
    // The encouragement that fits how far the player got: "So close!" only from half the target on.
    static const char* MessageKey(int reached, int target);

    Text* mTextLevel = nullptr;
    Text* mTextMessage = nullptr;
};
