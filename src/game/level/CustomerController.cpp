/*
 * Takes one customer figure through a visit: walk in, show the order, wait while patience drains,
 * then be served or give up, and walk out. FCallCustomer resets the figure for reuse, OnFrame
 * moves it and drains patience, and FOrderReceived collects pay dish by dish. Both endings go
 * through FMoveCustomerOut and FLeaveSequence, which hand the result to GameManager and call in
 * the next customer. The flags mMovingIn, mDishOrdered, mWaiting, mLeaving and mInRoom tell the
 * methods which stage the visit is in.
 */
#include "game/level/CustomerController.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/data/Modules.h"
#include "game/level/CustomerOrderData.h"
#include "game/level/GameManager.h"
#include "game/level/LevelCounters.h"
#include "game/level/VerticalLayoutController.h"
#include "game/presentation/AudioManager.h"

// The reward flight pool is built beside the customers; without it a served customer's pay is still
// counted, only the icons do not fly.
#if __has_include("game/level/stations/PayCollectorController.h")
#include "game/level/stations/PayCollectorController.h"
// FLeaveSequence tests this macro around its flight code, so the file also builds without that
// header.
#define SIZZLE_HAS_PAY_FLIGHTS 1
#endif

namespace {
SceneObject* MakePart(const char* name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name, parent);
    return o;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// parts

void CustomerController::FEnsureParts() {
    SceneObject* self = Object();
    if (!self) return;
    // Only missing parts are made, so parts already assigned are kept and a reused figure gets no
    // second set. The order matters: the bubble is the parent of the bar, and the bar is the
    // parent of its fill.
    if (!mDishData) mDishData = MakePart("Bubble", self);
    if (!mOrderBar) mOrderBar = MakePart("OrderBar", mDishData);
    if (!mOrderFill) mOrderFill = MakePart("OrderFill", mOrderBar);
    if (!mLike) mLike = MakePart("Like", mDishData);
    if (!mPointCollection) mPointCollection = self;
    // The lists grow to the largest order this figure has had and do not shrink. After a
    // three-dish order, a one-dish order leaves two pictures over, which FCallCustomer hides and
    // FOpenOrder does not show.
    const size_t needed = mDishesOrdered.size();
    while (mIconsDish.size() < needed) {
        SceneObject* icon = MakePart(("Dish" + std::to_string(mIconsDish.size())).c_str(), mDishData);
        // FOpenOrder looks for this component to draw the ordered dish on the picture.
        icon->AddComponent<CustomerOrderData>();
        mIconsDish.push_back(icon);
    }
    while (mDishTick.size() < mIconsDish.size())
        mDishTick.push_back(MakePart(("Tick" + std::to_string(mDishTick.size())).c_str(), mDishData));
    while (mPointServe.size() < mIconsDish.size()) mPointServe.push_back(mIconsDish[mPointServe.size()]);
}

// Patience has no counter of its own: it is the height of the fill part, 0 when full and falling
// to mOrderBarZeroY when used up. Whatever moves that part, such as the refill in BeHappy, changes
// the patience itself.
float CustomerController::MPatience() const { return mOrderFill ? mOrderFill->LocalPosition().y : 0.0f; }

void CustomerController::FSetPatience(float y) {
    if (mOrderFill) mOrderFill->SetLocalPosition({mOrderFill->LocalPosition().x, y});
}

void CustomerController::FCallAnimation(AnimationsCustomer animationsCustomer) {
    mAnimationState = ToInt(animationsCustomer);
}

void CustomerController::FPlayVoice(bool happy) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (mGender == CharacterGender::Female)
        audio->FPlayFemaleSfx(happy);
    else
        audio->FPlayMaleSfx(happy);
}

// ---------------------------------------------------------------------------------------------------
// call in and walking

