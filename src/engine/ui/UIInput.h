#pragma once
#include <string>
#include "engine/Event.h"
#include "engine/Math.h"

class UIElement;

/// Keys that editing and navigation care about; the front end maps its keyboard to these.
enum class UIKey { Backspace, Delete, Left, Right, Home, End, Enter, SelectAll };  // new keys go last: recordings store the value

/// The one pointer (mouse or touch) and the keyboard, from the front end to the game. A press goes to
/// the topmost UI element under it (by drawing order, inside its masks); when no element takes it,
/// it goes on to the world's colliders through the engine, in world units. Escape and the Android back
/// button are the back key.
class UIInput {
public:
    /// Window size in window pixels, for the letterbox mapping.
    static void SetWindowSize(Vec2 size);
    static Vec2 WindowSize();

    // Pointer in window pixels.
    static void PointerDown(Vec2 windowPx);
    static void PointerMove(Vec2 windowPx);
    static void PointerUp(Vec2 windowPx);
    // The same in canvas pixels (centre origin, y up): tests and scripted sessions.
    static void PointerDownCanvas(Vec2 canvas);
    static void PointerMoveCanvas(Vec2 canvas);
    static void PointerUpCanvas(Vec2 canvas);
    static void Wheel(float dy);

    static void TextInput(const std::string& utf8);
    static void KeyDown(UIKey key);
    /// Escape / Android back: raises OnBackKey and the engine's back-key flag.
    static void BackKey();
    static Event<>& OnBackKey();
    /// A wheel turn over no scroll view, and a key no text field took: for screens that scroll
    /// themselves (the level map).
    static Event<float>& OnUnhandledWheel();
    static Event<UIKey>& OnUnhandledKey();

    /// Topmost UI element that takes the pointer at a canvas point, or null.
    static UIElement* HitTest(Vec2 canvas);
    /// The UI element holding the current press, or null.
    static UIElement* Pressed();
    /// Forgets the current press (tests, scene switches).
    static void Reset();
};
