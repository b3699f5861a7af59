// The kitchen devices and ingredient stations of every room, drawn from rounded shapes and food
// pictures. A device is drawn once per upgrade level with that level's trim (plain, silver, gold),
// so a bought upgrade is visible on the table.
#pragma once

#include <string>

#include "engine/Math.h"

class SceneObject;

namespace StationArt {
// The station pictures the kit draws (a room's `mArt` must be one of them).
bool Known(const std::string& art);
// Tap area of a station, in world units.
Vec2 Size(const std::string& art);
// The picture of `art` at upgrade level 1..3, a new child of `copy`.
SceneObject* Body(SceneObject* copy, const std::string& art, int level, int order);
// Where food sits on a plate or cooker, relative to the copy.
Vec2 FoodAnchor(const std::string& art);
// The picture a preparing station shows while its timer runs (fries in the basket), or null.
SceneObject* Preparing(SceneObject* copy, const std::string& art, int level, int order);
}  // namespace StationArt
