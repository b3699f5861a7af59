/*
 * Hands out pay flights by reusing hidden ones and copying the template when none is free. The
 * active state of a flight is the only record of whether it is in use, so nothing has to be
 * returned explicitly.
 */
#include "game/level/stations/PayCollectorController.h"

#include "engine/SceneObject.h"

void PayCollectorController::FPreparePools() {
    if (mPrepared) return;
    // A second pass would insert each template into its pool again and hide it in mid-flight.
    mPrepared = true;
    for (CollectorData& data : mCollectorData) {
        if (!data.mCollection) continue;
        // The template itself is the first pooled flight, so the first request needs no copy.
        data.mCollectionPooled.insert(data.mCollectionPooled.begin(), data.mCollection);
        data.mCollection->SetActive(false);
    }
}

SceneObject* PayCollectorController::InstantiateCollector(TargetType targetType) {
    FPreparePools();
    const size_t type = static_cast<size_t>(ToInt(targetType));
    if (type >= mCollectorData.size()) return nullptr;
    CollectorData& data = mCollectorData[type];
    if (!data.mCollection) return nullptr;
    for (SceneObject* pooled : data.mCollectionPooled) {
        if (pooled && !pooled->IsDestroyed() && !pooled->ActiveSelf()) {
            pooled->SetActive(true);
            return pooled;
        }
    }
    SceneObject* copy = MakeCopyOfTemplate(data.mCollection, data.mCollectionParent, data.mFactory);
    data.mCollectionPooled.push_back(copy);
    return copy;
}
