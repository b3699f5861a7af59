/*
 * Turns taps and frame time into one yes-or-no answer: FTap counts and decides, FAdvance closes
 * the window when its time is up.
 */
#include "game/level/stations/DiscardTaps.h"

bool DiscardTaps::FTap(int discardCount) {
    ++mClickedCount;
    if (!mCalculateClick) {
        mCalculateClick = true;
        mTimerClickInterval = 0.0f;
        return false;
    }
    const bool inWindow = mTimerClickInterval > 0.0f && mTimerClickInterval < mClickInterval;
    // With discardCount 3, the second tap makes the count 2 and returns false; the third fires.
    if (!inWindow || mClickedCount != discardCount) return false;
    FResetWindow();
    return true;
}

void DiscardTaps::FAdvance(float dt) {
    if (!mCalculateClick) return;
    mTimerClickInterval += dt;
    if (mTimerClickInterval >= mClickInterval) FResetWindow();
}

void DiscardTaps::FResetWindow() {
    mCalculateClick = false;
    mTimerClickInterval = 0.0f;
    mClickedCount = 0;
}
