/*
 * Runs one power-up button of the pause page on two lists shared through Modules,
 * mPowerUpsSelected and mPowerUpsAdded. FCallStart sets the button up from the save data and the
 * selected list. FButtonPower then puts a pick into both lists or takes it out of both. The stock
 * is read here but not changed, so undoing a pick has nothing to refund.
 */
#include "game/ui/level/ItemPausePowerData.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"

namespace {
bool Contains(const std::vector<PowerUp>& v, PowerUp p) { return std::find(v.begin(), v.end(), p) != v.end(); }
void Erase(std::vector<PowerUp>& v, PowerUp p) { std::erase(v, p); }
void Show(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* s = o.Get()) s->SetActive(on);
}
}  // namespace

bool ItemPausePowerData::MUnlocked() const {
    const auto& unlocked = Modules::Save().mPowerUpsUnlocked;
    return size_t(mPowerUp) < unlocked.size() && unlocked[size_t(mPowerUp)] == 1;
}

void ItemPausePowerData::FCallStart() {
    mId = int(mPowerUp);
    // The list is shared, so starting one item empties it for all of them. Start every item before
    // the first pick, or that pick would remain in mPowerUpsSelected alone.
    Modules::mPowerUpsAdded.clear();
    Show(mSelection, false);
    Show(mIconLock, false);
    Show(mIconCount, true);
    mIsActive = false;
    mIsSelected = false;
    mPicksClosed = false;
    if (mIconPowerUp) mIconPowerUp->mColor = Color::White();
    if (mTextCount) mTextCount->mText = std::to_string(Modules::FGetPowerUp(mPowerUp));
    if (!MUnlocked()) {
        Show(mIconCount, false);
        Show(mIconLock, true);
        if (mIconPowerUp) mIconPowerUp->mColor = mColorAlpha;
    }
    // A pick still listed here at the next start counts as active, and FButtonPower then ignores
    // taps on it.
    if (Contains(Modules::mPowerUpsSelected, mPowerUp)) {
        Show(mSelection, true);
        mIsActive = true;
    }
}

void ItemPausePowerData::FButtonPower() {
    if (mIsActive || mPicksClosed || !MUnlocked()) return;
    if (mIsSelected) {
        Show(mSelection, false);
        mIsSelected = false;
        Erase(Modules::mPowerUpsAdded, mPowerUp);
        Erase(Modules::mPowerUpsSelected, mPowerUp);
        return;
    }
    if (Modules::FGetPowerUp(mPowerUp) <= 0) return;
    Show(mSelection, true);
    mIsSelected = true;
    Modules::mPowerUpsAdded.push_back(mPowerUp);
    Modules::mPowerUpsSelected.push_back(mPowerUp);
    if (SceneObject* tick = mSelection.Get()) {
        // The tick grows in on real time: the game is paused.
        tick->SetLocalScale(0.0f);
        Tween::Scale(tick, 1.0f, 0.25f).Ease(Ease::OutBack).Realtime();
    }
}
