// The invisible sheet over the level map that takes the finger: presses, drags and taps go to the
// map controller, which scrolls the strip and decides what a tap opens. One surface instead of a
// button per node lets a drag that starts on a node still scroll the map.
#pragma once

#include "engine/ui/UIElement.h"
#include "game/ui/menu/LevelSelectionController.h"

class MapTouchSurface : public UIElement {
public:
    MapTouchSurface() {
        mRaycastTarget = true;
        mSize = {1920, 1080};
    }
    LevelSelectionController* mMap = nullptr;
    void OnPointerDown(Vec2 p) override {
        if (mMap) mMap->FPointerDown(p);
    }
    void OnPointerDrag(Vec2 p) override {
        if (mMap) mMap->FPointerMove(p);
    }
    void OnPointerUp(Vec2 p, bool) override {
        if (mMap) mMap->FPointerUp(p);
    }
};
