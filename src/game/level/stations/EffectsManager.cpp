/*
 * Lends out effect objects from a pool per effect type. A request prepares the pools, looks for a
 * hidden entry to reuse and otherwise copies the template and keeps the copy. No call hands an
 * object back: hiding it is what frees it.
 */
#include "game/level/stations/EffectsManager.h"

#include "engine/SceneObject.h"

void EffectsManager::FPreparePools() {
    if (mPrepared) return;
    mPrepared = true;
    for (EffectsData& data : mEffectData) {
        if (!data.mEffect) continue;
        data.mEffectsPooled.insert(data.mEffectsPooled.begin(), data.mEffect);
        data.mEffect->SetActive(false);
    }
}

SceneObject* EffectsManager::InstantiateEffects(EffectType effectType, Vec2 pos) {
    FPreparePools();
    const size_t type = static_cast<size_t>(ToInt(effectType));
    // A negative type turns into a huge size_t, so this one test rejects both ends.
    if (type >= mEffectData.size()) return nullptr;
    EffectsData& data = mEffectData[type];
    if (!data.mEffect) return nullptr;
    for (SceneObject* pooled : data.mEffectsPooled) {
        if (pooled && !pooled->IsDestroyed() && !pooled->ActiveSelf()) {
            pooled->SetActive(true);
            pooled->SetPosition(pos);
            return pooled;
        }
    }
    SceneObject* copy = MakeCopyOfTemplate(data.mEffect, data.mEffectParent, data.mFactory);
    copy->SetActive(true);
    copy->SetPosition(pos);
    copy->SetLocalRotation(0.0f);
    data.mEffectsPooled.push_back(copy);
    return copy;
}
