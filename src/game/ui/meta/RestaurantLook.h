// How each restaurant is shown on the menu's pages: its name's localization key (the Restaurant value's
// name, as the guide's title reads it), its emblem from the emoji set and its card colours.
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
