// The clips the synthesiser writes, each a name (the file name without ".wav", the name the game's
// audio roles use) and the function that makes it.
#pragma once

#include <vector>

#include "Dsp.h"

namespace synth {

struct Recipe {
    const char* mName;
    Buffer (*mMake)();
};

// One-shot sounds: interface, kitchen, customers' voices, rewards, fanfares.
const std::vector<Recipe>& EffectRecipes();
// Looping music: the menu and one loop per restaurant; also the grill's sizzle.
const std::vector<Recipe>& LoopRecipes();

}  // namespace synth
