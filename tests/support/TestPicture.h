// PNG bytes of a plain picture, written by SDL_image itself, as a downloaded picture would be.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/ShapeStyle.h"

// One colour, through a file (the promotion tests keep what they download on disk anyway).
inline std::string PngBytes(int w = 60, int h = 36) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 120, 40, 255));
    const auto path = std::filesystem::temp_directory_path() / ("sizzle-picture-" + std::to_string(::getpid()) + ".png");
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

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
