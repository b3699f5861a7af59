/*
 * Drives a special power-up button from tap to end of effect. FCallStart must run first to set the
 * locked or ready look. A tap passes the checks in FButtonPowerClick and hands the button to the
 * GameManager; the stock is taken only in FShowPower, which also starts the ring, the flight and
 * the Effect sequence. From there OnFrame runs the ring down, while Effect separately times the
 * customers' reaction and hides the flying object. mShowTimer links the two ends: it blocks taps
 * until the ring is empty.
 */
#include "game/ui/level/ItemSpecialPowerData.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Image.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/level/GameManager.h"
#include "game/level/LevelCounters.h"
#include "game/level/stations/BezierFollow.h"
#include "game/presentation/AudioManager.h"

// The world target wins when there is one, so a caller that moves the returned object moves the
// point FShowPower later reads as the aim.
SceneObject* ItemSpecialPowerData::MPointBezier() const {
    return mWorldTarget.Get() ? mWorldTarget.Get() : mPointBezier.Get();
}

bool ItemSpecialPowerData::MUnlocked() const {
    const auto& unlocked = Modules::Save().mPowerUpsUnlocked;
    size_t i = size_t(mPowerUp);
    return i < unlocked.size() && unlocked[i] == 1;
}

void ItemSpecialPowerData::ShowBadgeOrPlus() {
    // Without a plus button this stays false, so the badge remains visible even at zero stock.
    bool empty = Modules::FGetPowerUp(mPowerUp) <= 0 && mButtonPlus.Get();
    if (SceneObject* b = mPowersCount.Get()) b->SetActive(!empty);
    if (SceneObject* p = mButtonPlus.Get()) p->SetActive(empty);
}

void ItemSpecialPowerData::FCallStart() {
    mId = int(mPowerUp);
    mShowTimer = false;
    for (SceneObject* o : {mPowersCount.Get(), mButtonPlus.Get(), mTimer.Get(), mPowerActive.Get(),
                           mEffectPowerActive.Get()})
        if (o) o->SetActive(false);
    // FShowPower leaves the effect grown to double size, so the scale is put back here.
    if (SceneObject* fx = mPowerActive.Get()) fx->SetLocalScale(1.0f);
    const bool unlocked = MUnlocked();
    for (Image* i : {mButtonImage, mGlyph})
        if (i) i->mColor = unlocked ? Color::White() : mColorAlpha;
    if (SceneObject* lock = mLock.Get()) lock->SetActive(!unlocked);
    // A locked button keeps both badge and plus hidden, as the loop above left them.
    if (!unlocked) return;
    ShowBadgeOrPlus();
}

void ItemSpecialPowerData::FButtonPowerClick() {
    // Locked, empty or busy: nothing happens and nothing plays.
    if (!MUnlocked() || Modules::FGetPowerUp(mPowerUp) <= 0 || mShowTimer) return;
    // The session moves the world target if it aims the effect somewhere (CupCake); origin = not moved.
    if (SceneObject* w = mWorldTarget.Get()) w->SetPosition({0, 0});
    if (GameManager* gm = GameManager::Instance()) gm->FActivateSpecialPowerUp(mPowerUp, this);
}

