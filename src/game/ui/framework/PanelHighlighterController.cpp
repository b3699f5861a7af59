/*
 * Animates the highlight frame by easing mSize towards mSizeSqueeze while mSqueeze is set. Closing
 * uses the same motion with the original size as its target, and mSqueezeOut then hides the object
 * at the end.
 */
#include "game/ui/framework/PanelHighlighterController.h"

#include <cmath>

#include "engine/SceneObject.h"

namespace {
// Ties go to the even number (the default rounding mode), so 4.5 and 5.5 round to 4 and 6.
float RoundEven(float v) { return std::nearbyint(v); }
}  // namespace

void PanelHighlighterController::CallStart(Vec2 size, Vec2 pos) {
    mSqueeze = false;
    // Cancels a close still running, which would otherwise hide the frame once it reached the
    // target.
    mSqueezeOut = false;
    mSize = mSizeOriginal;
    mSizeSqueeze = size;
    if (Object())
        Object()->SetLocalPosition({pos.x + float(mScreenWidth / 2), pos.y + float(mScreenHeight / 2)});
    mSqueeze = true;
}

void PanelHighlighterController::CloseHighlighter() {
    mSizeSqueeze = mSizeOriginal;
    mSqueeze = true;
    mSqueezeOut = true;
}

void PanelHighlighterController::OnFrame(float dt) {
    if (!mSqueeze) return;
    mSize = Lerp(mSize, mSizeSqueeze, Clamp01(dt * 5.0f));
    // Easing only nears the target, so equal rounded sizes count as arrived.
    if (RoundEven(mSize.x) == RoundEven(mSizeSqueeze.x) && RoundEven(mSize.y) == RoundEven(mSizeSqueeze.y)) {
        mSqueeze = false;
        if (mSqueezeOut && Object()) Object()->SetActive(false);
    }
}
