#pragma once
#include <functional>
#include <vector>
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Letterbox.h"

class RenderDevice;

/// Where a renderable draws: in world units seen through the camera, or in canvas pixels (centre
/// origin, y up). Components convert their own coordinates to frame pixels through it.
struct RenderContext {
    RenderDevice* mDevice = nullptr;
    bool mCanvas = false;
    Vec2 mCamera;            // world: camera centre
    float mUnitsHigh = 10.8f;
    /// Draws queued to run after everything else (an open drop-down list lies over every page).
    std::vector<std::function<void()>>* mOverlay = nullptr;

    float PixelsPerUnit() const { return mCanvas ? 1.f : Letterbox::kCanvasH / mUnitsHigh; }
    Vec2 ToFrame(Vec2 p) const {
        float cx = p.x, cy = p.y;
        if (!mCanvas) Letterbox::WorldToCanvas(p.x, p.y, cx, cy, mCamera.x, mCamera.y, mUnitsHigh);
        return {Letterbox::CanvasToFrameX(cx), Letterbox::CanvasToFrameY(cy)};
    }
    /// Engine rotation is counter-clockwise with y up; the frame's is clockwise with y down.
    static float ToFrameDegrees(float engineDegrees) { return -engineDegrees; }
};

/// A component that draws. The scene renderer calls Draw once per frame for each live one, in the
/// engine's drawing order (world first, then the canvases).
class Renderable : public Component {
public:
    virtual void Draw(RenderContext& ctx) = 0;
};
