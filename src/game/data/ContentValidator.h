// Checks what the game code assumes of authored content and does not check again at run time: the
// sizes it indexes directly (three sub-levels, three pays, two upgrade costs, one entry per item,
// achievement and task), positive targets, valid references, and that every ordered dish can be made
// from the items its level puts in play.
//
//   std::vector<ContentError> problems = ContentValidator::Validate(content);
//   std::vector<ContentError> problems = ContentValidator::Validate(content, &rooms);  // with room facts
//
// An empty result means the content is sound. Each problem names file, entry and field.
#pragma once

#include <vector>

#include "game/data/ContentError.h"
#include "game/data/Enums.h"
#include "game/data/GameContent.h"

// What the room builder knows about one restaurant's room, for the checks that need the room.
struct RoomFacts {
    Restaurant mRestaurant = Restaurant::Burger;
    std::vector<TableDishes> mItems;  // items the room has stations for
    int mCounterPlaces = 0;           // customer places at the counter
    int mFigures = 0;                 // customer figures available to stand there
};

class ContentValidator {
public:
    static std::vector<ContentError> Validate(const GameContent& content,
                                              const std::vector<RoomFacts>* rooms = nullptr);
};
