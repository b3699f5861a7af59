// The Burger foods as layered shapes, so a burger visibly grows as it is assembled and an order
// picture shows exactly what was ordered.
//
//   BurgerPicture b = FoodArt::Burger(foodGroup, 1.0f, Layer::kFood);
//   b.mLayers[TableDishes::BurgerShopCheese]   // the cheese slice (hidden until placed)
#pragma once

#include <map>
#include <vector>

#include "engine/Math.h"
#include "game/data/Enums.h"

class SceneObject;

// A burger or hot-dog picture: one object per item (the bun object also carries the top piece), and
// the restacking numbers the assembly component needs.
struct LayeredPicture {
    SceneObject* mRoot = nullptr;
    std::map<TableDishes, SceneObject*> mLayers;
    SceneObject* mTop = nullptr;    // burger: top bun; hot dog: back half of the bun
    SceneObject* mFront = nullptr;  // hot dog: front half of the bun
    std::vector<float> mTopY;       // burger: top bun local y per item count
    std::vector<Vec2> mBackPos, mFrontPos;  // hot dog: halves per item count
};

namespace FoodArt {
// Slot order, bottom to top.
const std::vector<TableDishes>& BurgerOrder();
const std::vector<TableDishes>& HotdogOrder();

// A burger under `parent` at local (0, 0), `scale` times the plate size. Every layer starts shown;
// the plate and the order picture hide what is not there.
LayeredPicture Burger(SceneObject* parent, float scale, int order);
LayeredPicture Hotdog(SceneObject* parent, float scale, int order);
// Fries sticking out of their packet; the cola in its cup.
SceneObject* Fries(SceneObject* parent, float scale, int order);
SceneObject* Cola(SceneObject* parent, float scale, int order);

// Food in a cooker in one cooking state (0 raw, 1 cooked, 2 burned).
SceneObject* Patty(SceneObject* parent, int state, int order);
SceneObject* Sausage(SceneObject* parent, int state, int order);
}  // namespace FoodArt
