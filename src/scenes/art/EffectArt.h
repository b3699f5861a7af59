// The pooled cooking effects: steam rising off cooking food, smoke and sparks while cooked food is
// about to burn, and flames once it has burned. Each is a small object whose parts loop their own
// motion; the cooker shows and hides it.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/data/Enums.h"

class SceneObject;

// Loops the parts of an effect: puffs drift up, grow and fade; flames flicker.
class EffectAnimArt : public Component {
public:
    EffectType mType = EffectType::Cooking;
    struct Part {
        SceneObject* mObject;
        Vec2 mBase;
        float mPhase;
    };
    std::vector<Part> mParts;
    float mTime = 0;
    void OnShown() override { mTime = 0; }
    void OnFrame(float dt) override;
};

namespace EffectArt {
// A new effect of the type under `parent` (hidden state is up to the pool).
SceneObject* Make(EffectType type, SceneObject* parent);
}
