// The music loop of each restaurant, by `Restaurant` value. The one place a kitchen's music is named:
// the level session plays the entry of its level's restaurant, so a new room needs no audio code.
#pragma once

#include <array>

#include "game/data/Enums.h"

inline constexpr int kRestaurantCount = 6;

inline constexpr std::array<const char*, kRestaurantCount> kRestaurantMusic = {
    "music_burger",    // Burger
    "music_bbq",       // BBQ
    "music_bakery",    // Bakery
    "music_icecream",  // IceCream
    "music_sandwich",  // Sandwich
    "music_seafood",   // SeaFood
};

inline constexpr const char* kMenuMusic = "music_menu";

// The loop of restaurant r; empty (nothing plays) for a value outside the table.
inline const char* RestaurantMusic(Restaurant r) {
    const int i = static_cast<int>(r);
    return i >= 0 && i < kRestaurantCount ? kRestaurantMusic[static_cast<size_t>(i)] : "";
}