void CustomerController::FCallCustomer(int id, int placementId, const std::vector<DishData>& dishData) {
    GameManager* gm = GameManager::Instance();
    mId = id;
    mPlacementId = placementId;
    // Stored before FEnsureParts, which takes the number of pictures to make from it.
    mDishesOrdered = dishData;
    FEnsureParts();
    if (gm && placementId >= 0 && placementId < int(gm->mRestaurantDataCurrent.mCustomerPositions.size()) &&
        gm->mRestaurantDataCurrent.mCustomerPositions[placementId])
        mPositionTarget = gm->mRestaurantDataCurrent.mCustomerPositions[placementId]->Position();

    mDishOrdered = false;
    mInHappy = false;
    // A refill started by BeHappy for the previous customer could still be running and would move
    // the bar after the reset below.
    if (mOrderFill) Tween::Kill(mOrderFill);
    if (mDishData) mDishData->SetActive(false);
    if (mOrderFill) mOrderFill->SetLocalPosition({0.0f, 0.0f});
    for (SceneObject* icon : mIconsDish)
        if (icon) icon->SetActive(false);
    for (SceneObject* tick : mDishTick)
        if (tick) tick->SetActive(false);

    mDishesReceived = 0;
    mPay = 0;
    mCustomerFeeling = CustomerFeeling::Normal;
    // Both marks are shares of the whole bar. With mOrderBarZeroY at -2, the customer turns sad at
    // -1 and angry at -1.5, so after half and three quarters of the patience.
    mOrderBarSadY = mOrderBarZeroY * 0.5f;
    mOrderBarAngryY = mOrderBarZeroY * 3.0f * 0.25f;
    mGivePay = gm ? gm->mTargetType : TargetType::Coins;
    mCustomerOrder = CustomerOrder{};
    mOrderBarMasked = true;
    mWaiting = false;
    mLeaving = false;
    // A leave left over from the last visit would otherwise send the new customer out as soon as
    // the figure is shown.
    mPendingLeave.reset();
    mInRoom = true;

    mSpeedWalk = mSpeedWalkIn;
    mCanMove = true;
    // Tells OnFrame what reaching the target means: the order opens when this is true, and the
    // visit is over when it is false.
    mMovingIn = true;
    // Order 0 while walking and 1 while standing at the counter; OnFrame and FLeaveSequence switch
    // it at the same points as the movement.
    if (mCustomer) mCustomer->SetOrder(0);
    FCallAnimation(AnimationsCustomer::WalkNormal);
}

void CustomerController::OnFrame(float dt) {
    GameManager* gm = GameManager::Instance();
    if (mCanMove && Object()) {
        // The step is scaled by dt, so the walking speed does not depend on the frame rate. The
        // comparison below relies on MoveTowards giving the target itself once the step reaches
        // it.
        const Vec2 p = MoveTowards(Object()->Position(), mPositionTarget, mSpeedWalk * dt);
        Object()->SetPosition(p);
        if (p == mPositionTarget) {
            mCanMove = false;
            if (mCustomer) mCustomer->SetOrder(1);
            if (mMovingIn) {
                mMovingIn = false;
                FOpenOrder();
                FCallAnimation(AnimationsCustomer::IdleNormal);
            } else {
                // Cleared before the manager is told, so from here on FOrderReceived turns away a
                // plate still in flight to this figure.
                mInRoom = false;
                mLeaving = false;
                // Hides this figure: nothing may follow in this frame.
                if (gm) gm->FCallCustomerReset(mId, mPlacementId);
                return;
            }
        }
    }

    // Patience drains only between FOpenOrder setting mDishOrdered during play and FLeaveSequence
    // clearing it, and it stands still while mInHappy is set.
    if (!mDishOrdered || mInHappy) return;
    const float y = MPatience() - kPatienceSpeed * dt;
    FSetPatience(y);
    // The empty bar is tested before the feelings, because the angry branch does nothing and would
    // otherwise keep an angry customer waiting for good.
    if (y <= mOrderBarZeroY) {
        FMoveCustomerOut(0.0f, false, false);
        if (gm && gm->FIsCondition(Condition::NoAngry)) gm->FShowFail(1.0f);
    } else if (mCustomerFeeling == CustomerFeeling::Angry) {
        // nothing more until the bar is empty
    } else if ((mCustomerFeeling == CustomerFeeling::Normal || mCustomerFeeling == CustomerFeeling::Happy) &&
               y <= mOrderBarSadY) {
        // Happy leads here as well as Normal, because a partly served customer is Happy and can
        // still run out of patience. The feeling changes once per frame: a long frame that passes
        // both marks gives Sad now and Angry on the next one.
        mCustomerFeeling = CustomerFeeling::Sad;
        FCallAnimation(AnimationsCustomer::IdleSad);
        FPlayVoice(false);
    } else if (y <= mOrderBarAngryY) {
        mCustomerFeeling = CustomerFeeling::Angry;
        FCallAnimation(AnimationsCustomer::IdleAngry);
        FPlayVoice(false);
    }
}

