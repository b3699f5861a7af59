// Counts the quick taps that throw food away: the first tap opens a 0.5 s window, and the tap inside it
// that brings the count to the player's discard setting (2 or 3) fires. The window closing resets the
// count. Shared by the cookers' food (OnClickBurn) and the plates (OnClickServe).
#pragma once

struct DiscardTaps {
    static constexpr float mClickInterval = 0.5f;

    bool mCalculateClick = false;
    float mTimerClickInterval = 0.0f;
    int mClickedCount = 0;

    // A tap; true when it is the one that throws (the window and count are then reset).
    bool FTap(int discardCount);
    // Every frame.
    void FAdvance(float dt);
    void FResetWindow();
};
