// Pools the pay flights (coins, likes, dishes rising from a leaving customer to the HUD), one pool per
// TargetType. A flight object is free while hidden; it hides itself when its last icon lands. A new copy
// is made only while every pooled flight of that kind is in the air.
#pragma once

#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "game/data/Enums.h"
#include "game/level/stations/ObjectFactory.h"
#include "game/level/stations/PayAddingController.h"  // callers take a flight and start it

class SceneObject;

struct CollectorData {
    std::string mName;                         // label
    SceneObject* mCollection = nullptr;        // template flight object, carrying a PayAddingController
    SceneObject* mCollectionParent = nullptr;  // where copies go
    std::vector<SceneObject*> mCollectionPooled;
    ObjectFactory mFactory;                    // makes a copy of the template (see ObjectFactory.h)
};

class PayCollectorController : public Singleton<PayCollectorController> {
public:
    std::vector<CollectorData> mCollectorData;  // indexed by TargetType

    void OnFirstFrame() override { FPreparePools(); }

    // A shown flight object of the kind; null for a kind without a template.
    SceneObject* InstantiateCollector(TargetType targetType);
    void FPreparePools();

private:
    bool mPrepared = false;
};
