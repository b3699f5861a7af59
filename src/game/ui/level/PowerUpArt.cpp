/*
 * Maps each power-up to the emoji that stands for it.
 */
#include "game/ui/level/PowerUpArt.h"

namespace PowerUpArt {
const char* Glyph(PowerUp p) {
    // Without a default case, compilers can warn about a missing power-up; a value matching no
    // case falls through to the star.
    switch (p) {
        case PowerUp::NoOverCook: return "🧯";
        case PowerUp::DoublePay: return "💰";
        case PowerUp::InstantCook: return "⚡";
        case PowerUp::HelpingHand: return "🤝";
        case PowerUp::ComboExtender: return "⏳";
        case PowerUp::BigMagicPudding: return "🍮";
        case PowerUp::MoreCustomers: return "👥";
        case PowerUp::MoreTime: return "⏱️";
        case PowerUp::CupCake: return "🧁";
    }
    return "⭐";
}
}  // namespace PowerUpArt
