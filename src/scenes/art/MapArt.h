// The pictures of the level map, drawn on the canvas from our shapes and emoji: an environment's sky,
// hills, ground, landmark restaurant and props, the path between nodes, a level node, a locker, an
// upgrade button and a power-up pick-up. Sizes are given in world units and drawn at 100 px a unit.
#pragma once

#include <string>

#include "engine/Math.h"
#include "scenes/MapLayout.h"

class SceneObject;

namespace MapArt {
constexpr float kUnit = 100.0f;

// The backdrop of one environment (sky, hills, ground, landmark, props) as the child "Backdrop" of
// `parent`, centred on it: one cached layer.
// `before`, when given, is the environment to the left: this one's backdrop fades in from its sky
// and ground over its first few hundred pixels, so the seam between two places is not a hard edge.
void Environment(SceneObject* parent, const MapEnvironment& layout, bool withProps = true,
                 const MapEnvironment* before = nullptr);
// The path from a to b (local units).
void PathSegment(SceneObject* parent, Vec2 a, Vec2 b, Color colour);
// A level node at pos: returns the node object (its controller is added by the caller's builder).
SceneObject* Node(SceneObject* parent, Vec2 pos);
SceneObject* Locker(SceneObject* parent, Vec2 pos, const char* nextEmblem);
SceneObject* UpgradeButton(SceneObject* parent, Vec2 pos, Color accent);
SceneObject* AllMaxBadge(SceneObject* parent, Vec2 pos);
SceneObject* PowerPickup(SceneObject* parent, Vec2 pos, const char* glyph);
}  // namespace MapArt
