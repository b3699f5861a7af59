#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderable.h"
#include "engine/ui/CachedLayer.h"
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

// The outermost cached layer an object belongs to (itself or an ancestor), remembered per frame.
CachedLayer* LayerOf(SceneObject* o, std::unordered_map<SceneObject*, CachedLayer*>& memo) {
    if (!o) return nullptr;
    auto it = memo.find(o);
    if (it != memo.end()) return it->second;
    CachedLayer* outer = LayerOf(o->Parent(), memo);
    CachedLayer* own = o->GetComponent<CachedLayer>();
    CachedLayer* r = outer ? outer : own && own->IsActiveAndEnabled() ? own : nullptr;
    memo[o] = r;
    return r;
}

// One canvas object's renderables, clipped by the masks above it (up to `within` when it is drawn
// into a layer, whose own clip is set around the whole layer).
void DrawCanvasObject(RenderDevice& device, RenderContext& canvas, SceneObject* o, const SceneObject* within) {
    UIClip clip = UIClip::For(o, within);
    if (clip.Empty()) return;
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
    // Cached layers are a compositor matter: the graphics card draws every object in its place.
    std::unordered_map<SceneObject*, CachedLayer*> layerOf;
    std::unordered_map<CachedLayer*, std::vector<SceneObject*>> members;
    if (device.IsSoft())
        for (SceneObject* o : ui)
            if (CachedLayer* l = LayerOf(o, layerOf)) members[l].push_back(o);
    for (SceneObject* o : ui) {
        CachedLayer* layer = device.IsSoft() ? LayerOf(o, layerOf) : nullptr;
        if (!layer) {
            DrawCanvasObject(device, canvas, o, nullptr);
            continue;
        }
        // A layer is drawn whole where its first part comes in the order (and its entry then goes).
        auto it = members.find(layer);
        if (it == members.end()) continue;
        SceneObject* root = layer->Object();
        // The masks above the layer stay where they are while it moves: they cut the whole layer.
        const UIClip outer = UIClip::For(root);
        if (outer.mActive)
            device.PushClip(Letterbox::CanvasToFrameX(outer.mX0), Letterbox::CanvasToFrameY(outer.mY1), std::max(0.f, outer.mX1 - outer.mX0),
                            std::max(0.f, outer.mY1 - outer.mY0));
        // Anchored on its parent: a layer keeps its own offset (and its pieces theirs) to the fraction
        // of a pixel, and what moves is the parent.
        const Vec2 anchor = canvas.ToFrame(root->Parent() ? root->Parent()->Position() : root->Position());
        device.BeginLayer(anchor.x, anchor.y);
        for (SceneObject* part : it->second) DrawCanvasObject(device, canvas, part, root);
        device.EndLayer(layer->mPicture);
        if (outer.mActive) device.PopClip();
        members.erase(it);
    }
    for (auto& draw : overlay) draw();
    device.EndFrame();
}
