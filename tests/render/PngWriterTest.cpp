#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/render/PngWriter.h"

namespace {

// What libpng (through SDL_image) reads back from our bytes, as 0xAARRGGBB.
std::vector<uint32_t> ReadBack(const std::vector<uint8_t>& png, int& w, int& h) {
    std::vector<uint32_t> out;
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), int(png.size()));
    SDL_Surface* s = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) return out;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    w = c->w;
    h = c->h;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch);
        out.insert(out.end(), row, row + w);
    }
    SDL_FreeSurface(c);
    return out;
}

// Flat areas, gradients both ways and noise: each of the row filters wins somewhere.
std::vector<uint32_t> Picture(int w, int h, int pitch, uint32_t seed) {
    std::vector<uint32_t> px(size_t(pitch) * size_t(h), 0xDEADBEEF);  // the pitch's spare pixels are junk
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p;
            if (y < h / 4) p = 0xFFFFEEDDu;
            else if (y < h / 2) p = 0xFF000000u | uint32_t(x & 255) << 16 | uint32_t(y & 255) << 8 | 40u;
            else if (x < w / 2) p = uint32_t(rng());
            else p = 0x80000000u | uint32_t((x * 7 + y * 3) & 255);
            px[size_t(y) * size_t(pitch) + size_t(x)] = p;
        }
    return px;
}
}  // namespace

TEST(PngWriter, ReadsBackExactlyAtAnySizeBandingAndPitch) {
    struct Case {
        int w, h, pitch, threads;
    } cases[] = {
        {1, 1, 1, 0},        // the smallest picture
        {7, 3, 9, 4},        // fewer rows than a band: one band whatever the threads
        {300, 200, 300, 1},  // one thread
        {300, 200, 320, 3},  // bands of uneven height, a padded pitch
        {1920, 1080, 1920, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " threads " + std::to_string(c.threads));
        const std::vector<uint32_t> px = Picture(c.w, c.h, c.pitch, uint32_t(c.w * 31 + c.h));
        const std::vector<uint8_t> png = PngWriter::Encode(px.data(), c.w, c.h, c.pitch, c.threads);
        ASSERT_FALSE(png.empty());
        int w = 0, h = 0;
        const std::vector<uint32_t> back = ReadBack(png, w, h);
        ASSERT_EQ(w, c.w);
        ASSERT_EQ(h, c.h);
        size_t wrong = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (back[size_t(y) * size_t(w) + size_t(x)] != px[size_t(y) * size_t(c.pitch) + size_t(x)]) ++wrong;
        EXPECT_EQ(wrong, 0u);
    }
}

TEST(PngWriter, TheBandsDoNotChangeThePicture) {
    // A picture written in one piece and in eight reads back the same: the pieces join into one stream.
    const std::vector<uint32_t> px = Picture(640, 480, 640, 5);
    int w1 = 0, h1 = 0, w8 = 0, h8 = 0;
    const auto one = ReadBack(PngWriter::Encode(px.data(), 640, 480, 640, 1), w1, h1);
    const auto eight = ReadBack(PngWriter::Encode(px.data(), 640, 480, 640, 8), w8, h8);
    ASSERT_EQ(one.size(), size_t(640 * 480));
    EXPECT_EQ(one, eight);
}

TEST(PngWriter, OpaqueStoresFullAlphaAndKeepsTheColours) {
    // A compositor frame may hold translucent alpha where a widget cleared: the file is opaque anyway.
    const std::vector<uint32_t> px = Picture(200, 150, 210, 9);
    int w = 0, h = 0;
    const auto back = ReadBack(PngWriter::Encode(px.data(), 200, 150, 210, 2, true), w, h);
    ASSERT_EQ(back.size(), size_t(200 * 150));
    size_t wrong = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            if (back[size_t(y) * 200 + size_t(x)] != (px[size_t(y) * 210 + size_t(x)] | 0xFF000000u)) ++wrong;
    EXPECT_EQ(wrong, 0u);
}

TEST(PngWriter, RefusesNothingToWriteAndReportsAFileItCannotWrite) {
    const std::vector<uint32_t> px(16, 0xFF102030u);
    EXPECT_TRUE(PngWriter::Encode(nullptr, 4, 4, 4).empty());
    EXPECT_TRUE(PngWriter::Encode(px.data(), 0, 4, 4).empty());
    EXPECT_TRUE(PngWriter::Encode(px.data(), 4, 4, 3).empty()) << "a pitch shorter than a row";

    std::string error;
    EXPECT_FALSE(PngWriter::Write("/nonexistent-folder/shot.png", px.data(), 4, 4, 4, error));
    EXPECT_FALSE(error.empty());

    const auto path = std::filesystem::temp_directory_path() / ("sizzle-pngwriter-" + std::to_string(::getpid()) + ".png");
    error.clear();
    ASSERT_TRUE(PngWriter::Write(path.string(), px.data(), 4, 4, 4, error)) << error;
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 4);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
}
