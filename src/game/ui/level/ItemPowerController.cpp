/*
 * Plays the arrival of a power-up icon and then runs down its time. FCallStart hides the parts and
 * stores the index, FShowPower launches the flying effect, and Land waits out the flight before it
 * reveals the icon and arms the countdown. OnFrame advances that countdown and at its end clears
 * the power-up's flag in GameManager. mId ties the icon to its entries in mTimerPowerUp and
 * mPowerUp.
 */
#include "game/ui/level/ItemPowerController.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "game/level/GameManager.h"
#include "game/level/stations/BezierFollow.h"
#include "game/presentation/AudioManager.h"

void ItemPowerController::Tint(float alpha) {
    if (SceneObject* icon = mIconPower.Get())
        if (auto* img = icon->GetComponent<Image>()) img->mColor = Color::White().WithAlpha(uint8_t(alpha));
}

void ItemPowerController::FCallStart(int id) {
    mId = id;
    Tint(255);
    if (SceneObject* o = mIconPower.Get()) o->SetActive(false);
    if (SceneObject* o = mPowerActive.Get()) o->SetActive(false);
    if (SceneObject* o = mTimer.Get()) o->SetActive(false);
    if (mFillTimer) mFillTimer->mFillAmount = 1;
    mShowCountdown = false;
    mTimerCountdown = 0;
}

void ItemPowerController::FShowPower() {
    SceneObject* icon = mIconPower.Get();
    // The end point is read from the icon at launch, so the slot must already be in its final
    // place in the column.
    if (SceneObject* point = mPointBezier.Get(); point && icon) point->SetPosition(icon->Position());
    if (SceneObject* fx = mPowerActive.Get()) {
        fx->SetActive(true);
        fx->SetLocalScale(2.0f);
        if (SceneObject* route = mRoute.Get(); route && route->ChildCount() >= 4 && mPointBezier.Get())
            route->Child(3)->SetPosition(mPointBezier->Position());
        if (auto* follow = fx->GetComponent<BezierFollow>()) follow->FCallStart(mSpeedPowerActive);
        // Shrinks from double size over the same time as the flight, so size and position arrive
        // together.
        Tween::Scale(fx, 1.0f, mSpeedPowerActive).Ease(Ease::Linear);
    }
    AudioManager::PlaySfx(&AudioManager::mClipPowerUpActive);
    StartSequence(Land());
}

Sequence ItemPowerController::Land() {
    co_await Wait(mSpeedPowerActive);
    if (SceneObject* fx = mPowerActive.Get()) fx->SetActive(false);
    if (SceneObject* icon = mIconPower.Get()) {
        icon->SetActive(true);
        // A small bounce as the icon lands.
        icon->SetLocalScale(0.6f);
        Tween::Scale(icon, 1.0f, 0.25f).Ease(Ease::OutBack);
    }
    GameManager* gm = GameManager::Instance();
    // A missing GameManager or an index outside the table gives length 0: the icon still lands,
    // but no ring starts.
    float length = gm && mId >= 0 && mId < int(gm->mTimerPowerUp.size()) ? gm->mTimerPowerUp[size_t(mId)] : 0.0f;
    if (length > 0) {
        if (SceneObject* ring = mTimer.Get()) ring->SetActive(true);
        mTotalTime = length;
        mTimerCountdown = 0;
        mShowCountdown = true;
    }
}

void ItemPowerController::OnFrame(float dt) {
    if (!mShowCountdown) return;
    mTimerCountdown += dt;
    // With a total of 20 s and 5 s gone the ring stands at 1 - 5/20 = 0.75. The division is sound
    // because Land arms the countdown with a positive length.
    if (mFillTimer) mFillTimer->mFillAmount = 1.0f - mTimerCountdown / mTotalTime;
    if (mTimerCountdown >= mTotalTime) {
        mShowCountdown = false;
        if (mFillTimer) mFillTimer->mFillAmount = 0;
        if (GameManager* gm = GameManager::Instance(); gm && mId >= 0 && mId < int(gm->mPowerUp.size()))
            gm->mPowerUp[size_t(mId)] = false;
        Tint(kSpentAlpha);
    }
}

void ItemPowerController::OnHidden() {
    if (SceneObject* o = mPowerActive.Get()) o->SetActive(false);
    if (SceneObject* o = mTimer.Get()) o->SetActive(false);
}
