// Synthesises every sound clip of the game as 16-bit mono WAV files at build time, so the repository
// holds no audio files: one clip per audio role, the rising-pitch collection sounds, and the music
// loops of the menu and of each restaurant.
//
// Usage: sizzle_synth OUTPUT_DIR
#include <cstdio>
#include <string>

#include "Recipes.h"

namespace {
uint32_t Hash(const char* s) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (; *s; ++s) h = (h ^ uint8_t(*s)) * 16777619u;
    return h;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sizzle_synth OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Clips that were renamed or retired must not linger where the game looks for clips.
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".wav") std::filesystem::remove(e.path(), ec);
    for (const auto* list : {&synth::EffectRecipes(), &synth::LoopRecipes()}) {
        for (const synth::Recipe& r : *list) {
            synth::SeedNoise(Hash(r.mName));
            const std::filesystem::path path = dir / (std::string(r.mName) + ".wav");
            if (!synth::WriteWav(path, r.mMake())) {
                std::fprintf(stderr, "sizzle_synth: cannot write %s\n", path.string().c_str());
                return 1;
            }
        }
    }
    return 0;
}
