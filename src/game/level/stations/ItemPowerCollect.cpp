#include "game/level/stations/ItemPowerCollect.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/data/Modules.h"
#include "game/level/stations/BezierFollow.h"

void ItemPowerCollect::OnPress() {
    if (mCollecting) return;
    mCollecting = true;
    auto& unlocked = Modules::Save().mPowerUpsUnlocked;
    const size_t p = static_cast<size_t>(ToInt(mPowerUp));
    // A save record from before this power-up existed has a short list; grow it rather than write past it.
    if (unlocked.size() <= p) unlocked.resize(std::max<size_t>(Modules::mTotalPowerUps, p + 1), 0);
    unlocked[p] = 1;
    if (mHost) mHost->FHidePageHighlighter();
    if (auto* follow = GetComponent<BezierFollow>()) follow->FCallStart(mTime);
    Tween::Scale(Object(), 0.0f, 1.0f).Ease(Ease::Linear);
    StartSequence(FAfterFlight());
}

Sequence ItemPowerCollect::FAfterFlight() {
    co_await Wait(1.0f);
    if (mHost) {
        if (mHost->FIsDailyBonus()) mHost->FShowDailyBonusFromMap();
        else mHost->FSetScrolling();
    }
    // The shrink may still be on its last frame; it must not take the scale back to 0 after this.
    Tween::Kill(Object());
    Object()->SetLocalScale(1.0f);
    mCollecting = false;
    Object()->SetActive(false);
}