void CustomerController::FOpenOrder() {
    GameManager* gm = GameManager::Instance();
    if (mLike) mLike->SetActive(false);
    if (mDishData) mDishData->SetActive(true);
    mWaiting = true;

    if (gm && gm->mIsIntro) {
        // Tutorial customers show the whole bar and never lose patience.
        mOrderBarMasked = false;
        // mDishOrdered stays false on this path, which is what keeps OnFrame from draining the
        // bar. The test keeps a running introduction from being started a second time.
        if (!gm->mShowingIntro) StartSequence(gm->FShowIntro(0.0f));
    } else {
        mOrderBarMasked = true;
        if (gm && gm->mIsPlay) mDishOrdered = true;
    }

    // Gathers only the pictures switched on below, so that the layout leaves no gaps for hidden or
    // missing ones.
    std::vector<SceneObject*> shown;
    for (size_t i = 0; i < mDishesOrdered.size() && i < mIconsDish.size(); ++i) {
        if (!mIconsDish[i]) continue;
        mIconsDish[i]->SetActive(true);
        shown.push_back(mIconsDish[i]);
        if (auto* data = mIconsDish[i]->GetComponent<CustomerOrderData>())
            data->ShowOrderData(mDishesOrdered[i].mDishes, mDishesOrdered[i].mTableDishes);
    }

    // Made and put on the manager's list before FAutoServe runs, so the new order is already there
    // for that call.
    mCustomerOrder = CustomerOrder::Make(mId, mDishesOrdered);
    if (gm) gm->mCustomerOrder.push_back(mCustomerOrder);
    // The bubble (or the figure) carries the layout that stacks the shown pictures in a column.
    VerticalLayoutController* layout = mDishData ? mDishData->GetComponent<VerticalLayoutController>() : nullptr;
    if (!layout && Object()) layout = Object()->GetComponent<VerticalLayoutController>();
    if (layout) layout->ArrangeLayout(shown);
    if (gm) gm->FAutoServe();
    AudioManager::PlaySfx(&AudioManager::mClipNewOrder);
}

// ---------------------------------------------------------------------------------------------------
// serving

int CustomerController::DishServePoint(const std::vector<TableDishes>& tableDishes) {
    // Finds the first open dish whose items fit the plate. Dishes already received are skipped, so
    // with two equal burgers ordered, the second plate goes to index 1. It reads the received
    // flags through mCustomerOrder, so the order must have been opened by FOpenOrder.
    const auto& received = *mCustomerOrder.mOrdersReceived;
    for (size_t i = 0; i < mDishesOrdered.size(); ++i) {
        if (i < received.size() && received[i]) continue;
        const auto& items = mDishesOrdered[i].mTableDishes;
        int found = 0;
        for (TableDishes d : items)
            if (Contains(tableDishes, d)) ++found;
        // The matches must equal both sizes, so a plate with too little or too much is refused. An
        // order of two items against a plate holding those and a third finds 2, which fits the
        // order but not the plate's 3.
        if (found == int(items.size()) && found == int(tableDishes.size())) {
            // Remembered for the short form of FOrderReceived, which serves this match. Without a
            // match the three fields keep their earlier values.
            mTableDishes = tableDishes;
            mDishOrderId = int(i);
            mDish = mDishesOrdered[i].mDishes;
            return int(i);
        }
    }
    return 0;
}

void CustomerController::FOrderReceived(const std::vector<TableDishes>& tableDishes) {
    FOrderReceived(tableDishes, mDishOrderId, mDish);
}

