// The seafood restaurant's pictures: its stations (steaming pots, the grill, the lemonade jug), the
// foods its cookers hold and the dishes its plates fill. The general kit (StationArt, FoodArt,
// DishArt) asks here for the names it does not draw itself, so a room names these like any other.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "scenes/art/FoodArt.h"

class SceneObject;

namespace SeafoodArt {
bool KnownStation(const std::string& art);
Vec2 StationSize(const std::string& art);
Vec2 StationFoodAnchor(const std::string& art);
// Draws the station at one upgrade level into `g` (the level's group); false for a name not drawn here.
bool StationBody(SceneObject* g, const std::string& art, int level, int order);

bool KnownFood(const std::string& name);
SceneObject* Food(const std::string& name, SceneObject* parent, int state, int order);

bool KnownDish(const std::string& art);
std::vector<TableDishes> DishParts(const std::string& art);
// The dish picture on a plate (`bubble` false) or in an order bubble (`bubble` true).
LayeredPicture Dish(const std::string& art, SceneObject* parent, int order, bool bubble);
}  // namespace SeafoodArt
