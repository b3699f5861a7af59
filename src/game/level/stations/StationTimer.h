// The round timer over a raw-item station or a cooker: a frame and a fill, green while food prepares or
// cooks and red while cooked food is about to burn.
//
// The logic only holds the state (shown, colour, fill 0..1); the pictures come from the level session's
// timer sprites and are put on the frame and fill objects when they carry a SpriteRenderer, so the art
// pass decides how a timer looks.
#pragma once

class SceneObject;

enum class StationTimerLook { Green, Red };

struct StationTimer {
    SceneObject* mTimer = nullptr;      // frame (shown while a timer runs)
    SceneObject* mFillTimer = nullptr;  // fill picture, a child of the frame or beside it
    float mTimerFill = 0.0f;
    StationTimerLook mTimerLook = StationTimerLook::Green;

    void Show(StationTimerLook look);
    void Hide();
    void SetFill(float fill) { mTimerFill = fill; }
    bool Shown() const;
};
