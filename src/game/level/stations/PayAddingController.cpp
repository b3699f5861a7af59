/*
 * Runs one pay flight from a start point to a HUD collector. FCallStart parks the icons, resolves
 * the target, places the curve points and starts FLaunch, which releases the icons one by one and
 * gives each its own FRemove. FRemove waits out the flight time, parks and hides the icon and
 * plays the sound; the last one also deactivates the object, which is what marks it free for its
 * pool.
 */
#include "game/level/stations/PayAddingController.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/level/GameManager.h"
#include "game/level/stations/BezierFollow.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/level/stations/StationFeedback.h"

// Moves a quarter of the coordinate sums in from each end, with the first point lowered by
// kArcDrop. From (0, 0) to (4, 8), a is 1 and b is 2, giving p1 = (1, -3) and p2 = (3, 6).
void PayAddingController::FArc(Vec2 start, Vec2 target, Vec2& p1, Vec2& p2) {
    const float a = (target.x + start.x) * 0.25f;
    const float b = (target.y + start.y) * 0.25f;
    p1 = {start.x + a, start.y + b - kArcDrop};
    p2 = {target.x - a, target.y - b};
}

SceneObject* PayAddingController::FCollector() const {
    const size_t i = static_cast<size_t>(mTargetTypeValue);
    // The flight's own list wins; an index beyond it falls through to the HUD's list. A negative
    // kind becomes a huge size_t and fails both range checks.
    if (i < mTargetCollector.size()) return mTargetCollector[i];
    UIManagerMain* hud = nullptr;
    if (GameManager* gm = GameManager::Instance()) hud = gm->FUIManagerMain();
    if (!hud) hud = UIManagerMain::Instance();
    if (hud && i < hud->mTargetCollector.size()) return hud->mTargetCollector[i];
    return nullptr;
}

void PayAddingController::FPark(SceneObject* icon) const {
    if (icon) icon->SetPosition(mResetPos);
}

void PayAddingController::FCallStart(SceneObject* pointStart) {
    FCallStart(pointStart ? pointStart->Position() : Object()->Position());
}

void PayAddingController::FCallStart(Vec2 pointStart) {
    // Must be refreshed before FCollector, which picks the collector by this value.
    mTargetTypeValue = ToInt(mTargetType);
    for (RewardAdding& reward : mRewardAdding) FPark(reward.mItem);
    mPosStart = pointStart;
    SceneObject* collector = FCollector();
    if (!collector) Log::Error("pay flight '%s' has no HUD collector for kind %d", Object()->Name().c_str(), mTargetTypeValue);
    // Without a collector the flight ends where it starts, so the icons still land and the object
    // still gets hidden.
    mPosTarget = collector ? collector->Position() : pointStart;
    mItemCount = 0;
    Vec2 p1, p2;
    FArc(mPosStart, mPosTarget, p1, p2);
    for (RewardAdding& reward : mRewardAdding) {
        if (reward.mPoint1) reward.mPoint1->SetPosition(mPosStart);
        if (reward.mPoint2) reward.mPoint2->SetPosition(p1);
        if (reward.mPoint3) reward.mPoint3->SetPosition(p2);
        if (reward.mPoint4) reward.mPoint4->SetPosition(mPosTarget);
    }
    // A flight without icons has nothing to show: straight back to the pool.
    if (mRewardAdding.empty()) {
        Object()->SetActive(false);
        return;
    }
    StartSequence(FLaunch());
}

Sequence PayAddingController::FLaunch() {
    while (mItemCount < static_cast<int>(mRewardAdding.size())) {
        if (SceneObject* icon = mRewardAdding[static_cast<size_t>(mItemCount)].mItem) {
            icon->SetActive(true);
            if (auto* follow = icon->GetComponent<BezierFollow>()) follow->FCallStart(mSpeed);
        }
        // Started without being awaited, so flights overlap: at the default speed the third icon
        // leaves at about 0.2 s and lands at about 1.2 s.
        StartSequence(FRemove(mItemCount));
        co_await Wait(kLaunchInterval);
        ++mItemCount;
    }
}

Sequence PayAddingController::FRemove(int index) {
    co_await Wait(mSpeed);
    SceneObject* icon = mRewardAdding[static_cast<size_t>(index)].mItem;
    FPark(icon);
    if (icon) icon->SetActive(false);
    StationFeedback::Current().PlayShared(StationSound::Reward, mTargetTypeValue);
    // All icons wait the same mSpeed, so the one launched last also lands last.
    if (index == static_cast<int>(mRewardAdding.size()) - 1) Object()->SetActive(false);
}
