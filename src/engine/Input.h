// Polled pointer state for components that track the pointer themselves (map drag, sliders).
// The engine sets it from Engine::PointerDown/Move/Up; the "this frame" flags hold through the next
// Engine::Step and are cleared at its end.
//
//   if (Input::PointerPressedThisFrame()) mStart = Input::PointerWorld();
//   if (Input::PointerHeld()) ...
//
// The front end also reports the pointer in window pixels (SetPointerScreen) and the back key.
#pragma once

#include "engine/Math.h"

class Input {
public:
    static bool PointerHeld();
    static bool PointerPressedThisFrame();
    static bool PointerReleasedThisFrame();
    static Vec2 PointerWorld();
    static Vec2 PointerScreen();
    static void SetPointerScreen(Vec2 pixels);
    static void PressBackKey();
    static bool BackKeyPressedThisFrame();

private:
    friend class Engine;
    static void Down(Vec2 world);
    static void Move(Vec2 world);
    static void Up(Vec2 world);
    static void EndFrame();
    static void Reset();
};
