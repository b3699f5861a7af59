/*
 * Throws a cooker's food away after enough taps. OnPress starts the flight and at once handles the
 * intro step, the penalty and the second-chance offer; OnFrame moves the picture, and FLand puts
 * it back and resets the cooker. mThrow marks the flight and blocks further presses until it ends.
 */
#include "game/level/stations/OnClickBurn.h"

#include "engine/SceneObject.h"
#include "game/level/stations/DishCookingController.h"
#include "game/level/stations/StationFeedback.h"
#include "game/level/stations/StationLevel.h"

void OnClickBurn::OnFirstFrame() {
    mPosOriginal = Object()->LocalPosition();
    mRestTaken = true;
}

void OnClickBurn::OnPress() {
    if (!StationLevel::IsPlay() || mThrow) return;
    if (!mDiscardTaps.FTap(StationLevel::DiscardCount())) return;
    FThrowInDustbin();
    if (mDishCookingController && StationLevel::IntroStepIs(mDishCookingController->mItemName))
        StationLevel::IntroSteps();
    StationLevel::DeductPayment(kThrowPenalty);
    if (StationLevel::Condition(Condition::NoThrow)) StationLevel::AskSecondChance(Condition::NoThrow);
}

void OnClickBurn::FThrowInDustbin() {
    if (mThrow) return;
    // A throw can come before the first frame; without the saved place, landing would move the
    // picture to the default position.
    if (!mRestTaken) OnFirstFrame();
    SceneObject* point = mPointDustbin ? mPointDustbin : StationLevel::DustbinPoint();
    if (point && !mDustbin) mDustbin = point->Parent();
    mTarget = point ? point->Position() : Object()->Position();
    // The distance cancels out: 4 units give mTime 0.4, and 0.4 x 25 is 10 units per second, so
    // the flight takes 0.4 s.
    mTime = Vec2::Distance(Object()->Position(), mTarget) / 10.0f;
    // The food is on its way out: it must not turn into something else (and hide itself mid-flight)
    // or be taken onto a plate meanwhile.
    if (mDishCookingController) mDishCookingController->FBeginThrow();
    mThrow = true;
}

void OnClickBurn::OnFrame(float dt) {
    mDiscardTaps.FAdvance(dt);
    if (!mThrow) return;
    const Vec2 next = MoveTowards(Object()->Position(), mTarget, dt * mTime * kFlightFactor);
    Object()->SetPosition(next);
    if (next == mTarget) FLand();
}

void OnClickBurn::FLand() {
    // Cleared before the cooker resets: if that hides the picture, OnHidden finds no flight to
    // undo.
    mThrow = false;
    Object()->SetLocalPosition(mPosOriginal);
    StationLevel::TweenItem(mDustbin, 0.1f);
    if (mDishCookingController) mDishCookingController->FResetDishes();
    StationFeedback::Current().PlayShared(StationSound::Dustbin);
    StationFeedback::Current().VibrateMedium();
}

void OnClickBurn::OnHidden() {
    // Hidden mid-flight (the level scene closing): put the picture back where it rests.
    if (mThrow) {
        mThrow = false;
        Object()->SetLocalPosition(mPosOriginal);
    }
    mDiscardTaps.FResetWindow();
}
