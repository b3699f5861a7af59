/*
 * Scales the panel up from zero on show and down to zero on close; the page object is hidden only
 * when the shrink completes, or at once if there is no panel.
 */
#include "game/ui/framework/PopUpAnimation.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"

void PopUpAnimation::ShowAnimation() {
    SceneObject* pop = mPop.Get();
    if (!pop) return;
    // A close still running would hide the page under the new pop-in.
    Tween::Kill(pop);
    pop->SetLocalScale(0.0f);
    Tween::Scale(pop, 1.0f, kShowDuration).Ease(Ease::OutBack).Realtime();
}

void PopUpAnimation::CloseAnimation() {
    SceneObject* pop = mPop.Get();
    if (!pop) {
        ClosePopUp();
        return;
    }
    Tween::Kill(pop);
    // The completion checks a Ref because the component may be gone when the tween ends.
    Ref<PopUpAnimation> self(this);
    Tween::Scale(pop, 0.0f, kCloseDuration).Ease(Ease::InBack).Realtime().OnComplete([self] {
        if (PopUpAnimation* p = self.Get()) p->ClosePopUp();
    });
}

void PopUpAnimation::ClosePopUp() {
    if (SceneObject* pop = mPop.Get()) pop->SetLocalScale(1.0f);
    if (Object()) Object()->SetActive(false);
}
