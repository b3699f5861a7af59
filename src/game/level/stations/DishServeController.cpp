/*
 * Collects items on a plate and flies the finished dish to a customer or to the dustbin. Stations
 * and cookers offer items through FShowFood, which answers in mCanServe and adds accepted ones to
 * mDishPrepared. FServe compares that list with the open orders and FServeDish sets the target;
 * FThrowDish does so for the dustbin. OnFrame moves the food group until it arrives, and the
 * arrival step empties the plate, puts the group back at its rest pose and wakes the self-serving
 * stations. At most one of mServe and mThrow is set at a time.
 */
#include "game/level/stations/DishServeController.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/level/CustomerController.h"
#include "game/level/GameManager.h"
#include "game/level/stations/DishRawController.h"
#include "game/level/stations/StationFeedback.h"
#include "game/level/stations/StationLevel.h"

// Compares without regard to order. A dish of {a, b} matches a plate of {b, a}, with 2 found and 2
// on both sides; a dish of {a} does not, as 1 is found against a plate of 2.
bool FSameItems(const std::vector<TableDishes>& dish, const std::vector<TableDishes>& plate) {
    size_t found = 0;
    for (TableDishes d : dish)
        if (std::find(plate.begin(), plate.end(), d) != plate.end()) ++found;
    return found == dish.size() && found == plate.size();
}

SceneObject* DishServeController::FFoodGroup() const {
    return mServeDishParent ? mServeDishParent : Object();
}

void DishServeController::FRememberRest() {
    // Only the first call records: a later one could catch the group in flight or mid-tween and
    // make that the rest pose.
    if (mRestTaken) return;
    SceneObject* group = FFoodGroup();
    mPosOriginal = group->LocalPosition();
    mScaleOriginal = group->LocalScale();
    mRestTaken = true;
}

void DishServeController::FRestoreRest() {
    SceneObject* group = FFoodGroup();
    group->SetLocalPosition(mPosOriginal);
    group->SetLocalScale(mScaleOriginal);
}

void DishServeController::OnFirstFrame() { FRememberRest(); }

void DishServeController::OnMessage(Message message) {
    if (message == Message::FCallStart) FCallStart();
}

void DishServeController::FCallStart() {
    // The rest pose must be known before the first flight, even if play starts before this plate's
    // first frame.
    FRememberRest();
    ResetPlate();
    if (GameManager* gm = StationLevel::Game()) {
        auto& plates = gm->mDishServeController;
        // A repeated start must not list the plate twice.
        if (std::find(plates.begin(), plates.end(), this) == plates.end()) plates.push_back(this);
    }
    // One level, taken from the first station's item, picks the picture for all slots. It stays 0
    // without a station, and an item level of 0 gives -1, which shows no picture.
    mDishesLevel = 0;
    if (!mDishRawControllers.empty() && mDishRawControllers.front())
        mDishesLevel = StationLevel::ItemLevel(mDishRawControllers.front()->mItemName) - 1;
}

void DishServeController::ResetPlate() {
    mDishPrepared = {};
    for (DishServeData& slot : mDishServeData) {
        for (SceneObject* picture : slot.mDishes)
            if (picture) picture->SetActive(false);
        slot.mIsCooked = false;
    }
    FFoodGroup()->SendMessage(Message::FResetStuffing);
    mCanServe = false;
}

int DishServeController::FSlotFor(TableDishes item) const {
    for (size_t i = 0; i < mDishServeData.size(); ++i)
        if (mDishServeData[i].mRestaurantItemsName == item) return static_cast<int>(i);
    return -1;
}

bool DishServeController::FIsItemPlaced(TableDishes item) const {
    for (const DishServeData& slot : mDishServeData)
        if (slot.mRestaurantItemsName == item && slot.mIsCooked) return true;
    return false;
}

bool DishServeController::FIsSlotReady(size_t i) const {
    if (i >= mDishServeData.size()) return false;
    const DishServeData& slot = mDishServeData[i];
    if (slot.mIsCooked) return false;
    return !slot.mIsRequiredOtherItem || FIsItemPlaced(slot.mRequiredItem);
}

void DishServeController::FShowFood(TableDishes item) {
    // Set to false first so that each early return below reads as a refusal. Callers must offer
    // only items whose slot is still empty, since that is not tested here.
    mCanServe = false;
    // A plate already flying would carry the item off (to a customer who did not order it, or into the
    // dustbin), so it takes nothing and the offering station tries the next plate.
    if (!FTakesItems()) return;
    // An item without a slot on this plate is refused rather than put into someone else's slot.
    const int index = FSlotFor(item);
    if (index < 0) return;
    DishServeData& slot = mDishServeData[static_cast<size_t>(index)];
    if (slot.mIsRequiredOtherItem && !FIsItemPlaced(slot.mRequiredItem)) return;
    mCanServe = true;

    if (mDishesLevel >= 0 && static_cast<size_t>(mDishesLevel) < slot.mDishes.size())
        if (SceneObject* picture = slot.mDishes[static_cast<size_t>(mDishesLevel)]) picture->SetActive(true);
    mDishPrepared.push_back(slot.mRestaurantItemsName);
    SceneObject* group = FFoodGroup();
    group->SendMessage(Message::FShowStuffing);
    StationLevel::TweenItem(group, 0.1f);
    slot.mIsCooked = true;
    // Copy: marking slots may touch the slot we read the list from.
    const std::vector<TableDishes> excluded = slot.mExcludeItems;
    // Excluded slots are closed by the same flag that marks a filled one, yet stay out of
    // mDishPrepared, so they do not count when the dish is compared with an order. FIsItemPlaced
    // does see them as placed.
    for (TableDishes other : excluded)
        for (DishServeData& s : mDishServeData)
            if (s.mRestaurantItemsName == other) s.mIsCooked = true;

    if (StationLevel::PowerUp(PowerUp::HelpingHand)) StartSequence(FAutoServe());
    if (StationLevel::IntroStepIs(item)) StationLevel::IntroSteps();
}

