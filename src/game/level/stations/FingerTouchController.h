// The little marker shown wherever the player touches, in every scene. One instance, kept across scene
// loads; markers are pooled and a new one is made only while every pooled marker is showing. How a
// marker fades and hides itself again is authored on the template.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/ui/UIElement.h"
#include "game/level/stations/ObjectFactory.h"

class SceneObject;

class FingerTouchController : public Singleton<FingerTouchController> {
public:
    SceneObject* mTouch = nullptr;        // template; itself the first pool entry
    SceneObject* mTouchParent = nullptr;  // where copies go (this object when null, so they persist too)
    // Weak: a marker made under a scene object that a scene load removes simply drops out.
    std::vector<Ref<SceneObject>> mTouchPooled;
    ObjectFactory mTouchFactory;          // makes a copy of the template (see ObjectFactory.h)

    void OnCreate() override;
    void OnFirstFrame() override { FPreparePool(); }
    void OnFrame(float dt) override;

    // Shows a marker at a world point (what a touch does). Markers under a canvas are placed at the
    // canvas pixel over that point, so they can be drawn above the pages.
    SceneObject* FShowTouch(Vec2 world);
    void FPreparePool();

private:
    static Vec2 FScreenToWorld(Vec2 windowPx);
    bool FMarkersOnCanvas() const;
    Vec2 FMarkerPoint(Vec2 world) const;
    bool mPrepared = false;
    Ref<UIElement> mUiPress;  // the page element whose press was shown last
};
