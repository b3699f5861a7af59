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

#include <map>
#include <string>
#include <vector>

#include "game/data/ContentError.h"
#include "game/data/Enums.h"
#include "game/data/GameContent.h"
#include "game/data/LevelData.h"

// One slot of a plate as the room authors it.
struct RoomSlotFacts {
    TableDishes mItem{};
    bool mNeedsOther = false;
    TableDishes mRequired{};
    std::vector<TableDishes> mExcludes;
};

// A plate of the room: its device, the picture set it draws, its slots.
struct RoomPlateFacts {
    TableDishes mPlate{};
    std::string mDish;
    std::vector<RoomSlotFacts> mSlots;
};

// What the room builder knows about one restaurant's room, for the checks that need the room.
struct RoomFacts {
    Restaurant mRestaurant = Restaurant::Burger;
    std::vector<TableDishes> mItems;  // items the room has stations for
    int mCounterPlaces = 0;           // customer places at the counter
    int mFigures = 0;                 // customer figures available to stand there
    // Optional (left empty, the dish checks below are not made): the plates, what must be in play
    // for an item to reach a plate (its station, and the cooker of a cooked item), and the picture
    // set of each order picture.
    std::vector<RoomPlateFacts> mPlates;
    std::map<TableDishes, std::vector<TableDishes>> mSources;
    std::map<Dishes, std::string> mOrderPictures;
};

class ContentValidator {
public:
    static std::vector<ContentError> Validate(const GameContent& content,
                                              const std::vector<RoomFacts>* rooms = nullptr);
    // Only what the levels ask of the rooms: stations for the items in play, and every ordered dish
    // and tutorial dish makeable on one plate of the room from the items in play.
    // `dir` is the content folder the levels came from, for the file names in the problems.
    static std::vector<ContentError> ValidateLevelsInRooms(const std::vector<LevelData>& levels,
                                                           const std::vector<RoomFacts>& rooms,
                                                           const std::string& dir = "content");
};
