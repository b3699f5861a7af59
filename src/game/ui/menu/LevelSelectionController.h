// The level map: six environments end to end on one strip (mParent) that a 1-D body scrolls under the
// finger, the 200 level nodes, a locker and an upgrade button per restaurant, and the power-up
// pick-up. The strip is built by the scene builder; this component sets it up from the save on its first
// frame (nodes, lockers, buttons, the pick-up, opening the next restaurant) and scrolls to the key level.
//
// Positions are kept in world units as the content gives them (one environment is 19.2 units); the
// strip lives on the canvas at 100 pixels per unit (kUnit).
//
// Input belongs to the top: the map takes presses, drags, the wheel and the arrow keys only while
// Modules::mInputLevelSelection is set, which pages clear while they sit over it.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/Tween.h"
#include "engine/ui/UIInput.h"
#include "game/level/stations/ItemPowerCollect.h"
#include "game/ui/menu/MapProgress.h"

class Body1D;
class Image;
class ItemLevelController;
class ItemLockerController;
class ButtonUpgradeController;

struct RestaurantUpgradeData {
    Restaurant mRestaurant = Restaurant::Burger;
    SceneObject* mButtonUpgrade = nullptr;
    SceneObject* mButtonAllMax = nullptr;
    SceneObject* mLocker = nullptr;  // null for the last restaurant
    std::vector<TableDishes> mUpgradeDishes;
};

class LevelSelectionController : public Singleton<LevelSelectionController>, public PowerPickupHost {
public:
    static constexpr float kUnit = 100.0f;  // canvas pixels per world unit
    static constexpr float kMaxSpeed = 40.0f;  // world units per second
    static constexpr float kMaxPanTime = 0.9f;  // an automatic scroll never takes longer

    SceneObject* mParent = nullptr;
    Body1D* mRigidbody = nullptr;
    std::vector<SceneObject*> mEnvironments;
    std::vector<RestaurantUpgradeData> mRestaurantUpgradeData;
    std::vector<SceneObject*> mLevels;    // 200 nodes; index = level index
    std::vector<SceneObject*> mPowerUps;  // pick-ups, index = booster power-ups already unlocked
    SceneObject* mPowerUpRoute = nullptr;
    float mLength = 19.2f;
    float mTotalLength = 0;
    float mFinalPos = 0;  // map x (units) that shows the last environment

    Vec2 mInitialSwipe, mFinalSwipe;
    float mInitialSwipeTime = 0, mFinalSwipeTime = 0, mTimeInterval = 0, mDir = 0;
    bool mDecreaseSpeed = false, mIsScrolling = false;
    bool mIsRestaurantUnlocked = false, mUnlockedPower = false;
    int mUnlockedLevelCount = 0, mUnlockedLevelEndCount = 0;
    int mLevelsCompleted = 0, mLockersOpened = 0;
    MapProgress mProgress;

    void OnCreate() override;
    void OnDestroy() override;
    void OnShown() override;
    void OnFirstFrame() override;
    void OnFrame(float dt) override;

    // Map x in units (0 shows the first environment, mFinalPos the last).
    float MapX() const;
    void SetMapX(float x);
    // The node's x on the strip, in units.
    float NodeX(int levelNo) const;

    void FAutoScroll(int levelNo);
    void FSetScrolling() override;
    // Press on a node: the target page, the find-a-job page or the refill page.
    void FPressLevel(int levelNo);
    void FUnlockNewRestaurant(int restaurant);
    bool FIsBuilt() const { return mBuilt; }
    bool FIsPanning() const { return mPan.IsActive(); }
    bool FIsAwaitingPickup() const { return mAwaitingPickup; }
    // An automatic scroll or the pick-up holds the map's input; each gives it back when it ends.
    bool FHoldsInput() const { return mScrollHoldsInput || mAwaitingPickup; }
    // The last popup over the map has closed and input is back: a target page that the day's bonus
    // held back (back from a level on a new day) opens now.
    void FOpenHeldTarget();

    // Pointer from the map's touch surface, in canvas pixels.
    void FPointerDown(Vec2 p);
    void FPointerMove(Vec2 p);
    void FPointerUp(Vec2 p);
    // Desktop scrolling: a wheel notch or an arrow key nudges the strip.
    void FNudge(float direction);

    // PowerPickupHost
    void FHidePageHighlighter() override;
    bool FIsDailyBonus() override;
    void FShowDailyBonusFromMap() override;

private:
    void FBuild();
    Sequence FFinishScroll(float wait);
    Sequence FPressLevelLater(int levelNo);
    Sequence FRevealStep();
    void FTap(Vec2 p);
    void FCull();
    void FClampPosition();

    bool mBuilt = false;
    bool mHeld = false;
    bool mAwaitingPickup = false;  // the highlighted pick-up waits for its press
    bool mScrollHoldsInput = false;  // an automatic scroll runs; its end gives input back
    bool mMovedThisPress = false;
    float mPressTravel = 0;
    float mPressStartTime = 0;
    Vec2 mPointer, mLastPointer;
    TweenHandle mPan;
    Event<float>::Token mWheelToken = 0;
    Event<UIKey>::Token mKeyToken = 0;
};
