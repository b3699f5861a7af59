/*
 * Decides on map entry whether a locker stays hidden, shows its ticket count or opens, and answers
 * taps on it. FLockerOpened has to run first, since FPress uses the id, target and scale it
 * stores.
 */
#include "game/ui/menu/ItemLockerController.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/menu/ItemLevelController.h"

bool ItemLockerController::FLockerOpened(int id, const LockerState& state) {
    mId = id;
    mTarget = Modules::mTargetLocker[size_t(id)];
    mScale = Object()->LocalScale();
    mLockersOpened = Modules::Save().mLockersOpened;
    if (mTextTickets) mTextTickets->Object()->SetActive(false);
    // Lockers open in order, so a count of 3 means lockers 1 to 3 are open and hide themselves
    // without paying again.
    if (mLockersOpened >= mId) {
        Object()->SetActive(false);
        return false;
    }
    if (mTextTickets) {
        mTextTickets->Object()->SetActive(true);
        mTextTickets->mText = std::to_string(state.mTickets) + "/" + std::to_string(mTarget);
    }
    if (!state.mOpensNow) return false;
    SaveData& save = Modules::Save();
    save.mLockersOpened = mId;
    // The list is indexed by restaurant: opening id 3 needs at least 4 entries, and added ones
    // start at 0, still closed.
    if (int(save.mRestaurantsUnlocked.size()) <= mId) save.mRestaurantsUnlocked.resize(size_t(mId) + 1, 0);
    save.mRestaurantsUnlocked[size_t(mId)] = 1;
    Modules::FAddDiamonds(Modules::mRewardAmountChestBox);
    return true;
}

void ItemLockerController::FPress() {
    if (!Modules::mInputLevelSelection || Modules::Save().mLockersOpened >= mId) return;
    ItemLevelController::FPulse(Object(), mScale);
    // The target and the reward are set before the chest box page is requested.
    Modules::mTargetTicketsChestBox = mTarget;
    // The page tells what opening pays, which is what FLockerOpened grants.
    Modules::mRewardChestBox = Modules::mRewardAmountChestBox;
    if (UIManagerMenu* m = UIManagerMenu::Instance()) {
        m->FCallLevelSelectionAni(UIManagerMenu::kTweenOut);
        m->FShowPage(PagesMenu::ChestBox);
    }
    AudioManager::PlayButtonClick();
}
