// The game's one random source, seedable so random choices are repeatable in tests.
//
//   Random::Seed(42);
//   int i = Random::Range(0, 4);          // 0..3, max exclusive
//   float f = Random::Range(0.5f, 1.5f);  // min..max inclusive
//
// Same sequence on every platform for a given seed (no standard-library distributions).
// Game-thread only.
#pragma once

#include <cstdint>

class Random {
public:
    static void Seed(uint32_t seed);
    // min..maxExclusive-1; returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // min..max inclusive; returns min when max <= min.
    static float Range(float min, float max);
    // 0..1 inclusive.
    static float Value();
    static uint32_t NextUInt();
};
