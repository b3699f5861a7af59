/*
 * Keeps all polled input in one file-local struct that the reporting calls write and the queries
 * read, without locking.
 */
#include "engine/Input.h"

namespace {
struct InputState {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool back = false;
    Vec2 world;
    Vec2 screen;
} gInput;
}  // namespace

bool Input::PointerHeld() { return gInput.held; }
bool Input::PointerPressedThisFrame() { return gInput.pressed; }
bool Input::PointerReleasedThisFrame() { return gInput.released; }
Vec2 Input::PointerWorld() { return gInput.world; }
Vec2 Input::PointerScreen() { return gInput.screen; }
void Input::SetPointerScreen(Vec2 pixels) { gInput.screen = pixels; }
void Input::PressBackKey() { gInput.back = true; }
bool Input::BackKeyPressedThisFrame() { return gInput.back; }

// The pressed flag latches apart from held: a Down and Up between two frames leave held false but
// pressed and released both true, so a quick tap is still seen.
void Input::Down(Vec2 world) {
    gInput.held = true;
    gInput.pressed = true;
    gInput.world = world;
}
void Input::Move(Vec2 world) { gInput.world = world; }
void Input::Up(Vec2 world) {
    gInput.held = false;
    gInput.released = true;
    gInput.world = world;
}
// Held and both positions carry over because they are lasting state.
void Input::EndFrame() {
    gInput.pressed = false;
    gInput.released = false;
    gInput.back = false;
}
void Input::Reset() { gInput = InputState{}; }
