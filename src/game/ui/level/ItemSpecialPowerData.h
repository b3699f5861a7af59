// A tap-to-use special power-up button of the HUD (BigMagicPudding, CupCake): stock badge, plus
// button when the stock is empty, a ring that runs down while the effect lasts, and a flying effect
// with a glow. Ready, busy (effect running; taps ignored) or locked (dimmed under a padlock).
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/data/Enums.h"
#include "game/level/SpecialPowerButton.h"

class Image;

class ItemSpecialPowerData : public Component, public SpecialPowerButton {
public:
    static constexpr Color kColorAlpha{255, 255, 255, 100};

    void FCallStart();
    void FButtonPowerClick();
    void FShowPower() override;
    void FButtonPowerAddClick();
    void OnFrame(float dt) override;

    SceneObject* MPointBezier() const override;
    bool MUnlocked() const;
    bool MBusy() const { return mShowTimer; }

    PowerUp mPowerUp = PowerUp::CupCake;
    Ref<SceneObject> mPowersCount;
    Ref<SceneObject> mButtonPlus;
    Ref<SceneObject> mTimer;
    Image* mFillTimer = nullptr;
    Ref<SceneObject> mPowerActive;
    Ref<SceneObject> mEffectPowerActive;
    Ref<SceneObject> mPointBezier;
    // Where the session points the effect in the world (CupCake: a customer's bar); read in
    // FShowPower and carried over to the canvas route.
    Ref<SceneObject> mWorldTarget;
    Ref<SceneObject> mRoute;
    Image* mButtonImage = nullptr;
    // The power-up's picture on the face, dimmed with it while locked.
    Image* mGlyph = nullptr;
    // The padlock over a locked button: a faded button alone reads as merely out of stock.
    Ref<SceneObject> mLock;
    float mSpeedPowerActive = 1.0f;
    int mId = 0;
    Color mColorAlpha = kColorAlpha;
    float mTotalTime = 0;
    float mTimerFilled = 0;
    bool mShowTimer = false;

private:
    void ShowBadgeOrPlus();
    Sequence Effect();
};
