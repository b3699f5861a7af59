#include "game/ui/framework/PopUpAnimation.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/UIElement.h"

namespace {
int HighestOrder(const SceneObject* o) {
    int order = o->Order();
    for (const auto& c : o->Children()) order = std::max(order, HighestOrder(c.get()));
    return order;
}
}  // namespace

void PopUpAnimation::ShowAnimation() {
    SceneObject* pop = mPop.Get();
    if (!pop) return;
    // A close still running would hide the page under the new pop-in.
    Tween::Kill(pop);
    FCover(false);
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
    FCover(true);
    Ref<PopUpAnimation> self(this);
    Tween::Scale(pop, 0.0f, kCloseDuration).Ease(Ease::InBack).Realtime().OnComplete([self] {
        if (PopUpAnimation* p = self.Get()) p->ClosePopUp();
    });
}

void PopUpAnimation::ClosePopUp() {
    FCover(false);
    if (SceneObject* pop = mPop.Get()) pop->SetLocalScale(1.0f);
    if (Object()) Object()->SetActive(false);
}

void PopUpAnimation::ShowAtOnce() {
    FCover(false);
    if (SceneObject* pop = mPop.Get()) {
        Tween::Kill(pop);
        pop->SetLocalScale(1.0f);
    }
}

bool PopUpAnimation::FIsClosing() const {
    const SceneObject* cover = mCover.Get();
    return cover && cover->ActiveSelf();
}

// However the page went (hidden at once while it popped out), it comes back without the cover.
void PopUpAnimation::OnHidden() { FCover(false); }

void PopUpAnimation::FCover(bool on) {
    SceneObject* page = Object();
    if (!page) return;
    SceneObject* cover = mCover.Get();
    if (!on) {
        if (cover) cover->SetActive(false);
        return;
    }
    if (!cover) {
        cover = SceneObject::Create("ClosingCover", page);
        auto* e = cover->AddComponent<UIElement>();
        e->mSize = {Letterbox::kCanvasW * 1.5f, Letterbox::kCanvasH * 1.5f};
        e->mRaycastTarget = true;
        mCover = cover;
    }
    // Last among the page's pieces and no lower than any of them: on top of all it shows.
    cover->SetAsLastSibling();
    cover->SetOrder(HighestOrder(page));
    cover->SetActive(true);
}
