#include "engine/render/SceneRenderer.h"

#include <functional>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIClip.h"

namespace {
int gDrawn = 0;

// Whether an object lies under a canvas, remembered per frame so deep hierarchies are walked once.
bool UnderCanvas(SceneObject* o, std::unordered_map<SceneObject*, bool>& memo) {
    if (!o) return false;
    auto it = memo.find(o);
    if (it != memo.end()) return it->second;
    bool r = o->GetComponent<Canvas>() != nullptr || UnderCanvas(o->Parent(), memo);
    memo[o] = r;
    return r;
}
}  // namespace

int SceneRenderer::LastDrawCount() { return gDrawn; }

void SceneRenderer::RenderFrame(RenderDevice& device) {
    Camera* cam = Camera::Main();
    Color bg = cam ? cam->mBackground : Color{255, 236, 214, 255};
    device.BeginFrame({bg.r, bg.g, bg.b, 255});
    gDrawn = 0;

    static std::vector<SceneObject*> order;
    order.clear();
    Engine::CollectDrawOrder(order);
    std::unordered_map<SceneObject*, bool> memo;
    memo.reserve(order.size() * 2);
    std::vector<std::function<void()>> overlay;

    RenderContext world;
    world.mDevice = &device;
    world.mOverlay = &overlay;
    if (cam) {
        world.mCamera = cam->Center();
        world.mUnitsHigh = cam->mUnitsHigh;
    }
    RenderContext canvas = world;
    canvas.mCanvas = true;

    std::vector<SceneObject*> ui;
    for (SceneObject* o : order) {
        if (UnderCanvas(o, memo)) {
            ui.push_back(o);
            continue;
        }
        for (auto& c : o->Components())
            if (auto* r = dynamic_cast<Renderable*>(c.get()); r && r->IsActiveAndEnabled()) {
                r->Draw(world);
                ++gDrawn;
            }
    }
    for (SceneObject* o : ui) {
        UIClip clip = UIClip::For(o);
        if (clip.Empty()) continue;
        bool pushed = false;
        for (auto& c : o->Components()) {
            auto* r = dynamic_cast<Renderable*>(c.get());
            if (!r || !r->IsActiveAndEnabled()) continue;
            if (clip.mActive && !pushed) {
                device.PushClip(Letterbox::CanvasToFrameX(clip.mX0), Letterbox::CanvasToFrameY(clip.mY1), clip.mX1 - clip.mX0, clip.mY1 - clip.mY0);
                pushed = true;
            }
            r->Draw(canvas);
            ++gDrawn;
        }
        if (pushed) device.PopClip();
    }
    for (auto& draw : overlay) draw();
    device.EndFrame();
}
