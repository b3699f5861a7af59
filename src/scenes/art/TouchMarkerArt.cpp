/*
 * Builds a press marker from a dot and a ring and animates both from one age counter. Make
 * assembles the marker hidden; showing it resets the age, and each frame then ages it and lets
 * FApply set scale and alpha, until its life is over and it deactivates itself. EnsureTouchMarker
 * hands the touch controller a first marker and a factory for more. FApply finds the two parts by
 * name, so the names given in Make must match.
 */
#include "scenes/art/TouchMarkerArt.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/level/stations/FingerTouchController.h"

namespace {
constexpr float kRingSize = 110.0f;  // canvas pixels at full opening
constexpr float kDotSize = 44.0f;
constexpr Color kRing{255, 255, 255, 245};
constexpr Color kRingEdge{150, 88, 48, 220};  // a warm rim, so the ring reads on pale tiles and dark grills alike
constexpr Color kDot{255, 190, 110, 190};

// Clamped before the cast, because converting a float outside 0 to 255 to a byte is undefined.
uint8_t Fade(uint8_t alpha, float k) { return uint8_t(std::clamp(alpha * k, 0.0f, 255.0f)); }
}  // namespace

void TouchMarkerFade::OnFrame(float) {
    mAge += Time::UnscaledDeltaTime();
    if (mAge >= kLife) {
        // FApply is skipped here, so the parts keep their last look until OnShown applies age 0.
        Object()->SetActive(false);
        return;
    }
    FApply();
}

void TouchMarkerFade::FApply() {
    // Halfway, at 0.2 s, t is 0.5 and both open and fade are 0.75: the ring is at scale 0.8625
    // with alpha 183, the dot at scale 0.8.
    const float t = std::clamp(mAge / kLife, 0.0f, 1.0f);
    const float open = 1.0f - (1.0f - t) * (1.0f - t);  // fast at first, easing out
    const float fade = 1.0f - t * t;
    SceneObject* o = Object();
    if (SceneObject* ring = o->Find("Ring")) {
        ring->SetLocalScale(0.45f + 0.55f * open);
        if (auto* img = ring->GetComponent<Image>()) img->mColor.a = Fade(kRing.a, fade);
    }
    if (SceneObject* dot = o->Find("Dot")) {
        dot->SetLocalScale(1.0f - 0.4f * t);
        if (auto* img = dot->GetComponent<Image>()) img->mColor.a = Fade(kDot.a, fade);
    }
}

namespace TouchMarkerArt {

SceneObject* Make(SceneObject* parent) {
    SceneObject* marker = SceneObject::Create("TouchMarker", parent);
    marker->SetOrder(kOrder);
    SceneObject* dot = SceneObject::Create("Dot", marker);
    dot->SetOrder(kOrder);
    auto* dotImg = dot->AddComponent<Image>(Sprite::Shape(Shapes::Circle(kDot, kDot)), Vec2{kDotSize, kDotSize});
    dotImg->mColor = kDot;
    SceneObject* ring = SceneObject::Create("Ring", marker);
    ring->SetOrder(kOrder + 1);
    ShapeStyle ringStyle = Shapes::Ring(Color::White(), 10.0f);
    ringStyle.mOutline = Shapes::ToRgba(kRingEdge);
    ringStyle.mOutlineWidth = 2.5f;
    auto* ringImg = ring->AddComponent<Image>(Sprite::Shape(ringStyle), Vec2{kRingSize, kRingSize});
    ringImg->mColor = kRing;
    marker->AddComponent<TouchMarkerFade>();
    marker->SetActive(false);
    return marker;
}

void EnsureTouchMarker() {
    if (FingerTouchController::Instance()) return;
    SceneObject* canvas = SceneObject::Create("TouchCanvas");
    canvas->SetOrder(kOrder);
    canvas->AddComponent<Canvas>();
    auto* touch = canvas->AddComponent<FingerTouchController>();  // keeps its canvas across scene loads
    touch->mTouchParent = canvas;
    touch->mTouch = Make(canvas);
    touch->mTouchFactory = [](SceneObject* parent) { return Make(parent); };
}

}  // namespace TouchMarkerArt
