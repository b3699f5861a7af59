/*
 * Passes an address to SDL_OpenURL only while an atomic flag, false at start, is set; a
 * switched-off browser and an SDL failure both log and return false.
 */
#include "engine/render/Browser.h"

#include <SDL.h>

#include <atomic>

#include "engine/Log.h"

namespace {
std::atomic<bool> gEnabled{false};
}

void Browser::SetEnabled(bool enabled) { gEnabled = enabled; }
bool Browser::Enabled() { return gEnabled; }

bool Browser::Open(const std::string& url) {
    if (!gEnabled) {
        Log::Info("browser off; would open %s", url.c_str());
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("cannot open %s: %s", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}
