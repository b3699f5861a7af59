// Pools the cooking effects (steam while cooking, smoke while about to burn, fire once burned), one pool
// per EffectType. A pooled effect is free while hidden; a cooker hides its effect when it moves on, which
// hands it back. A new copy is made only when every pooled one is showing.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Singleton.h"
#include "game/data/Enums.h"
#include "game/level/stations/ObjectFactory.h"

class SceneObject;

struct EffectsData {
    std::string mName;                     // label
    SceneObject* mEffect = nullptr;        // template; itself the first pool entry
    SceneObject* mEffectParent = nullptr;  // where copies go
    std::vector<SceneObject*> mEffectsPooled;
    ObjectFactory mFactory;                // makes a copy of the template (see ObjectFactory.h)
};

class EffectsManager : public Singleton<EffectsManager> {
public:
    std::vector<EffectsData> mEffectData;  // indexed by EffectType

    void OnFirstFrame() override { FPreparePools(); }

    // Shows a free effect of the type at pos and returns it; null for a type without a template.
    SceneObject* InstantiateEffects(EffectType effectType, Vec2 pos);

    // Puts each template into its pool, hidden. Runs once, on the first frame or the first request.
    void FPreparePools();

private:
    bool mPrepared = false;
};
