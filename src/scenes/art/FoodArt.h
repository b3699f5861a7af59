// The Burger foods as layered shapes, so a burger visibly grows as it is assembled and an order
// picture shows exactly what was ordered.
//
//   BurgerPicture b = FoodArt::Burger(foodGroup, 1.0f, Layer::kFood);
//   b.mLayers[TableDishes::BurgerShopCheese]   // the cheese slice (hidden until placed)
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/data/Enums.h"

class SceneObject;

// How a dish picture restacks as items go in: not at all (each item has its own fixed place), a
// burger's stack, a hot dog's parting halves, or a cupcake's toppings closing ranks.
enum class DishAssembly { None, Stack, HotDog, CupCake };

// A dish picture: one object per item (the bun object also carries the top piece), and the
// restacking numbers the assembly component needs.
struct LayeredPicture {
    SceneObject* mRoot = nullptr;
    DishAssembly mAssembly = DishAssembly::None;
    std::map<TableDishes, SceneObject*> mLayers;
    SceneObject* mTop = nullptr;    // burger: top bun; hot dog: back half of the bun
    SceneObject* mFront = nullptr;  // hot dog: front half of the bun
    std::vector<float> mTopY;       // burger: top bun local y per item count
    std::vector<Vec2> mBackPos, mFrontPos;  // hot dog: halves per item count
    std::vector<SceneObject*> mFillings;    // burger, cake: fillings bottom to top, for StackArt
    float mFillingBaseY = 0.0f, mFillingStep = 0.12f;
    std::vector<SceneObject*> mPieces;      // cupcake: the toppings, in line-up order
    std::vector<float> mPiecesX;            // cupcake: x of the j-th shown topping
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
SceneObject* Skewer(SceneObject* parent, int state, int order);
SceneObject* Steak(SceneObject* parent, int state, int order);
SceneObject* Pie(SceneObject* parent, int state, int order);
SceneObject* Waffle(SceneObject* parent, int state, int order);
SceneObject* Pancake(SceneObject* parent, int state, int order);
// A cupcake of flavour 0..2 (vanilla, chocolate, strawberry) with its swirl of frosting.
SceneObject* Cupcake(SceneObject* parent, int flavour, int order);

// The cooker food picture sets a room can name (`mFood`), and one of them in a state; null for a
// name the kit does not draw.
bool KnownCookerFood(const std::string& name);
SceneObject* CookerFood(const std::string& name, SceneObject* parent, int state, int order);
}  // namespace FoodArt
