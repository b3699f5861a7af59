#include "game/ui/level/TutorialHighlight.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;

namespace {
constexpr Vec2 kFrameSize{230.0f, 210.0f};
}  // namespace

SceneObject* TutorialHighlight::Build(SceneObject* canvas) {
    SceneObject* root = Node(canvas, "TutorialHighlight");
    auto* self = root->AddComponent<TutorialHighlight>();
    // A warm glow under a bright rim: readable on the white plates and on the dark grills alike.
    Image* glow = Panel(root, "Glow", {}, kFrameSize + Vec2{40, 40}, {255, 214, 64, 70}, {255, 160, 50, 70}, 60, false);
    Image* frame = Panel(glow->Object(), "Frame", {}, kFrameSize, {0, 0, 0, 0}, {0, 0, 0, 0}, 44, false);
    frame->mSprite.mShape.mOutline = {255, 200, 40, 255};
    frame->mSprite.mShape.mOutlineWidth = 10;
    self->mFrame = glow->Object();
    self->mFingerUp = Emoji(root, "FingerUp", "👆", {}, 110)->Object();
    self->mFingerDown = Emoji(root, "FingerDown", "👇", {}, 110)->Object();
    ShiftOrder(root, 240);
    root->SetActive(false);
    return root;
}

Vec2 TutorialHighlight::FingerOffset(float itemY) {
    return FingerFromAbove(itemY) ? Vec2{0.0f, kFingerDistance} : Vec2{0.0f, -kFingerDistance};
}

void TutorialHighlight::OnShown() {
    mTime = 0.0f;
    OnFrame(0.0f);
}

void TutorialHighlight::OnFrame(float dt) {
    mTime += dt;
    const float phase = std::sin(mTime * 6.2831853f / kBouncePeriod);
    const float itemY = Object()->LocalPosition().y;
    // The level session may move a shown frame to the next item, so the side is chosen every frame.
    const bool above = FingerFromAbove(itemY);
    if (mFingerUp && mFingerUp->ActiveSelf() == above) mFingerUp->SetActive(!above);
    if (mFingerDown && mFingerDown->ActiveSelf() != above) mFingerDown->SetActive(above);
    // The finger taps towards the item and back; the frame breathes with it.
    const Vec2 rest = FingerOffset(itemY);
    const float towards = FingerFromAbove(itemY) ? -1.0f : 1.0f;
    const Vec2 at{rest.x, rest.y + towards * kBounce * 0.5f * (phase + 1.0f)};
    if (mFingerUp) mFingerUp->SetLocalPosition(at);
    if (mFingerDown) mFingerDown->SetLocalPosition(at);
    if (mFrame) mFrame->SetLocalScale(1.0f + 0.04f * phase);
}
