// The guide's entries: how each dish of each restaurant is made, as the pictures of its ingredients
// leading to the dish, with a title and a line of explanation (both localization keys). Every dish a
// level orders has its entry under the restaurant whose levels order it.
#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"

struct GuideDetails {
    std::string mName;  // title key
    Restaurant mRestaurant;
    Dishes mServes;                         // the dish of the levels' orders this entry explains
    std::vector<std::string> mIngredients;  // pictures, in the order they go in
    std::string mDish;                      // the finished dish's picture
    std::string mDescription;               // explanation key
};

const std::vector<GuideDetails>& GuideEntries();
