// A raw-item station: the bowl of cutlets, the basket of buns, the coke machine. Using it (a tap, or by
// itself for self-serving machines) sends its item onto a plate, into a free cooker, or onto a plate
// after a preparation timer, by mDishState:
//   Serve        straight onto the first plate slot that can take it
//   Cook         raw food into the first free cooker (mDishData holds cookers)
//   ServeDelay   a preparation timer of mTimeToServe, then onto the plate
//   ServeItself  like ServeDelay, but it also starts by itself whenever a plate has room
//
// A plate slot is usable when it is empty, is for mItemName, and its prerequisite (if any) is already on
// that plate. Only the first <upgrade level of mPlacingItem> devices of mDishData are in play.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/data/Enums.h"
#include "game/level/stations/StationTimer.h"

class DishCookingController;
class DishServeController;
class SceneObject;

class DishRawController : public Component {
public:
    // ---- authored ----
    TableDishes mItemName = TableDishes::BurgerShopBurgers;
    TableDishes mPlacingItem = TableDishes::BurgerShopBurgerTrays;
    TableDishes mCookingItem = TableDishes::BurgerShopBurgers;
    DishState mDishState = DishState::Serve;
    std::vector<SceneObject*> mDishData;     // plates, or cookers for Cook, in order
    std::vector<SceneObject*> mDishCooking;  // preparing pictures, one per level of mCookingItem
    StationTimer mTimer;                     // frame, fill and fill amount
    float mTimeToServe = 0.0f;
    std::string mClipCooking;                // looped while preparing

    // ---- run time ----
    std::vector<DishServeController*> mDishServeController;
    std::vector<DishCookingController*> mDishCookingController;
    int mDishIndex = 0;
    int mCookingItemLevel = 0;
    float mCookTimer = 0.0f;
    bool mCookDish = false;

    void OnMessage(Message message) override;
    void OnFrame(float dt) override;
    void OnHidden() override;

    void FCallStart();
    void FShowDish();
    void ServeDish(bool showTimer = false);
    Sequence FShowDishItself(float delay = 0.0f);

    // The first usable slot of the plates in play: plate index and slot index, or false.
    bool FFindUsableSlot(int& plate, int& slot) const;
    // Some plate in play has an empty slot for the item (prerequisites aside): a self-serving machine
    // has work to do.
    bool FPlateHasRoom() const;
    // Number of receiving devices in play.
    int FDevicesInPlay(size_t listed) const;

private:
    // ServeDish(true) for each empty slot of the item on the plates in play, while no preparation runs.
    void FServeEverySlot();
    void ShowDish();
    // Points mDishIndex at a plate that can take the finished item now; false when none can.
    bool FTakeTarget();
    void FShowPreparing(bool show);
};
