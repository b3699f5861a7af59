/*
 * Shows one map node from the state the map hands it and runs its scale animations. FCallStart
 * stores the state and the rest scale, then FRefresh sets stars, icon, lock and ticket and lets
 * FAnimate start or stop the breathing. Both tweens work on the same object's scale, so FGrowIn
 * stops the breath and restarts it only on completion.
 */
#include "game/ui/menu/ItemLevelController.h"

#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIManagerMenu.h"

void ItemLevelController::FCallStart(int levelNo, const NodeState& state) {
    mLevelNo = levelNo + 1;
    // The current scale becomes the rest size for later tweens, so call this with the node at full
    // size, not in the middle of a breath or a grow.
    mScale = Object()->LocalScale();
    mState = state;
    mSubLevelNo = state.mStars;
    if (mTextLevelNo) mTextLevelNo->mText = std::to_string(mLevelNo);
    FRefresh();
}

void ItemLevelController::FRefresh() {
    for (size_t i = 0; i < mStars.size(); ++i)
        if (mStars[i]) mStars[i]->SetActive(int(i) < mSubLevelNo);
    UIManagerMenu* menu = UIManagerMenu::Instance();
    if (mIconLevel && menu) {
        switch (mState.mLook) {
            case NodeLook::Completed: mIconLevel->mSprite = menu->mSpriteLevelCompleted; break;
            case NodeLook::Frontier: mIconLevel->mSprite = menu->mSpriteLevelUnlocked; break;
            default: mIconLevel->mSprite = menu->mSpriteLevelLocked; break;
        }
    }
    if (mTextLevelNo)
        mTextLevelNo->mColor = mState.mLook == NodeLook::Locked ? Color{236, 230, 224, 255} : Color::White();
    if (mLock) mLock->SetActive(mState.mLook == NodeLook::Locked);
    if (mTicket) mTicket->SetActive(mState.mTicket);
    FAnimate(mState.mLook == NodeLook::Frontier);
}

void ItemLevelController::FAnimate(bool on) {
    // The breath loops without end and can be stopped at any size, so the rest scale is put back
    // before a new one starts.
    mBreath.Kill();
    Object()->SetLocalScale(mScale);
    // The level to play breathes, so the eye finds it on a busy map.
    if (on) mBreath = Tween::Scale(Object(), mScale * 1.12f, 0.55f).Ease(Ease::InOutSine).Loops(-1, LoopType::Yoyo);
}

void ItemLevelController::FGrowIn(float seconds) {
    mBreath.Kill();
    mGrow.Kill();
    Object()->SetLocalScale(Vec2{0, 0});
    // The tween may outlive the component, so its callback goes through a Ref and does nothing
    // once the node is gone.
    Ref<ItemLevelController> self(this);
    mGrow = Tween::Scale(Object(), mScale, seconds).Ease(Ease::OutBack).OnComplete([self] {
        if (ItemLevelController* c = self.Get()) c->FAnimate(c->mState.mLook == NodeLook::Frontier);
    });
}

void ItemLevelController::OnHidden() {}

void ItemLevelController::FPulse(SceneObject* obj, Vec2 rest) {
    Tween::Scale(obj, rest * 1.08f, 0.1f).Ease(Ease::Linear);
    Tween::Scale(obj, rest, 0.1f).Delay(0.1f).Ease(Ease::Linear);
}
