// The engine core: owns scenes and objects and runs frames.
//
//   Engine::Step(1.0f / 60);            // one frame
//   Engine::RunFrames(120, 1.0f / 60);  // headless fixed-step driver
//   Engine::Reset();                    // tests: destroy everything (hooks run), drop scene
//                                       // registrations, time and input back to start;
//                                       // the Clock fake and the Random seed are left alone
//
// One frame (Step) runs, in order:
//   1. time advances (Time::DeltaTime = dt * time scale)
//   2. OnFirstFrame / OnFrame of every active, enabled component (in creation order; components
//      added during this pass wait for the next frame)
//   3. 1-D bodies
//   4. sequences waiting on time, the next frame or a predicate (in start order)
//   5. tweens
//   6. trigger contacts begin/end
//   7. sequences waiting for the end of the frame
//   8. deferred destroys (OnHidden, OnDestroy, delete)
//   9. a pending scene switch; the input "this frame" flags are cleared
// Pointer and focus calls are dispatched at once, between frames. Everything here (and every scene
// object, component, sequence and tween) is game-thread only; worker threads hand work over first.
//
// Renderers read the graph: Scenes() (active first, then persistent), each Scene's Roots(), each
// SceneObject's Children(), ActiveInHierarchy(), WorldTransform(), Order(); or CollectDrawOrder().
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"

class Scene;
class SceneObject;
class Collider2D;

class Engine {
public:
    static void Step(float dt);
    static void RunFrames(int frames, float dt = 1.0f / 60.0f);
    // Steps until pred() holds (checked before each frame); false if maxFrames ran out.
    static bool RunUntil(const std::function<bool()>& pred, int maxFrames, float dt = 1.0f / 60.0f);
    static bool InStep();
    static void Reset();

    // The app lost (false) or regained (true) focus: OnFocus on every active, enabled component.
    static void SetFocus(bool hasFocus);
    static bool HasFocus();

    // Pointer in world units. Down presses the topmost live collider under it (OnPress on its
    // object's components); Move sends OnDragOff once when the held pointer leaves the pressed
    // collider; Up sends OnRelease to the pressed object.
    static void PointerDown(Vec2 world);
    static void PointerMove(Vec2 world);
    static void PointerUp(Vec2 world);
    // The object of the topmost live collider under the point, or null.
    static SceneObject* HitTest(Vec2 world);
    static Collider2D* HitTestCollider(Vec2 world);

    // Active scene, then persistent scene.
    static std::vector<Scene*> Scenes();
    // Every active object, back to front (the order renderers draw and hits are resolved in).
    static void CollectDrawOrder(std::vector<SceneObject*>& out);
    // "root/child/..." in the active scene, then the persistent one.
    static SceneObject* FindObject(std::string_view path);

    // Raised at the end of every Step (after the scene switch): front ends and benchmarks hook here.
    static Event<>& FrameEnded();
};
