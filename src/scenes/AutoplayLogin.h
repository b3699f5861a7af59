// The autoplayer's way past the login screen of a fresh start, as a player's finger takes it: both
// agreement boxes ticked, then PLAY AS GUEST. It only presses what is on screen, through the pointer,
// and goes away once the screen has moved on.
//
//   AutoplayLogin::Attach();
//   SceneManager::Load(LoginSceneCalls::kSceneName);
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

class AutoplayLogin : public Component {
public:
    // Made on an object that survives scene loads.
    static AutoplayLogin* Attach();
    float mStepTimeout = 30.0f;  // real seconds before the screen is called stuck
    bool mDone = false;

    void OnFirstFrame() override;

private:
    Sequence FDrive();
    Sequence FTap(Vec2 canvas);
};
