#include "game/level/stations/DishCookingController.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/level/GameManager.h"
#include "game/level/stations/DishServeController.h"
#include "game/level/stations/EffectsManager.h"
#include "game/level/stations/StationFeedback.h"
#include "game/level/stations/StationLevel.h"

void DishCookingController::OnMessage(Message message) {
    if (message == Message::FCallStart) FCallStart();
}

DishCookingData* DishCookingController::FEntry(DishCookedState state) {
    const size_t i = static_cast<size_t>(ToInt(state));
    return i < mDishCookingData.size() ? &mDishCookingData[i] : nullptr;
}

SceneObject* DishCookingController::FFoodPicture(DishCookedState state) {
    DishCookingData* entry = FEntry(state);
    if (!entry || mItemLevel < 0 || static_cast<size_t>(mItemLevel) >= entry->mDishes.size()) return nullptr;
    return entry->mDishes[static_cast<size_t>(mItemLevel)];
}

bool DishCookingController::FIsOccupied() const {
    return !mDishCookingData.empty() && mDishCookingData.front().mIsCooked;
}

void DishCookingController::FCallStart() {
    mItemLevel = StationLevel::ItemLevel(mItemCookingName) - 1;
    if (SceneObject* cooked = FFoodPicture(DishCookedState::Cooked)) mDishCookedScale = cooked->LocalScale();
    FResetDishes();
}

void DishCookingController::FShowVessel(bool show) {
    if (mItemLevel < 0 || static_cast<size_t>(mItemLevel) >= mCookingVessels.size()) return;
    if (SceneObject* vessel = mCookingVessels[static_cast<size_t>(mItemLevel)]) vessel->SetActive(show);
}

void DishCookingController::FHideAll() {
    for (DishCookingData& entry : mDishCookingData)
        for (SceneObject* picture : entry.mDishes)
            if (picture) picture->SetActive(false);
    for (SceneObject* vessel : mCookingVessels)
        if (vessel) vessel->SetActive(false);
    FShowVessel(true);
}

void DishCookingController::FHideEffect() {
    if (SceneObject* effect = mEffectCurrent.Get()) effect->SetActive(false);
    mEffectCurrent.Reset();
}

void DishCookingController::FShowEffect(DishCookedState state) {
    DishCookingData* entry = FEntry(state);
    const size_t point = static_cast<size_t>(ToInt(state));
    if (!entry || entry->mPointEffects.size() < point + 1 || !entry->mPointEffects[point]) return;
    auto* effects = EffectsManager::Instance();
    if (!effects) return;
    mEffectCurrent = effects->InstantiateEffects(static_cast<EffectType>(ToInt(state)),
                                                 entry->mPointEffects[point]->Position());
}

void DishCookingController::FResetDishes() {
    mCookDish = mHasTimer = false;
    mDishCooked = false;
    mHeldForTutorial = false;
    for (DishCookingData& entry : mDishCookingData) entry.mIsCooked = false;
    mTimer.Hide();
    FHideAll();
    FHideEffect();
    // Whatever was on the cooker is gone, so are its sounds (raw food can be thrown while sizzling).
    StationFeedback::Current().StopClip(mClipCooking);
    StationFeedback::Current().StopClip(mClipBurning);
    // An empty cooker must not be restarted by the session's resume, or it would cook food it no longer
    // holds.
    StationLevel::RemoveCooker(this);
}

void DishCookingController::FStopBurnSFX() { StationFeedback::Current().StopClip(mClipBurning); }

void DishCookingController::FSetTimerRunning(bool running) { mCookDish = running && mHasTimer; }

void DishCookingController::FBeginThrow() {
    mCookDish = mHasTimer = false;
    mDishCooked = false;
    mHeldForTutorial = false;
    mTimer.Hide();
    FStopBurnSFX();
}

