#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

/// The world camera: centred on its object, showing `mUnitsHigh` world units top to bottom
/// (10.8 by default, so 19.2 x 10.8 units fill the 16:9 frame at 100 pixels per unit).
class Camera : public Component {
public:
    float mUnitsHigh = 10.8f;
    Color mBackground{255, 236, 214, 255};

    /// The first live, active camera of the loaded scenes, or null (the renderer then uses the default).
    static Camera* Main();
    Vec2 Center() const;
    /// Window pixel -> world unit, through the letterbox of a window of the given size.
    Vec2 ScreenToWorld(Vec2 windowPx, Vec2 windowSize) const;
    Vec2 WorldToCanvas(Vec2 world) const;
};
