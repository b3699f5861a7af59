/*
 * FShowDialogBox sets the text, starts the opening animation and launches Removal, which waits,
 * plays the closing animation and hides the object once that has ended.
 */
#include "game/ui/widgets/DialogBoxController.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"

void DialogBoxController::SetState(int state) {
    mState = state;
    SceneObject* b = mBubble.Get() ? mBubble.Get() : Object();
    Tween::Kill(b);
    if (state == 1) {
        b->SetLocalScale(0.0f);
        Tween::Scale(b, 1.0f, 0.3f).Ease(Ease::OutBack).Realtime();
    } else if (state == 2) {
        Tween::Scale(b, 0.0f, kCloseTime).Ease(Ease::InBack).Realtime();
    }
}

void DialogBoxController::FShowDialogBox(const std::string& text) {
    Object()->SetActive(true);
    if (!mText) mText = GetComponent<Text>();
    if (!mText) mText = Object()->GetComponentInChildren<Text>(true);
    if (mText) mText->mText = text;
    SetState(1);
    if (SceneObject* home = mParent.Get()) Object()->SetParent(home, true);
    // Without this the earlier showing's timer would close the bubble early on the new text.
    if (mRemoval) StopSequence(mRemoval);
    mRemoval = StartSequence(Removal());
}

Sequence DialogBoxController::Removal() {
    co_await Wait(kShowTime);
    SetState(2);
    co_await Wait(kCloseTime);
    // Marks the sequence as finished, so the next showing has nothing to stop.
    mRemoval = 0;
    Object()->SetActive(false);
}
