/*
 * Keeps one fixed row of looks per restaurant and hands out references to it.
 */
#include "game/ui/meta/RestaurantLook.h"

#include <array>

namespace {
// Rows follow the numeric order of Restaurant, because LookOf uses the value as the index.
const std::array<RestaurantLook, 6> kLooks{{
    {"Burger Shop", "🍔", {255, 170, 70, 255}, {232, 110, 30, 255}},
    {"BBQ", "🍖", {236, 96, 72, 255}, {180, 50, 40, 255}},
    {"Bakery", "🥧", {240, 190, 120, 255}, {196, 130, 70, 255}},
    {"Ice Cream Parlour", "🍦", {250, 150, 200, 255}, {210, 90, 160, 255}},
    {"Sandwich Bar", "🥪", {140, 200, 90, 255}, {80, 150, 50, 255}},
    {"Seafood", "🦐", {90, 180, 240, 255}, {40, 116, 200, 255}},
}};
}  // namespace

const RestaurantLook& LookOf(Restaurant r) {
    const int i = static_cast<int>(r);
    // A value outside 0 to 5 falls back to the first row.
    return kLooks[static_cast<size_t>(i < 0 || i > 5 ? 0 : i)];
}
