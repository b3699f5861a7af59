// The authored description of a restaurant room as content/rooms.json gives it: where the counter
// places, the dustbin and every copy of every kitchen item stand, what kind of station each item is
// and what it feeds. The room builder turns one of these into scene objects; nothing here touches the
// scene, so the file can be checked on its own (tests, validator).
//
//   std::vector<RoomLayout> rooms;
//   std::string error;
//   if (!LoadRoomLayouts(path, rooms, error)) { Log::Error(error); ... }
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/data/ContentValidator.h"
#include "game/data/Enums.h"

// One item slot of a plate (the authored half of DishServeData).
struct RoomSlot {
    std::string mId;
    TableDishes mRestaurantItemsName{};
    TableDishes mRequiredItem{};
    bool mIsRequiredOtherItem = false;
    std::vector<TableDishes> mExcludeItems;
};

enum class RoomStationKind { Raw, Cooker, Plate, Squeeze, Dustbin };

struct RoomStation {
    RoomStationKind mKind = RoomStationKind::Raw;
    // Raw: how it behaves, the device that receives, the item whose level selects the preparing
    // picture, preparation time.
    DishState mDishState = DishState::Serve;
    TableDishes mPlacingItem{};
    TableDishes mCookingItem{};
    float mTimeToServe = 0;
    // Raw and Cooker: the item whose copies receive what this station gives.
    TableDishes mFeeds{};
    // Cooker: the food it delivers and the picture set of that food.
    TableDishes mItemName{};
    std::string mFood;
    // Raw and Cooker: the station's own sounds (looped while preparing or cooking; while ready or
    // burned), by clip name; empty plays nothing.
    std::string mClipCooking;
    std::string mClipBurning;
    // Plate: the picture set of the dish, the raw stations whose items go on it, its slots.
    std::string mDish;
    std::vector<TableDishes> mStations;
    std::vector<RoomSlot> mSlots;
};

struct RoomItem {
    std::string mName;
    TableDishes mRestaurantItemsName{};
    bool mDependOnOtherItem = false;
    TableDishes mItemShowUpgrade{};
    std::string mArt;
    std::vector<Vec2> mCopies;
    RoomStation mStation;
};

struct RoomOrderPicture {
    Dishes mDishes = Dishes::None;
    std::string mArt;
    std::vector<TableDishes> mParts;
};

struct RoomLayout {
    std::string mRestaurantName;
    Restaurant mRestaurant = Restaurant::Burger;
    std::string mTheme;
    // The pictures on the menu board behind the counter (emoji), left to right.
    std::vector<std::string> mMenu;
    std::vector<Vec2> mCustomerPositions;
    Vec2 mPointDustbin;
    int mFigures = 0;
    std::vector<RoomItem> mRestaurantItems;
    std::vector<RoomOrderPicture> mOrderPictures;

    // The entry for an item, or null.
    const RoomItem* FindItem(TableDishes item) const;
    // What the level checks need to know of this room (stations, plates, sources, order pictures).
    RoomFacts Facts() const;
};

// Parses the rooms file text. On a malformed file returns false and sets `error` to one line naming
// the file (`sourceName`), the entry and the field; `out` is then left unchanged.
bool ParseRoomLayouts(const std::string& text, const std::string& sourceName, std::vector<RoomLayout>& out,
                      std::string& error);
bool LoadRoomLayouts(const std::string& path, std::vector<RoomLayout>& out, std::string& error);
