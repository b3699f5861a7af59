// Quick taps on a cooker's food picture throw the food into the room's dustbin: a 0.4 s flight, a
// penalty of 3, and under the NoThrow condition the second-chance offer. Only a shown picture takes
// taps, so the content decides in which states food can be thrown by which pictures carry this.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/level/stations/DiscardTaps.h"

class DishCookingController;
class SceneObject;

class OnClickBurn : public Component {
public:
    static constexpr int kThrowPenalty = 3;
    static constexpr float kFlightFactor = 25.0f;

    // ---- authored ----
    DishCookingController* mDishCookingController = nullptr;
    // The room's dustbin and its landing point; taken from the running level when left null.
    SceneObject* mDustbin = nullptr;
    SceneObject* mPointDustbin = nullptr;

    // ---- run time ----
    bool mThrow = false;
    Vec2 mPosOriginal;
    float mTime = 0.0f;
    DiscardTaps mDiscardTaps;

    void OnFirstFrame() override;
    void OnPress() override;
    void OnFrame(float dt) override;
    void OnHidden() override;

    void FThrowInDustbin();

private:
    void FLand();
    Vec2 mTarget;
    bool mRestTaken = false;
};
