/*
 * Moves one kind of item from a station to plates or cookers, at once or after a preparation
 * timer. FShowDish picks the path by mDishState; ServeDish finds a plate, records it in mDishIndex
 * and either starts the timer or hands over through ShowDish. OnFrame runs the timer and delivers
 * when it is full, then lets a self-serving station begin again. mCookDish marks a running
 * preparation, and FCallStart must fill the device lists before a plate or cooker can be found.
 */
#include "game/level/stations/DishRawController.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "game/level/stations/DishCookingController.h"
#include "game/level/stations/DishServeController.h"
#include "game/level/stations/StationFeedback.h"
#include "game/level/stations/StationLevel.h"

void DishRawController::OnMessage(Message message) {
    if (message == Message::FCallStart) FCallStart();
}

void DishRawController::FCallStart() {
    if (mDishState == DishState::ServeDelay || mDishState == DishState::ServeItself) {
        mCookDish = false;
        mTimer.Hide();
    }
    // Rebuilt on each start, so a restart adds no duplicates. Devices without the wanted component
    // are skipped, so mDishIndex counts within these lists and not within mDishData.
    mDishServeController.clear();
    mDishCookingController.clear();
    for (SceneObject* device : mDishData) {
        if (!device) continue;
        if (mDishState == DishState::Cook) {
            if (auto* cooker = device->GetComponent<DishCookingController>()) mDishCookingController.push_back(cooker);
        } else if (auto* plate = device->GetComponent<DishServeController>()) {
            mDishServeController.push_back(plate);
        }
    }
    for (SceneObject* picture : mDishCooking)
        if (picture) picture->SetActive(false);
    // Levels count from 1 and picture indexes from 0; a level of 0 gives -1, for which
    // FShowPreparing shows nothing.
    mCookingItemLevel = StationLevel::ItemLevel(mCookingItem) - 1;
    StartSequence(FShowDishItself(1.0f));
}

int DishRawController::FDevicesInPlay(size_t listed) const {
    const int level = StationLevel::ItemLevel(mPlacingItem);
    return std::min(level, static_cast<int>(listed));
}

bool DishRawController::FFindUsableSlot(int& plateIndex, int& slotIndex) const {
    const int plates = FDevicesInPlay(mDishServeController.size());
    for (int p = 0; p < plates; ++p) {
        const DishServeController* plate = mDishServeController[static_cast<size_t>(p)];
        if (!plate || !plate->FTakesItems()) continue;
        for (size_t s = 0; s < plate->mDishServeData.size(); ++s) {
            if (plate->mDishServeData[s].mRestaurantItemsName != mItemName) continue;
            if (!plate->FIsSlotReady(s)) continue;
            plateIndex = p;
            slotIndex = static_cast<int>(s);
            return true;
        }
    }
    return false;
}

// May be true while FFindUsableSlot finds nothing, since prerequisites and flying plates are not
// considered; ServeDish then returns without starting.
bool DishRawController::FPlateHasRoom() const {
    const int plates = FDevicesInPlay(mDishServeController.size());
    for (int p = 0; p < plates; ++p) {
        const DishServeController* plate = mDishServeController[static_cast<size_t>(p)];
        if (!plate) continue;
        for (const DishServeData& slot : plate->mDishServeData)
            if (slot.mRestaurantItemsName == mItemName && !slot.mIsCooked) return true;
    }
    return false;
}

void DishRawController::FShowDish() {
    switch (mDishState) {
    case DishState::Serve:
        ServeDish(false);
        break;
    case DishState::Cook: {
        const int cookers = FDevicesInPlay(mDishCookingController.size());
        for (int i = 0; i < cookers; ++i) {
            DishCookingController* cooker = mDishCookingController[static_cast<size_t>(i)];
            // An occupied cooker is passed over whatever the state of its food; with every cooker
            // in play occupied, the call does nothing.
            if (!cooker || cooker->FIsOccupied()) continue;
            cooker->FShowDishToCook(DishCookedState::Raw);
            StationLevel::AddCooker(cooker);
            return;
        }
        break;
    }
    case DishState::ServeDelay:
        FServeEverySlot();
        break;
    case DishState::ServeItself:
        // Without a timer there is no delivery to wake the next preparation, so every cup in play is
        // filled now rather than only the first.
        if (StationLevel::PowerUp(PowerUp::InstantCook)) FServeEverySlot();
        else ServeDish(true);
        break;
    }
}

