// One customer figure: walks in to its counter place, shows its order bubble, waits while its patience
// bar empties, receives plates, and leaves happy (pay flies to the HUD) or angry (a penalty).
//
// States: parked (hidden at x = -13) -> walking in -> waiting with the order shown -> leaving (bubble
// still shown for the leave delay) -> walking out -> parked.
//
// Parts a figure needs (the room builder authors them; any left null are made as plain child objects
// the first time the figure is called, so a test can use a bare figure):
//   mCustomer   the animated body (its drawing order switches 0 behind / 1 in front of the counter)
//   mDishData   the order bubble         mLike      like icon inside it
//   mOrderBar   patience bar frame (mOrderBarMasked: its mask)   mOrderFill: local y 0 full .. -1.8 empty
//   mIconsDish  dish pictures, each with a CustomerOrderData; mDishTick: one tick per picture
//   mPointServe one fly-to point per dish slot; mPointCollection: start of the reward flight
#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/data/CustomerOrder.h"
#include "game/data/DishData.h"
#include "game/data/Enums.h"

class SceneObject;

class CustomerController : public Component {
public:
    static constexpr float mSpeedWalkIn = 3.0f;
    static constexpr float mSpeedWalkOut = 2.75f;
    static constexpr float mOrderBarZeroY = -1.8f;
    static constexpr float kPatienceSpeed = 0.1f;   // fill units per second: a full bar lasts 18 s
    static constexpr float kServedLeaveDelay = 1.5f;
    static constexpr float kRefillDuration = 0.5f;  // BeHappy

    // ---- authored ----
    SceneObject* mCustomer = nullptr;
    CharacterGender mGender = CharacterGender::Male;
    SceneObject* mPointCollection = nullptr;
    std::vector<SceneObject*> mPointServe;
    SceneObject* mDishData = nullptr;
    SceneObject* mOrderBar = nullptr;
    SceneObject* mOrderFill = nullptr;
    SceneObject* mLike = nullptr;
    std::vector<SceneObject*> mIconsDish;
    std::vector<SceneObject*> mDishTick;

    // ---- run time ----
    int mId = 0;
    int mPlacementId = 0;
    Vec2 mPositionTarget;
    float mSpeedWalk = mSpeedWalkIn;
    bool mCanMove = false;
    bool mMovingIn = false;
    std::vector<DishData> mDishesOrdered;
    int mDishesReceived = 0;
    int mPay = 0;
    TargetType mGivePay = TargetType::Coins;
    CustomerOrder mCustomerOrder;
    int mDishOrderId = 0;
    Dishes mDish = Dishes::None;
    std::vector<TableDishes> mTableDishes;
    float mOrderBarSadY = mOrderBarZeroY * 0.5f;
    float mOrderBarAngryY = mOrderBarZeroY * 3.0f * 0.25f;
    CustomerFeeling mCustomerFeeling = CustomerFeeling::Normal;
    bool mDishOrdered = false;  // patience runs
    bool mInHappy = false;      // a special power-up holds the patience
    bool mOrderBarMasked = true;
    // Waiting at the counter with the order shown (not walking in, not leaving).
    bool mWaiting = false;
    bool mLeaving = false;
    // The value last written to the body's animation parameter "state" (0 = never written).
    int mAnimationState = 0;

    // ---- engine hooks ----
    void OnFrame(float dt) override;
    void OnShown() override;

    // ---- operations ----
    void FCallCustomer(int id, int placementId, const std::vector<DishData>& dishData);
    // A plate has landed, for the dish slot that DishServePoint remembered last.
    void FOrderReceived(const std::vector<TableDishes>& tableDishes);
    // A plate has landed for dish slot `dishOrderId` (a `dish`): what each flight carries, since a
    // second plate sent meanwhile remembers its own slot.
    void FOrderReceived(const std::vector<TableDishes>& tableDishes, int dishOrderId, Dishes dish);
    int DishServePoint(const std::vector<TableDishes>& tableDishes);
    void FMoveCustomerOut(float delay = 0.0f, bool isServed = false, bool isResult = false);
    void FCallAnimation(AnimationsCustomer animationsCustomer);
    void BeHappy();
    void BeNormal();

    // The patience fill's local y (0 full, -1.8 empty).
    float MPatience() const;
    // In the room: walking in, waiting, leaving or walking out.
    bool MInRoom() const { return mInRoom; }

    // Makes the parts that are still null as plain child objects (and enough dish pictures, ticks and
    // serve points for the current order).
    void FEnsureParts();

private:
    void FOpenOrder();
    void FSetPatience(float y);
    void FCountServeAchievements();
    void FPlayVoice(bool happy);
    Sequence FLeaveSequence(float delay, bool isServed, bool isResult);
    bool mInRoom = false;
    // A departure decided while the figure's branch is hidden waits here until it is shown again, so
    // the pay, the count and the next call-in are not lost.
    struct PendingLeave {
        float mDelay = 0.0f;
        bool mIsServed = false;
        bool mIsResult = false;
    };
    std::optional<PendingLeave> mPendingLeave;
};
