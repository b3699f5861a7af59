#pragma once
#include <vector>
#include "engine/render/ShapeStyle.h"

class RenderDevice;
class SceneObject;

/// Draws one frame of the loaded scenes: every renderable outside a canvas through the main camera,
/// then every canvas element over it, both in the engine's drawing order, with mask clipping, and
/// finally the overlays (open drop-down lists).
class SceneRenderer {
public:
    /// Draws into the device's frame (BeginFrame ... EndFrame included).
    static void RenderFrame(RenderDevice& device);
    /// How many renderables the last frame drew (benchmarks, tests).
    static int LastDrawCount();
};
