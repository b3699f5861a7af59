#pragma once
#include "engine/Component.h"

/// Marks an object as the root of a UI layer. Everything below it is drawn in canvas pixels (1920 x
/// 1080 reference, centre origin) over the world, letterboxed with it. Keep the canvas object at the
/// origin with scale 1.
class Canvas : public Component {};
