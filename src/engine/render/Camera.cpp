/*
 * Picks the active camera and converts points between window, letterboxed canvas and world. Both
 * conversions use Center() and mUnitsHigh, so they follow the camera's object and zoom.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Letterbox.h"

Camera* Camera::Main() {
    // Search order decides between several active cameras: scenes first, then roots, then each
    // root's components.
    for (Scene* s : Engine::Scenes())
        for (auto& root : s->Roots())
            for (Camera* c : root->GetComponentsInChildren<Camera>())
                if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

Vec2 Camera::Center() const { return Object() ? Object()->Position() : Vec2{}; }

Vec2 Camera::ScreenToWorld(Vec2 px, Vec2 windowSize) const {
    // The letterbox depends on the window's size, so pixels become canvas coordinates before world
    // ones.
    Letterbox box(windowSize.x, windowSize.y);
    float cx, cy, x, y;
    box.WindowToCanvas(px.x, px.y, cx, cy);
    Vec2 c = Center();
    Letterbox::CanvasToWorld(cx, cy, x, y, c.x, c.y, mUnitsHigh);
    return {x, y};
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
    Vec2 c = Center();
    float cx, cy;
    Letterbox::WorldToCanvas(world.x, world.y, cx, cy, c.x, c.y, mUnitsHigh);
    return {cx, cy};
}