void CustomerController::FOrderReceived(const std::vector<TableDishes>& tableDishes, int dishOrderId, Dishes dish) {
    GameManager* gm = GameManager::Instance();
    // A plate that lands after its customer has started to leave (patience ran out during the flight)
    // or has walked out of the room has nobody to serve: no happy face, no pay, no serve counted.
    if (!mInRoom || mLeaving) return;
    mDishOrderId = dishOrderId;
    mDish = dish;
    mTableDishes = tableDishes;
    // Set before the customer can be sent out below, because FLeaveSequence picks the happy walk
    // from it.
    mCustomerFeeling = CustomerFeeling::Happy;
    FCallAnimation(AnimationsCustomer::IdleHappy);

    mDishesReceived += 1;
    if (mDishOrderId >= 0 && mDishOrderId < int(mDishTick.size()) && mDishTick[mDishOrderId])
        mDishTick[mDishOrderId]->SetActive(true);
    if (gm && mDishOrderId >= 0 && mDishOrderId < int(mIconsDish.size()))
        gm->FTweenItem(mIconsDish[mDishOrderId], 0.1f);

    // Pay builds up in mPay over the whole order. For three dishes, a dish target earns 3 and a
    // coin target the sum of the items at their upgrade levels, while a like target earns nothing
    // until the last dish.
    switch (mGivePay) {
        case TargetType::Dishes: mPay += 1; break;
        case TargetType::Coins:
            for (TableDishes item : tableDishes) mPay += Modules::DishPay(item, FItemLevel(item));
            break;
        case TargetType::Likes: break;
    }

    // The like has to be added before FMoveCustomerOut, since the leave sequence hands mPay to the
    // manager and clears it.
    if (mDishesReceived >= int(mDishesOrdered.size())) {
        FAddAchievement(AchievementsTypes::ServeCustomer);
        if (mGivePay == TargetType::Likes) {
            mPay += 1;
            FAddAchievement(AchievementsTypes::LikesReceived);
            Modules::FDailyTask(DailyTasksType::GetLikes, 1);
        }
        FMoveCustomerOut(kServedLeaveDelay, true, false);
    }

    FCountServeAchievements();
    Modules::FDailyTask(DailyTasksType::ServeDishes, 1);
    FPlayVoice(true);
    AudioManager::PlaySfx(&AudioManager::mClipOrderCompleted);
}

// Counts one served plate twice over, first by its dish and then by each item on it: a burger with
// two cheese slices adds 1 to ServeBurgers and 2 to ServeCheese. It reads mDish and mTableDishes,
// so FOrderReceived must have set them for this plate.
void CustomerController::FCountServeAchievements() {
    switch (mDish) {
        case Dishes::Burger: FAddAchievement(AchievementsTypes::ServeBurgers); break;
        case Dishes::Hotdog: FAddAchievement(AchievementsTypes::ServeHotDog); break;
        case Dishes::Barbeque: FAddAchievement(AchievementsTypes::ServeBarbeque); break;
        case Dishes::Steak: FAddAchievement(AchievementsTypes::ServeSteaks); break;
        case Dishes::Lemonade:
        case Dishes::SeafoodLemonade: FAddAchievement(AchievementsTypes::ServeLemonade); break;
        case Dishes::Pie:
        case Dishes::Cake: FAddAchievement(AchievementsTypes::ServeCake); break;
        case Dishes::IceCream:
        case Dishes::IceCreamGlass:
        case Dishes::IceCreamCup: FAddAchievement(AchievementsTypes::ServeIceCream); break;
        case Dishes::Juice: FAddAchievement(AchievementsTypes::ServeJuice); break;
        case Dishes::SandwichBread: FAddAchievement(AchievementsTypes::ServeBread); break;
        case Dishes::SeafoodShrimp: FAddAchievement(AchievementsTypes::ServeShrimp); break;
        case Dishes::SeafoodMussel: FAddAchievement(AchievementsTypes::ServeMussels); break;
        default: break;
    }
    // A sandwich is the sandwich shop's food served with bread: the sandwich board, and the omelette
    // when the order puts a slice beside it.
    const bool withBread = std::find(mTableDishes.begin(), mTableDishes.end(), TableDishes::SandwichBread) != mTableDishes.end();
    // A SandwichBread dish counts here in addition to ServeBread above, while an omelette without
    // a slice beside it does not count as a sandwich.
    if (mDish == Dishes::SandwichBread || (mDish == Dishes::SandwichOmlette && withBread))
        FAddAchievement(AchievementsTypes::ServeSandwich);
    for (TableDishes item : mTableDishes) {
        // A pancake is counted per stack on the plate, rice per portion, as cheese is per slice.
        if (item == TableDishes::IceCreamDough) FAddAchievement(AchievementsTypes::ServePancake);
        if (item == TableDishes::BBQRice) FAddAchievement(AchievementsTypes::ServeRice);
        if (item == TableDishes::SandwichBacon) FAddAchievement(AchievementsTypes::ServeBreadBacon);
        if (item == TableDishes::BurgerShopSausages) FAddAchievement(AchievementsTypes::ServeSausage);
        if (item == TableDishes::BurgerShopCheese) FAddAchievement(AchievementsTypes::ServeCheese);
    }
}

// ---------------------------------------------------------------------------------------------------
// leaving