void DishRawController::FServeEverySlot() {
    // Normally the first empty slot starts the timer and the rest find it running; with InstantCook
    // each one is filled at once by this same call.
    const int plates = FDevicesInPlay(mDishServeController.size());
    for (int p = 0; p < plates; ++p) {
        DishServeController* plate = mDishServeController[static_cast<size_t>(p)];
        if (!plate) continue;
        for (size_t s = 0; s < plate->mDishServeData.size(); ++s) {
            const DishServeData& slot = plate->mDishServeData[s];
            // ServeDish searches for the slot itself, so this loop only decides how often to call
            // it. mCookDish is tested anew for each slot because the first call may start the
            // timer, which stops the rest.
            if (!slot.mIsCooked && slot.mRestaurantItemsName == mItemName && !mCookDish) ServeDish(true);
        }
    }
}

void DishRawController::ServeDish(bool showTimer) {
    int plate = 0, slot = 0;
    if (!FFindUsableSlot(plate, slot)) return;
    mDishIndex = plate;
    if (showTimer && !StationLevel::PowerUp(PowerUp::InstantCook)) {
        // Called again while preparing (a self-serving machine woken by a plate) it starts over.
        mCookTimer = 0.0f;
        mTimer.SetFill(0.0f);
        mTimer.Show(StationTimerLook::Green);
        FShowPreparing(true);
        mCookDish = true;
        StationFeedback::Current().PlayClip(mClipCooking, true);
        return;
    }
    ShowDish();
}

void DishRawController::OnFrame(float dt) {
    if (!mCookDish) return;
    mCookTimer += dt;
    mTimer.SetFill(mTimeToServe > 0.0f ? std::min(mCookTimer / mTimeToServe, 1.0f) : 1.0f);
    if (mCookTimer < mTimeToServe) return;
    // The plate chosen at the start may have been served, thrown or filled meanwhile: the item goes to
    // the next plate that takes it, or stays ready here until one does.
    if (!FTakeTarget()) return;
    // Cleared before the next preparation is asked for below; cleared after it, it could cancel
    // the one just started.
    mCookDish = false;
    mTimer.SetFill(0.0f);
    mTimer.Hide();
    ShowDish();
    StartSequence(FShowDishItself(0.0f));
    StationFeedback::Current().StopClip(mClipCooking);
    StationFeedback::Current().PlayShared(StationSound::DishReady);
}

// The plate chosen at the start keeps its claim if it can still take the item; otherwise the first
// usable plate in order wins. With plates 0 and 1 and mDishIndex 1, plate 0 is considered only
// when plate 1 cannot take it.
bool DishRawController::FTakeTarget() {
    const int plates = FDevicesInPlay(mDishServeController.size());
    if (mDishIndex >= 0 && mDishIndex < plates) {
        const DishServeController* chosen = mDishServeController[static_cast<size_t>(mDishIndex)];
        if (chosen && chosen->FTakesItems())
            for (size_t s = 0; s < chosen->mDishServeData.size(); ++s)
                if (chosen->mDishServeData[s].mRestaurantItemsName == mItemName && chosen->FIsSlotReady(s)) return true;
    }
    int plate = 0, slot = 0;
    if (!FFindUsableSlot(plate, slot)) return false;
    mDishIndex = plate;
    return true;
}

void DishRawController::ShowDish() {
    if (mDishIndex >= 0 && static_cast<size_t>(mDishIndex) < mDishServeController.size()) {
        if (DishServeController* plate = mDishServeController[static_cast<size_t>(mDishIndex)]) {
            plate->FShowFood(mItemName);
            // FShowFood reports acceptance through mCanServe; the slot was checked beforehand, so
            // the answer is cleared unread.
            plate->mCanServe = false;
        }
    }
    FShowPreparing(false);
}

void DishRawController::FShowPreparing(bool show) {
    if (mCookingItemLevel < 0 || static_cast<size_t>(mCookingItemLevel) >= mDishCooking.size()) return;
    if (SceneObject* picture = mDishCooking[static_cast<size_t>(mCookingItemLevel)]) picture->SetActive(show);
}

Sequence DishRawController::FShowDishItself(float delay) {
    co_await Wait(delay);
    // The state and the room are checked after the wait, since a plate may fill up meanwhile. For
    // the other states this does nothing, so callers need not check.
    if (mDishState == DishState::ServeItself && FPlateHasRoom()) FShowDish();
}

void DishRawController::OnHidden() {
    // A hidden station makes no sound; its preparation picks up where it was if it is shown again.
    if (mCookDish) StationFeedback::Current().StopClip(mClipCooking);
    // Going away with its scene: the timer may be going too.
    if (IsDestroyed() || Object()->IsDestroyed()) return;
    mTimer.Hide();
}
