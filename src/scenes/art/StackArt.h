// Keeps the fillings of a burger picture stacked without gaps: whichever of them are shown sit one
// on another in kitchen order (patty, cheese, tomato, lettuce, sauces), so a burger of bun, patty and
// lettuce has its lettuce right on the patty. The top bun is placed by the dish's own restacking
// component from the item count, which matches because every filling adds the same height.
#pragma once

#include <vector>

#include "engine/Component.h"

class SceneObject;

class StackArt : public Component {
public:
    std::vector<SceneObject*> mFillings;  // bottom to top
    float mBaseY = 0.0f;
    float mStep = 0.12f;

    void OnShown() override { FRestack(); }
    void OnMessage(Message) override { FRestack(); }
    // Cheap enough to run every frame, which also covers pictures shown without a message.
    void OnFrame(float) override { FRestack(); }
    void FRestack();
};