void CustomerController::FMoveCustomerOut(float delay, bool isServed, bool isResult) {
    // The order comes off the manager's list at once, not after the leave delay. The result of the
    // search is tested because a figure sent out before FOpenOrder has put no order there.
    if (GameManager* gm = GameManager::Instance()) {
        auto& orders = gm->mCustomerOrder;
        auto it = std::find_if(orders.begin(), orders.end(), [this](const CustomerOrder& o) {
            return o.mOrders == mCustomerOrder.mOrders;
        });
        if (it != orders.end()) orders.erase(it);
    }
    mWaiting = false;
    // Set here and not in the sequence, so that plates are refused even while a hidden figure
    // waits to be shown.
    mLeaving = true;
    // A hidden figure cannot own a sequence; it leaves as soon as it is shown again.
    if (!IsActiveAndEnabled()) {
        mPendingLeave = PendingLeave{delay, isServed, isResult};
        return;
    }
    StartSequence(FLeaveSequence(delay, isServed, isResult));
}

void CustomerController::OnShown() {
    if (!mPendingLeave) return;
    // Copied and cleared before the sequence starts, so that hiding and showing the figure again
    // does not start a second leave.
    const PendingLeave leave = *mPendingLeave;
    mPendingLeave.reset();
    StartSequence(FLeaveSequence(leave.mDelay, leave.mIsServed, leave.mIsResult));
}

// Settles the visit before the wait and starts the walk after it. Everything up to co_await, such
// as stopping patience, handing over pay and counting the customer, therefore does not depend on
// how long the figure lingers.
Sequence CustomerController::FLeaveSequence(float delay, bool isServed, bool isResult) {
    GameManager* gm = GameManager::Instance();
    mDishOrdered = false;
    // Stands still through the leave delay (a figure still walking in stops where it is).
    mCanMove = false;
    // Keeps the figure's own height, so it walks straight sideways to the exit.
    if (Object()) mPositionTarget = {GameManager::mCustomerPositionOut, Object()->Position().y};

    if (isServed) {
#ifdef SIZZLE_HAS_PAY_FLIGHTS
        // Each step is tested on its own; with no pool or no free flight only the icons are left
        // out, and the pay is still handed over below.
        if (auto* pool = PayCollectorController::Instance())
            if (SceneObject* flight = pool->InstantiateCollector(mGivePay))
                if (auto* adding = flight->GetComponent<PayAddingController>()) adding->FCallStart(mPointCollection);
#endif
    } else if (!isResult && gm) {
        // Taken only when the customer gave up waiting. A figure cleared away with isResult set
        // costs nothing.
        gm->FDeductPayment(3);
    }

    if (gm) {
        gm->mCustomersOut += 1;
        // mPay is handed over before it is cleared below, so the same amount is not handed over
        // again.
        StartSequence(gm->FOrderServed(mPay, isServed));
    }
    mPay = 0;
    Modules::FDailyTask(DailyTasksType::CompleteOrders, 1);

    co_await Wait(delay);

    // The bubble stays up through the delay, so the tick of the last dish can still be seen.
    if (mDishData) mDishData->SetActive(false);
    mSpeedWalk = mSpeedWalkOut;
    // With this false, OnFrame takes the next arrival as the exit and gives the figure back
    // through FCallCustomerReset.
    mMovingIn = false;
    mCanMove = true;
    if (mCustomer) mCustomer->SetOrder(0);
    if (mCustomerFeeling == CustomerFeeling::Happy) FCallAnimation(AnimationsCustomer::WalkHappy);
    if (mCustomerFeeling == CustomerFeeling::Angry) FCallAnimation(AnimationsCustomer::WalkAngry);

    // This sequence ends when the figure is hidden at the exit; the call-in's successor belongs to the
    // manager and survives.
    if (gm && !gm->mIsIntro) StartSequence(gm->FCallCustomerIn(GameManager::mCustomerInterval));
}

// ---------------------------------------------------------------------------------------------------
// special power-ups

void CustomerController::BeHappy() {
    if (mOrderFill) {
        // A refill already running is stopped first, so that two tweens do not pull at the same
        // bar. The new one starts from the present height and ends at 0, which is full patience.
        Tween::Kill(mOrderFill);
        Tween::LocalMove(mOrderFill, {mOrderFill->LocalPosition().x, 0.0f}, kRefillDuration);
    }
    // Only a customer standing with an open order changes pose; one walking in or out keeps its
    // walking animation.
    if (mWaiting) FCallAnimation(AnimationsCustomer::IdleHappy);
}

void CustomerController::BeNormal() {
    // Lets OnFrame drain patience again, from wherever the bar stands now.
    mInHappy = false;
    if (mWaiting) FCallAnimation(AnimationsCustomer::IdleNormal);
}
