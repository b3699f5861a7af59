// The picture of each power-up, shared by the HUD and the result pages.
#pragma once

#include "game/data/Enums.h"

namespace PowerUpArt {
const char* Glyph(PowerUp p);
}
