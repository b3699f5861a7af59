// A serving plate (burger tray, hot-dog plate, cup, glass): slots that fill one item at a time, a tap
// that sends the plate to the first open order made of exactly its items, and the discard flight to
// the dustbin.
//
// Wiring (authored; the room builder fills it from content, tests build it in code):
//   mServeDishParent     the food group: flies when served or thrown, gets FShowStuffing/FResetStuffing
//   mDishRawControllers  stations whose items go here; the first one's item level picks the slot
//                        pictures, and the self-serving ones are woken when the plate empties
//   mDishServeData       the slots, in order (item, prerequisite, exclusions, picture per plate level)
//
// Flights move the food group in world space at distance x 2.5 per second, so each takes 0.4 s.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/data/DishServeData.h"
#include "game/data/Enums.h"

class CustomerController;
class DishRawController;
class SceneObject;

class DishServeController : public Component {
public:
    static constexpr float kFlightFactor = 25.0f;
    static constexpr float kAutoServeDelay = 0.5f;

    // ---- authored ----
    SceneObject* mServeDishParent = nullptr;
    std::vector<DishRawController*> mDishRawControllers;
    std::vector<DishServeData> mDishServeData;

    // ---- run time ----
    bool mCanServe = false;
    std::vector<TableDishes> mDishPrepared;
    bool mServe = false;  // flying to a customer
    bool mThrow = false;  // flying to the dustbin
    Vec2 mPosOriginal;
    Vec2 mScaleOriginal{1.0f, 1.0f};
    float mTime = 0.0f;
    Vec2 mPointServe;
    Vec2 mPointDustbin;
    SceneObject* mDustbin = nullptr;
    Ref<CustomerController> mCustomerController;
    // The dish slot and dish this flight serves, fixed when it leaves.
    int mServeSlot = 0;
    Dishes mServeDish = Dishes::None;
    int mDishesLevel = 0;

    void OnFirstFrame() override;
    void OnFrame(float dt) override;
    void OnMessage(Message message) override;

    void FCallStart();
    void ResetPlate();
    // Offers an item; afterwards mCanServe tells whether it was placed.
    void FShowFood(TableDishes restaurantItemsName);
    void FServe();
    // Sends the contents to the dustbin; false when nothing was sent: the plate is in flight or empty,
    // or the tutorial runs.
    bool FThrowDish();

    // ---- slot queries used by the stations ----
    // First slot for the item, or -1.
    int FSlotFor(TableDishes item) const;
    // Some slot for the item is filled (or excluded).
    bool FIsItemPlaced(TableDishes item) const;
    // Slot i is empty and its prerequisite, if any, is on the plate.
    bool FIsSlotReady(size_t i) const;
    // Not in flight: a plate on its way to a customer or the dustbin takes nothing more.
    bool FTakesItems() const { return !mServe && !mThrow; }
    SceneObject* FFoodGroup() const;

private:
    Sequence FAutoServe();
    void FServeDish(CustomerController* customer);
    void FArriveAtCustomer();
    void FArriveAtDustbin();
    void FRememberRest();
    void FRestoreRest();
    bool mRestTaken = false;
};

// A prepared plate matches a dish when both hold the same items: every dish item is on the plate and
// the plate has no more items than the dish.
bool FSameItems(const std::vector<TableDishes>& dish, const std::vector<TableDishes>& plate);