void ItemSpecialPowerData::FShowPower() {
    // Deducted before the stock test below, so using the last one already counts as empty there.
    Modules::FDeductPowerUp(mPowerUp, 1);
    // With a ring, the choice between badge and plus waits until OnFrame sees it run out. Without
    // one, mShowTimer stays false and the plus appears at once if the stock is gone.
    if (mTimer.Get()) {
        if (SceneObject* b = mPowersCount.Get()) b->SetActive(false);
        mTotalTime = Modules::mTimerSpecialPowerUp;
        mTimerFilled = 0;
        mShowTimer = true;
        mTimer->SetActive(true);
        if (mFillTimer) mFillTimer->mFillAmount = 1;
    } else if (Modules::FGetPowerUp(mPowerUp) <= 0 && mButtonPlus.Get()) {
        if (SceneObject* b = mPowersCount.Get()) b->SetActive(false);
        mButtonPlus->SetActive(true);
    }
    if (SceneObject* fx = mPowerActive.Get()) {
        fx->SetActive(true);
        fx->SetLocalScale(1.0f);
        // Children 0 and 3 are the ends of the curve, 1 and 2 bend it. With the button at (800,
        // -400) and the end at (0, 0), the bends lie at (500, -150) and (200, 350). A route with
        // fewer than four children is left as it stands.
        if (SceneObject* route = mRoute.Get(); route && route->ChildCount() >= 4) {
            route->Child(0)->SetPosition(Object()->Position());
            Vec2 end = mPointBezier.Get() ? mPointBezier->Position() : Vec2{};
            if (SceneObject* w = mWorldTarget.Get(); w && w->Position() != Vec2{}) {
                // The session placed the target in the world; fly to the same spot on the canvas.
                float cx = 0, cy = 0;
                Letterbox::WorldToCanvas(w->Position().x, w->Position().y, cx, cy, 0, 0, 10.8f);
                end = {cx, cy};
            }
            route->Child(3)->SetPosition(end);
            route->Child(1)->SetPosition({Object()->Position().x - 300, Object()->Position().y + 250});
            route->Child(2)->SetPosition({end.x + 200, end.y + 350});
        }
        if (auto* follow = fx->GetComponent<BezierFollow>()) follow->FCallStart(mSpeedPowerActive);
        Tween::Scale(fx, 2.0f, mSpeedPowerActive).Ease(Ease::Linear);
    }
    if (SceneObject* g = mEffectPowerActive.Get()) g->SetActive(true);
    StartSequence(Effect());
    if (mPowerUp == PowerUp::CupCake) {
        FAddAchievement(AchievementsTypes::UseCupCake);
        AudioManager::PlaySfx(&AudioManager::mClipPowerUpCupCake);
    } else {
        FAddAchievement(AchievementsTypes::UseMagicPudding);
        AudioManager::PlaySfx(&AudioManager::mClipPowerUpBigMagicPudding);
    }
}

// mSpeedPowerActive is a duration: the same value times the growth tween and this wait, so the
// customers react as the growth ends. BigMagicPudding stays visible for a second wait, which at
// 1.0 means it is hidden after 2 seconds instead of 1.
Sequence ItemSpecialPowerData::Effect() {
    co_await Wait(mSpeedPowerActive);
    if (GameManager* gm = GameManager::Instance()) gm->MakeCustomersHappy(mPowerUp);
    if (mPowerUp == PowerUp::BigMagicPudding) co_await Wait(mSpeedPowerActive);
    if (SceneObject* fx = mPowerActive.Get()) fx->SetActive(false);
}

void ItemSpecialPowerData::FButtonPowerAddClick() {
    Modules::FAddPowerUp(mPowerUp, 3);
    if (SceneObject* b = mPowersCount.Get()) b->SetActive(true);
    if (SceneObject* p = mButtonPlus.Get()) p->SetActive(false);
}

void ItemSpecialPowerData::OnFrame(float dt) {
    if (!mShowTimer) return;
    mTimerFilled += dt;
    // The elapsed time counts up while the ring empties: 4 of 10 seconds gives 0.6. A total of
    // zero skips the division and ends the countdown in this same frame.
    if (mFillTimer) mFillTimer->mFillAmount = mTotalTime > 0 ? 1.0f - mTimerFilled / mTotalTime : 0.0f;
    if (mTimerFilled >= mTotalTime) {
        mShowTimer = false;
        if (SceneObject* r = mTimer.Get()) r->SetActive(false);
        ShowBadgeOrPlus();
        if (SceneObject* g = mEffectPowerActive.Get()) g->SetActive(false);
    }
}
