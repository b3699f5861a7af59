#include "engine/InputTape.h"

#include "engine/Engine.h"

namespace {
InputTape::Sink gSink;
int gDepth = 0;
bool gShut = false;
}  // namespace

void InputTape::SetSink(Sink sink) { gSink = std::move(sink); }
bool InputTape::Recording() { return bool(gSink); }
void InputTape::Note(const TapeEvent& e) {
    // Calls made by the game itself during a frame come back by themselves when the frame is replayed.
    if (gSink && gDepth <= 1 && !Engine::InStep()) gSink(e);
}

InputTape::Scope::Scope() : mOuter(gDepth == 0) { ++gDepth; }
InputTape::Scope::~Scope() { --gDepth; }

void InputTape::SetLiveShut(bool shut) { gShut = shut; }
bool InputTape::LiveShut() { return gShut; }
