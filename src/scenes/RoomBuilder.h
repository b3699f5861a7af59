// Builds a restaurant room from its authored layout: the scenery, every copy of every kitchen item
// with its pictures per upgrade level and its station components wired to what it feeds, the counter
// places, the dustbin point, and the customer figures. The result is the room record the level
// session plays in.
//
//   RoomBuilder builder;
//   RestaurantData room = builder.Build(layout, levelRoot);
//   gm->mRestaurantData[int(layout.mRestaurant)] = room;
//   gm->FCreateCustomers(layout.mFigures, [&](int i) { return builder.MakeFigure(layout, i); });
#pragma once

#include <map>
#include <vector>

#include "game/data/RestaurantData.h"
#include "scenes/RoomLayout.h"

class DishRawController;
class DishServeController;
class DishCookingController;
class SceneObject;

class RoomBuilder {
public:
    RestaurantData Build(const RoomLayout& layout, SceneObject* parent);
    // One customer figure of the room, parked and hidden.
    SceneObject* MakeFigure(const RoomLayout& layout, int index);

    // The copies built for an item (empty for an item the layout lacks).
    const std::vector<SceneObject*>& Copies(TableDishes item) const;
    SceneObject* Room() const { return mRoom; }
    SceneObject* CustomersParent() const { return mCustomers; }

private:
    void BuildItem(const RoomItem& item, SceneObject* room);
    void Wire(const RoomLayout& layout);

    SceneObject* mRoom = nullptr;
    SceneObject* mCustomers = nullptr;
    SceneObject* mDustbinPoint = nullptr;
    std::map<TableDishes, std::vector<SceneObject*>> mCopies;
    std::map<TableDishes, std::vector<TableItemsUpgrade>> mPictures;
    std::map<TableDishes, std::vector<DishRawController*>> mRaw;
    std::map<TableDishes, std::vector<DishServeController*>> mPlates;
    std::map<TableDishes, std::vector<DishCookingController*>> mCookers;
};
