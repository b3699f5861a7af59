// The touch marker: a soft ring that opens and fades where the player presses, drawn on its own
// canvas above every page and kept for the whole run.
//
//   TouchMarkerArt::EnsureTouchMarker();   // once per run (later calls do nothing)
#pragma once

#include "engine/Component.h"

class SceneObject;

// Opens and fades a marker each time it is shown, then hides it so its pool can use it again. Runs on
// real time, so markers also fade while the pause page holds the game still.
class TouchMarkerFade : public Component {
public:
    static constexpr float kLife = 0.4f;

    void OnShown() override { mAge = 0.0f; FApply(); }
    void OnFrame(float dt) override;

private:
    void FApply();
    float mAge = 0.0f;
};

namespace TouchMarkerArt {
// Drawing order of the marker canvas: above the pages and the toasts.
constexpr int kOrder = 2000;

// One marker (hidden until shown) under `parent`, a canvas or one of its children.
SceneObject* Make(SceneObject* parent);

// Creates the marker canvas with its FingerTouchController unless the run already has one.
void EnsureTouchMarker();
}  // namespace TouchMarkerArt