void DishCookingController::FShowDishToCook(DishCookedState state) {
    DishCookingData* entry = FEntry(state);
    if (!entry) return;
    mDishCooked = false;
    mHeldForTutorial = false;
    mCookDish = mHasTimer = false;  // the state's own timer, if it has one, starts below
    FHideAll();
    FHideEffect();
    FShowVessel(false);  // the food picture takes the vessel's place
    if (SceneObject* picture = FFoodPicture(state)) {
        picture->SetActive(true);
        StationLevel::TweenItem(picture, 0.1f);
    }
    entry->mIsCooked = true;

    mDishCookedState = state;
    mCookTimer = 0.0f;
    mTimer.SetFill(0.0f);
    mTimer.Show(mTimer.mTimerLook);
    StationFeedback& feedback = StationFeedback::Current();
    feedback.StopClip(mClipCooking);
    feedback.StopClip(mClipBurning);

    switch (state) {
    case DishCookedState::Raw:
        // Raw food went in, which is what a tutorial step on this food waits for. The step is done
        // before InstantCook turns the food cooked in this same call: cooked food shows the step that
        // follows, and done the other way round the finished step would be shown again and then
        // cleared, leaving the next one unshown for good.
        if (StationLevel::IntroStepIs(mItemName)) StationLevel::IntroSteps();
        if (StationLevel::PowerUp(PowerUp::InstantCook)) {
            FShowDishToCook(DishCookedState::Cooked);
        } else {
            mTimerTarget = mTotalCookTime;
            mTimer.Show(StationTimerLook::Green);
            mCookDish = mHasTimer = true;
            FShowEffect(DishCookedState::Raw);
            feedback.PlayClip(mClipCooking, true);
        }
        break;
    case DishCookedState::Cooked:
        mDishCooked = true;
        // While the tutorial runs, cooked food waits on the cooker: a burned patty would end the step that
        // asks for it, and the next step (serve the plate) could then never be done: the player is stuck.
        // The burn timer starts once the tutorial is over.
        if (StationLevel::PowerUp(PowerUp::NoOverCook)) {
            mTimer.Hide();
        } else if (StationLevel::IsIntro()) {
            mTimer.Hide();
            mHeldForTutorial = true;
        } else {
            FStartBurnTimer();
        }
        feedback.PlayShared(StationSound::DishReady);
        if (StationLevel::IsIntro())
            if (GameManager* gm = StationLevel::Game()) StartSequence(gm->FShowIntro(0.0f));
        feedback.VibrateMedium();
        break;
    case DishCookedState::Burned:
        mTimer.Hide();
        mTimer.SetFill(0.0f);
        if (StationLevel::Condition(Condition::NoBurning)) StationLevel::AskSecondChance(Condition::NoBurning);
        FShowEffect(DishCookedState::Burned);
        if (StationLevel::IntroStepIs(mItemName)) StationLevel::IntroSteps();
        feedback.PlayClip(mClipBurning, true);
        feedback.VibrateMedium();
        break;
    }
}

void DishCookingController::FStartBurnTimer() {
    mCookTimer = 0.0f;
    mTimer.SetFill(0.0f);
    mTimerTarget = mTotalBurnTime;
    mTimer.Show(StationTimerLook::Red);
    mCookDish = mHasTimer = true;
    FShowEffect(DishCookedState::Cooked);
    StationFeedback::Current().PlayClip(mClipBurning, true);
}

void DishCookingController::OnFrame(float dt) {
    if (mHeldForTutorial && !StationLevel::IsIntro()) {
        mHeldForTutorial = false;
        if (mDishCooked && !StationLevel::PowerUp(PowerUp::NoOverCook)) FStartBurnTimer();
    }
    if (!mCookDish) return;
    mCookTimer += dt;
    mTimer.SetFill(mTimerTarget > 0.0f ? std::min(mCookTimer / mTimerTarget, 1.0f) : 1.0f);
    if (mCookTimer < mTimerTarget) return;
    mCookDish = mHasTimer = false;
    mCookTimer = 0.0f;
    if (mDishCookedState == DishCookedState::Raw) {
        FShowDishToCook(DishCookedState::Cooked);
    } else if (mDishCookedState == DishCookedState::Cooked) {
        if (StationLevel::PowerUp(PowerUp::NoOverCook)) {
            mTimer.Hide();  // turned on while it was burning
        } else if (StationLevel::IsIntro()) {
            mTimer.Hide();
            mHeldForTutorial = true;
        } else {
            FShowDishToCook(DishCookedState::Burned);
        }
    }
}

void DishCookingController::FShowDishOnPlate() {
    if (!mDishCooked) return;
    SceneObject* cooked = FFoodPicture(DishCookedState::Cooked);
    const int plates = std::min(StationLevel::ItemLevel(mPlacingItem), static_cast<int>(mDishServeController.size()));
    DishServeController* accepted = nullptr;
    for (int i = 0; i < plates && !accepted; ++i) {
        DishServeController* plate = mDishServeController[static_cast<size_t>(i)];
        if (!plate) continue;
        bool hasEmptySlot = false;
        for (const DishServeData& slot : plate->mDishServeData)
            if (slot.mRestaurantItemsName == mItemName && !slot.mIsCooked) hasEmptySlot = true;
        if (!hasEmptySlot) continue;
        if (cooked) Tween::Kill(cooked);
        plate->FShowFood(mItemName);
        if (plate->mCanServe) accepted = plate;
    }
    if (!accepted) {
        // The squash we stopped on a refused offer must not leave the picture deformed.
        if (cooked) cooked->SetLocalScale(mDishCookedScale);
        return;
    }
    FStopBurnSFX();
    mDishCooked = false;
    FResetDishes();
    accepted->mCanServe = false;
    if (cooked) cooked->SetLocalScale(mDishCookedScale);
    StationLevel::RemoveCooker(this);
}

void DishCookingController::OnHidden() {
    StationFeedback::Current().StopClip(mClipCooking);
    StationFeedback::Current().StopClip(mClipBurning);
    // Going away with its scene: the pictures it points at may be going too, so leave them alone.
    if (IsDestroyed() || Object()->IsDestroyed()) return;
    // A hidden cooker is emptied.
    FResetDishes();
}
