// How each restaurant is shown on the menu's pages: its name's localization key (the name a player
// reads, since English texts are their own keys), its emblem from the emoji set and its card colours.
#pragma once

#include <string>

#include "engine/Math.h"
#include "game/data/Enums.h"

struct RestaurantLook {
    const char* mNameKey;
    const char* mGlyph;
    Color mTop, mBottom;
};

const RestaurantLook& LookOf(Restaurant r);
