// One state of a cooker (raw, cooked, burned) with its food pictures and effect points.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/Enums.h"

class SceneObject;

struct DishCookingData {
    std::string mId;  // author's label
    DishCookedState mDiskCookedState = DishCookedState::Raw;
    std::vector<SceneObject*> mDishes;        // food picture per item level (index level - 1)
    std::vector<SceneObject*> mPointEffects;  // the entry of state s uses point s
    // Run time: this state has been shown since the cooker was last emptied; on the Raw entry it means
    // the cooker is occupied.
    bool mIsCooked = false;

    DishCookingData() = default;
    DishCookingData(std::string id, DishCookedState diskCookedState, std::vector<SceneObject*> dishes,
                    std::vector<SceneObject*> pointEffects, bool isCooked)
        : mId(std::move(id)),
          mDiskCookedState(diskCookedState),
          mDishes(std::move(dishes)),
          mPointEffects(std::move(pointEffects)),
          mIsCooked(isCooked) {}
};
