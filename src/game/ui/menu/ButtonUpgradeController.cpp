/*
 * Answers a tap on a restaurant's upgrade button: FButtonClick checks that the level map is the
 * current page, starts the bounce and leaves the page change to FOpen, which runs 0.15 s later.
 */
#include "game/ui/menu/ButtonUpgradeController.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/framework/UIManagerMenu.h"

void ButtonUpgradeController::FButtonClick() {
    UIManagerMenu* m = UIManagerMenu::Instance();
    if (mClicked || !m || m->mPageMenuCurrent != PagesMenu::LevelSelection) return;
    // Drops further taps until FOpen resumes, so one bounce opens one page.
    mClicked = true;
    Tween::Scale(Object(), mScale * 1.08f, 0.1f).Ease(Ease::Linear);
    // Delayed by the length of the first tween, so growing and shrinking follow each other.
    Tween::Scale(Object(), mScale, 0.1f).Delay(0.1f).Ease(Ease::Linear);
    AudioManager::PlayButtonClick();
    StartSequence(FOpen());
}

Sequence ButtonUpgradeController::FOpen() {
    co_await Wait(0.15f);
    mClicked = false;
    if (UIManagerMenu* m = UIManagerMenu::Instance()) {
        m->mRestaurant = mRestaurant;
        // The page sits over the map: the map must not take the taps meant for it.
        Modules::mInputLevelSelection = false;
        m->FShowPage(PagesMenu::Upgrade);
        m->FCallLevelSelectionAni(UIManagerMenu::kTweenOut);
    }
}