Sequence DishServeController::FAutoServe() {
    co_await Wait(kAutoServeDelay);
    FServe();
}

void DishServeController::FServe() {
    if (!StationLevel::PassesIntroGate(mDishPrepared)) return;
    // One flight at a time: a plate on its way to the dustbin cannot be served half-way.
    if (mServe || mThrow) return;
    GameManager* gm = StationLevel::Game();
    if (!gm) return;
    for (CustomerOrder& order : gm->mCustomerOrder) {
        auto& dishes = *order.mOrders;
        auto& received = *order.mOrdersReceived;
        for (size_t i = 0; i < dishes.size() && i < received.size(); ++i) {
            if (received[i] || !FSameItems(dishes[i].mTableDishes, mDishPrepared)) continue;
            CustomerController* customer = gm->FCustomer(order.mId);
            if (!customer) continue;
            FServeDish(customer);
            // Marked at launch, not on arrival, so a second plate with the same dish goes to the
            // next matching order instead of this one.
            received[i] = true;
            gm->FIntroSteps();
            return;
        }
    }
}

void DishServeController::FServeDish(CustomerController* customer) {
    SceneObject* group = FFoodGroup();
    // The squash started by FShowFood may still be running; the scale it stops at lasts until
    // FRestoreRest.
    Tween::Kill(group);
    mCustomerController = customer;
    const int slot = customer->DishServePoint(mDishPrepared);
    mServeSlot = slot;
    mServeDish = customer->mDish;
    SceneObject* point = (slot >= 0 && static_cast<size_t>(slot) < customer->mPointServe.size())
                             ? customer->mPointServe[static_cast<size_t>(slot)]
                             : nullptr;
    mPointServe = point ? point->Position() : customer->Object()->Position();
    // The distance goes into the speed, so near and far flights take the same time, about 10 /
    // kFlightFactor seconds: 5 units give 0.5, 20 units give 2.
    mTime = Vec2::Distance(group->Position(), mPointServe) / 10.0f;
    mServe = true;
}

bool DishServeController::FThrowDish() {
    if (mServe || mThrow) return false;
    // Nothing on the plate: nothing to throw and nothing to charge for.
    if (mDishPrepared.empty()) return false;
    // The tutorial's steps build on what is on the plate and its gates would not let the player put
    // it back (a thrown bun leaves the patty step nowhere to go), so its plates stay.
    if (StationLevel::IsIntro()) return false;
    SceneObject* point = StationLevel::DustbinPoint();
    SceneObject* group = FFoodGroup();
    Tween::Kill(group);
    // Without a dustbin point the target is the group's own position, so the flight has no
    // distance to cover.
    mPointDustbin = point ? point->Position() : group->Position();
    mDustbin = point ? point->Parent() : nullptr;
    mTime = Vec2::Distance(group->Position(), mPointDustbin) / 10.0f;
    mThrow = true;
    return true;
}

void DishServeController::OnFrame(float dt) {
    if (!mServe && !mThrow) return;
    SceneObject* group = FFoodGroup();
    const Vec2 target = mServe ? mPointServe : mPointDustbin;
    const Vec2 next = MoveTowards(group->Position(), target, dt * mTime * kFlightFactor);
    group->SetPosition(next);
    // The exact comparison relies on MoveTowards returning the target itself on the last step.
    if (next != target) return;
    if (mServe) FArriveAtCustomer();
    else FArriveAtDustbin();
}

void DishServeController::FArriveAtCustomer() {
    mServe = false;
    FFoodGroup()->SetLocalPosition(mPosOriginal);
    // Copied and handed over before ResetPlate empties mDishPrepared. A customer who is gone gets
    // nothing, but the plate is still emptied.
    const std::vector<TableDishes> served = mDishPrepared;
    if (CustomerController* customer = mCustomerController.Get(); customer && !customer->IsDestroyed())
        customer->FOrderReceived(served, mServeSlot, mServeDish);
    mCustomerController.Reset();
    ResetPlate();
    FRestoreRest();
    // Woken last: the flight flag is down and the slots are empty by now, so a station can find
    // this plate at once.
    for (DishRawController* station : mDishRawControllers)
        if (station && station->mDishState == DishState::ServeItself) station->FShowDish();
}

void DishServeController::FArriveAtDustbin() {
    mThrow = false;
    FFoodGroup()->SetLocalPosition(mPosOriginal);
    ResetPlate();
    for (DishRawController* station : mDishRawControllers)
        if (station && station->mDishState == DishState::ServeItself) StartSequence(station->FShowDishItself(0.0f));
    FRestoreRest();
    StationLevel::TweenItem(mDustbin, 0.1f);
    StationFeedback::Current().PlayShared(StationSound::Dustbin);
    StationFeedback::Current().VibrateMedium();
}
