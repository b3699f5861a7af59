// The pictures and names the menu pages share: a glyph for every kitchen item, the emblem and name of
// each restaurant, and the frame colour of an upgrade level.
#pragma once

#include <string>

#include "engine/Math.h"
#include "game/data/Enums.h"

namespace MenuArt {
const char* ItemGlyph(TableDishes item);
const char* RestaurantGlyph(Restaurant r);
// Localization key of the restaurant's name.
const char* RestaurantName(Restaurant r);
// Frame of an item card at upgrade level 1 (copper), 2 (silver), 3 (gold): top and bottom colours.
Color LevelTop(int level);
Color LevelBottom(int level);
}  // namespace MenuArt
