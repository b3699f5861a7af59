#include "engine/Random.h"

#include <random>

namespace {
// The engine algorithm is fixed by the standard; only the distributions vary between libraries,
// so the mapping to ranges is done here.
std::mt19937& Generator() {
    static std::mt19937 gen(5489u);
    return gen;
}
}  // namespace

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

uint32_t Random::NextUInt() { return static_cast<uint32_t>(Generator()()); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
    uint64_t r = (uint64_t(NextUInt()) * span) >> 32;
    return int(int64_t(min) + int64_t(r));
}

float Random::Value() { return float(double(NextUInt()) / 4294967295.0); }

float Random::Range(float min, float max) {
    if (max <= min) return min;
    float v = min + (max - min) * Value();
    return v > max ? max : v;
}
