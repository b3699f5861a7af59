// A cooker (pan, grill, oven, toaster). Raw food put in by a Cook station cooks for 2.5 s and is then
// ready; ready food left on the cooker burns 5 s later unless NoOverCook is active. A tap takes ready
// food onto the first plate that accepts it. Timers, effects, sounds and haptics follow the state.
//
// Wiring (authored):
//   mDishCookingData       one entry per DishCookedState (Raw, Cooked, Burned), in that order, each with
//                          a food picture per level of mItemCookingName and its effect points
//   mDishServeController   plates that take the cooked food, in order
//   mCookingVessels        the empty vessel picture per level of mItemCookingName (may be empty)
//   mItemName              the food delivered to plates; mPlacingItem the plate device
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/data/DishCookingData.h"
#include "game/data/Enums.h"
#include "game/level/stations/StationTimer.h"

class DishServeController;
class SceneObject;

class DishCookingController : public Component {
public:
    static constexpr float mTotalCookTime = 2.5f;
    static constexpr float mTotalBurnTime = 5.0f;

    // ---- authored ----
    std::vector<DishCookingData> mDishCookingData;
    std::vector<DishServeController*> mDishServeController;
    std::vector<SceneObject*> mCookingVessels;
    TableDishes mItemCookingName = TableDishes::BurgerShopBurgerPans;
    TableDishes mItemName = TableDishes::BurgerShopCutlets;
    TableDishes mPlacingItem = TableDishes::BurgerShopBurgerTrays;
    StationTimer mTimer;
    std::string mClipCooking;  // looped while cooking
    std::string mClipBurning;  // looped while ready or burned

    // ---- run time ----
    bool mCookDish = false;  // a timer runs (the level session also switches it)
    float mCookTimer = 0.0f;
    float mTimerTarget = mTotalCookTime;
    DishCookedState mDishCookedState = DishCookedState::Raw;
    bool mDishCooked = false;  // ready food can be taken
    Ref<SceneObject> mEffectCurrent;
    int mItemLevel = 0;
    Vec2 mDishCookedScale{1.0f, 1.0f};
    // Cooked while the tutorial ran, so no burn timer yet: it starts when the tutorial ends.
    bool mHeldForTutorial = false;
    // The food has a cook or burn timer, running or frozen by the level.
    bool mHasTimer = false;

    void OnMessage(Message message) override;
    void OnFrame(float dt) override;
    void OnHidden() override;

    void FCallStart();
    void FShowDishToCook(DishCookedState dishCookedState);
    void FShowDishOnPlate();
    void FResetDishes();
    void FStopBurnSFX();
    // Food is on its way to the dustbin: it can no longer cook, burn or be taken.
    void FBeginThrow();
    // The level freezes (false) and resumes (true) the cookers' timers. Only a timer that is shown,
    // cooking or about to burn, runs again: ready food under NoOverCook or held by the tutorial, burned
    // food and food on its way to the dustbin have none to resume.
    void FSetTimerRunning(bool running);

    // Raw food went in since the last emptying.
    bool FIsOccupied() const;
    DishCookingData* FEntry(DishCookedState state);
    // The food picture of a state at this cooker's level, or null.
    SceneObject* FFoodPicture(DishCookedState state);

private:
    void FStartBurnTimer();
    void FHideAll();
    void FHideEffect();
    void FShowEffect(DishCookedState state);
    void FShowVessel(bool show);
};
