// The tutorial of a sub-level: steps the player is walked through while the first customers come in.
#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"

struct IntroSteps {
    std::string mName;  // author's label
    // A raw-item tap counts only when this list is exactly that item; a plate may be served only when
    // its prepared items are exactly this list.
    std::vector<TableDishes> mDishes;
    TableDishes mDishPlacement = TableDishes::BurgerShopBurgers;  // item whose first copy gets the highlight
    IntroNextStepState mIntroNextStepState = IntroNextStepState::Immediate;
    bool mShowDescription = false;
    std::string mDescription;  // localization key of the explanation
};

struct Intro {
    int mCustomersToBoard = 0;  // while the tutorial runs, no customer beyond this many is called in
    std::vector<IntroSteps> mIntroSteps;  // empty: no tutorial
};
