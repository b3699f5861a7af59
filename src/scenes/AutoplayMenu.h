// The autoplayer's way through the menu, as a player's finger takes it: Play on the title, the level's
// node on the map, the boosters it owns on the target page, a kitchen upgrade now and then (the cheapest
// of the restaurant once it holds twice its price, as a thrifty player would), Play; after the level,
// Next on the result page back to the map. It only presses what is on screen, through the pointer.
//
// When the map sends it to the refill page for want of energy, the headless run's wall clock is injected:
// it moves the clock on to the next refill and says so.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

class Autoplayer;
class Button;
class SceneObject;

class AutoplayMenu : public Component {
public:
    // Creates the driver (kept across scene loads) and routes the player's level openings through it.
    static AutoplayMenu* Attach(Autoplayer* player);

    Autoplayer* mPlayer = nullptr;
    int mUpgradesBought = 0;
    int mClockAdvances = 0;
    float mStepTimeout = 30.0f;  // seconds a menu step may take before the run is called stuck

    void FOpen(int level);

private:
    Sequence FDrive(int level);
    Sequence FTap(Vec2 canvas);
    bool FPress(Button* b);
    bool mBusy = false;
};
