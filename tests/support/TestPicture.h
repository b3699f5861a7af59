// PNG bytes of a plain picture, written by SDL_image itself, for tests of downloaded pictures.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "engine/render/ShapeStyle.h"

namespace TestPicture {

inline std::string Png(int w, int h, Rgba8 colour) {
    std::vector<Rgba8> pixels(size_t(w) * size_t(h), colour);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return "";
    std::string out(size_t(w) * size_t(h) * 4 + 4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    const bool ok = rw && IMG_SavePNG_RW(s, rw, 0) == 0;
    const Sint64 size = ok ? SDL_RWtell(rw) : 0;
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(s);
    out.resize(size > 0 ? size_t(size) : 0);
    return out;
}

}  // namespace TestPicture
