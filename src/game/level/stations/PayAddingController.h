// One pay flight: its icons leave the start point 0.1 s apart and each arcs to the HUD's collector of
// the target kind in 1 s, landing with the rising collect sound; the flight object hides itself (back
// to its pool) when the last icon lands. Idle icons are parked far off screen.
//
// Each icon carries a BezierFollow whose single route has mPoint1..mPoint4 as its four children; the
// flight sets those points from the start and target before launching.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/data/Enums.h"

class SceneObject;

struct RewardAdding {
    std::string mName;  // label
    SceneObject* mItem = nullptr;  // the icon, with a BezierFollow
    SceneObject* mPoint1 = nullptr;
    SceneObject* mPoint2 = nullptr;
    SceneObject* mPoint3 = nullptr;
    SceneObject* mPoint4 = nullptr;
};

class PayAddingController : public Component {
public:
    static constexpr float kLaunchInterval = 0.1f;
    static constexpr float kArcDrop = 5.0f;

    // ---- authored ----
    TargetType mTargetType = TargetType::Coins;
    std::vector<RewardAdding> mRewardAdding;
    // The HUD collectors by TargetType; when left empty the level HUD's own list is used.
    std::vector<SceneObject*> mTargetCollector;

    // ---- run time ----
    Vec2 mPosStart;
    Vec2 mPosTarget;
    int mItemCount = 0;
    float mSpeed = 1.0f;
    Vec2 mResetPos{2000.0f, 2000.0f};
    int mTargetTypeValue = 0;

    // Plays the flight from a point (the leaving customer's collection point).
    void FCallStart(SceneObject* pointStart);
    void FCallStart(Vec2 pointStart);

    // The control points of the arc from start to target.
    static void FArc(Vec2 start, Vec2 target, Vec2& p1, Vec2& p2);

private:
    Sequence FLaunch();
    Sequence FRemove(int index);
    void FPark(SceneObject* icon) const;
    SceneObject* FCollector() const;
};
