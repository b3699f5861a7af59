// The tutorial's pointer on the HUD: a glowing frame around the kitchen item the player must tap and a
// finger bouncing beside it. The level session places the object (a direct child of the canvas) on the
// item's canvas point and shows it; hiding it ends the animation.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

class Image;
class SceneObject;

class TutorialHighlight : public Component {
public:
    // Items lower than this (canvas y) are in the bottom row of the table: the finger comes from above,
    // since below them there is no room left on the screen.
    static constexpr float kLowRowY = -380.0f;
    static constexpr float kFingerDistance = 125.0f;
    static constexpr float kBounce = 18.0f;       // pixels
    static constexpr float kBouncePeriod = 0.8f;  // seconds

    static SceneObject* Build(SceneObject* canvas);
    // Where the finger rests, relative to the item: below it pointing up, or above it pointing down.
    static Vec2 FingerOffset(float itemY);
    static bool FingerFromAbove(float itemY) { return itemY < kLowRowY; }

    void OnShown() override;
    void OnFrame(float dt) override;

    SceneObject* mFrame = nullptr;
    SceneObject* mFingerUp = nullptr;
    SceneObject* mFingerDown = nullptr;

private:
    float mTime = 0.0f;
};
