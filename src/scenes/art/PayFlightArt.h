// The pay flights: a handful of coins (or hearts, or burgers for a dishes target) that rise from a
// served customer and arc into the HUD's counter.
#pragma once

#include "engine/Math.h"
#include "game/data/Enums.h"

class SceneObject;

namespace PayFlightArt {
// Where the flights land, in world units: over the HUD's progress counter, top left.
constexpr Vec2 kCollector{-8.35f, 4.75f};
// A flight object for `type` under `parent`: its PayAddingController with five icons on routes.
SceneObject* Make(TargetType type, SceneObject* parent, SceneObject* collector);
}
