// The customer figures: a person with a shirt, a mood badge that shows how they feel, a bob while
// walking and a hop when served, and the order bubble with its dish pictures, ticks, like icon and
// patience bar. Figures differ by person, skin tone and shirt so a queue looks like a crowd.
#pragma once

#include <vector>

#include "engine/Component.h"

class CustomerController;
class SceneObject;
class SpriteRenderer;
struct RoomOrderPicture;

// Moves the body (walk bob, hop, shake) and swaps the mood badge from the customer's state.
class CustomerLook : public Component {
public:
    CustomerController* mController = nullptr;
    SceneObject* mFigure = nullptr;  // the part that bobs (the body's picture group)
    SpriteRenderer* mBadge = nullptr;
    SceneObject* mHearts = nullptr;
    float mTime = 0;
    int mLastFeeling = -1;
    float mReact = 0;  // seconds left of the current reaction
    // A walking figure takes the lane behind the counter places, a little up and smaller, so it passes
    // behind the customers who wait instead of through them; it steps into and out of the lane over
    // the first and last stretch of its walk.
    static constexpr float kLaneRise = 0.42f;
    static constexpr float kLaneScale = 0.9f;
    static constexpr float kLaneEase = 1.2f;  // world units at each end of a walk
    bool mWasWalking = false;
    Vec2 mWalkFrom{};
    float Lane() const;  // 0 at the counter, 1 in the back lane
    void OnFrame(float dt) override;
};

// Sizes the bubble to the dishes shown and lays them out side by side over the patience bar.
class BubbleArt : public Component {
public:
    std::vector<SceneObject*> mIcons;
    std::vector<SceneObject*> mTicks;
    SceneObject* mPanel = nullptr;
    SceneObject* mTail = nullptr;
    SceneObject* mBar = nullptr;
    SceneObject* mLike = nullptr;
    int mShown = -1;
    float mWidth = 0;  // of the panel, in the bubble's own units
    void OnFrame(float dt) override;

private:
    // Sizes the panel and bar to n dishes and sets the dishes side by side.
    void LayOut(int n);
    // A bubble whose right end would pass under the HUD's round buttons slides left; its tail moves
    // back by as much, so it still points at the head.
    void KeepClearOfHud();
};

namespace CustomerArt {
// Builds figure `index` under `parent`: the CustomerController and every part it needs, with the
// order pictures of `pictures` on each dish slot of the bubble.
SceneObject* MakeFigure(SceneObject* parent, int index, const std::vector<RoomOrderPicture>& pictures);
}
