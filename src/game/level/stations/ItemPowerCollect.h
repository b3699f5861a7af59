// The power-up pick-up on the level map: a press unlocks the power-up for good, flies the pick-up along
// its route while it shrinks away over 1 s, and then hands the map back (or opens the daily bonus when
// one is due).
//
// What it needs of the menu scene goes through PowerPickupHost, which the menu's manager implements.
#pragma once

#include "engine/Component.h"
#include "game/data/Enums.h"

class PowerPickupHost {
public:
    virtual ~PowerPickupHost() = default;
    // Hide the menu's pointing highlight.
    virtual void FHidePageHighlighter() = 0;
    // Whether a daily bonus is due; reading it advances the bonus day when it is.
    virtual bool FIsDailyBonus() = 0;
    // Hide the map's click blocker and show the daily bonus page 0.5 s later, without its pop-up animation.
    virtual void FShowDailyBonusFromMap() = 0;
    // Give input back to the level map.
    virtual void FSetScrolling() = 0;
};

class ItemPowerCollect : public Component {
public:
    PowerUp mPowerUp = PowerUp::NoOverCook;
    float mTime = 1.0f;
    PowerPickupHost* mHost = nullptr;

    void OnPress() override;
    void OnHidden() override { mCollecting = false; }

    bool FIsCollecting() const { return mCollecting; }

private:
    Sequence FAfterFlight();
    // The pick-up reacts to one press; a second one during the flight would read the daily bonus twice.
    bool mCollecting = false;
};
