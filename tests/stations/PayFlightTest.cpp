// Pay flights, Bezier routes, the pooled touch marker, the drag handle and the map's power-up pick-up.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "game/data/Modules.h"
#include "game/level/stations/BezierFollow.h"
#include "game/level/stations/BezierRoute.h"
#include "game/level/stations/FingerTouchController.h"
#include "game/level/stations/ItemPickController.h"
#include "game/level/stations/ItemPowerCollect.h"
#include "game/level/stations/PayAddingController.h"
#include "game/level/stations/PayCollectorController.h"
#include "game/level/stations/StationFeedback.h"

namespace {
// One frame at 60 frames per second, the step used for the frames these tests run and the unit of
// the timing tolerances below.
constexpr float kDt = 1.0f / 60.0f;

// Runs whole frames, rounding up. The small subtraction absorbs float error: 0.5 s is 30 frames,
// and a quotient a hair above 30 must not become 31.
void RunFor(float seconds) { Engine::RunFrames(static_cast<int>(std::ceil(seconds / kDt - 1e-3f))); }

// Keeps only the Reward sounds, each with the game time at which it played, so a test can check
// when icons land without looking at the icons themselves.
class CountingFeedback : public StationFeedback {
public:
    void PlayShared(StationSound sound, int variant) override {
        if (sound == StationSound::Reward) mRewards.push_back({Time::GameTime(), variant});
    }
    // Game time of the sound, then the variant it was played with.
    std::vector<std::pair<float, int>> mRewards;
};

// A route object with four control-point children.
SceneObject* MakeRoute(SceneObject* parent, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    SceneObject* route = SceneObject::Create("Route", parent);
    // Creation order matters: callers read the points back as Child(0) to Child(3), which are the
    // curve's start, two handles and end.
    for (Vec2 p : {p0, p1, p2, p3}) SceneObject::Create("P", route)->SetPosition(p);
    return route;
}

// A flight of `icons` icons, each with its own one-route BezierFollow.
SceneObject* MakeFlight(SceneObject* parent, int icons, TargetType kind, SceneObject* collector) {
    SceneObject* flight = SceneObject::Create("Flight", parent);
    auto* adding = flight->AddComponent<PayAddingController>();
    adding->mTargetType = kind;
    // The same counter fills all three entries, so the flight's target is the same whichever entry
    // is used.
    adding->mTargetCollector.assign(3, collector);
    for (int i = 0; i < icons; ++i) {
        SceneObject* icon = SceneObject::Create("Icon" + std::to_string(i), flight);
        // The points start at zero because FCallStart positions them. The route hangs under the
        // flight and not under its icon, so the icon's movement cannot drag its own control points
        // along.
        SceneObject* route = MakeRoute(flight, {}, {}, {}, {});
        icon->AddComponent<BezierFollow>()->mRoutes = {route};
        // The reward entry and the icon's BezierFollow share the same four point objects. That
        // link is what lets FCallStart steer the icon just by moving the points.
        adding->mRewardAdding.push_back(
            {"icon", icon, route->Child(0), route->Child(1), route->Child(2), route->Child(3)});
    }
    return flight;
}
}  // namespace

class PayFlightTest : public ::testing::Test {
protected:
    // Builds a level with one counter at (-8, 4) and a pool with one ready flight per target type,
    // then runs a frame before the test body starts.
    void SetUp() override {
        Engine::Reset();
        Time::SetTimeScale(1.0f);
        StationFeedback::Install(&mFeedback);
        mRoot = SceneObject::Create("Level");
        mCollector = SceneObject::Create("CoinsCounter", mRoot);
        mCollector->SetPosition({-8, 4});
        mPoolObject = SceneObject::Create("Pools", mRoot);
        mPool = mPoolObject->AddComponent<PayCollectorController>();
        // This order fixes the indices the tests use in mCollectorData: 0 for Coins, 1 for Likes,
        // 2 for Dishes.
        for (TargetType kind : {TargetType::Coins, TargetType::Likes, TargetType::Dishes}) {
            CollectorData data;
            data.mName = "kind";
            data.mCollection = MakeFlight(mPoolObject, 5, kind, mCollector);
            data.mCollectionParent = mPoolObject;
            // Makes a further flight of the same kind when the pool needs one. It captures the
            // fixture by pointer and the kind by value, so it may only be called while the fixture
            // exists.
            data.mFactory = [this, kind](SceneObject* parent) { return MakeFlight(parent, 5, kind, mCollector); };
            mPool->mCollectorData.push_back(data);
        }
        Engine::Step(kDt);
    }
    // The installed feedback is a member of this fixture, so the global pointer has to be cleared
    // before the fixture is destroyed.
    void TearDown() override {
        Engine::Reset();
        StationFeedback::Install(nullptr);
    }

    CountingFeedback mFeedback;
    SceneObject* mRoot = nullptr;
    SceneObject* mCollector = nullptr;
    SceneObject* mPoolObject = nullptr;
    PayCollectorController* mPool = nullptr;
};

TEST_F(PayFlightTest, FiveIconsLeave0_1sApartAndTheLastLandsAt1_4s) {
    SceneObject* flight = mPool->InstantiateCollector(TargetType::Coins);
    ASSERT_EQ(flight, mPool->mCollectorData[0].mCollection);
    auto* adding = flight->GetComponent<PayAddingController>();
    SceneObject* start = SceneObject::Create("Customer", mRoot);
    start->SetPosition({4, 1});
    const float t0 = Time::GameTime();
    adding->FCallStart(start);

    // The arc: P1 drops below the start, P2 leans in from the target.
    const RewardAdding& first = adding->mRewardAdding[0];
    EXPECT_EQ(first.mPoint1->Position(), (Vec2{4, 1}));
    // The handles are offset by a quarter of the sum of both ends' coordinates, here (-4, 5) *
    // 0.25 = (-1, 1.25). From the start (4, 1), with 5 more taken off y, P2 is (3, -2.75); from
    // the target (-8, 4), P3 is (-7, 2.75).
    EXPECT_EQ(first.mPoint2->Position(), (Vec2{4 + (-8 + 4) * 0.25f, 1 + (4 + 1) * 0.25f - 5}));
    EXPECT_EQ(first.mPoint3->Position(), (Vec2{-8 - (-8 + 4) * 0.25f, 4 - (4 + 1) * 0.25f}));
    EXPECT_EQ(first.mPoint4->Position(), (Vec2{-8, 4}));
    // Passes when the second icon is either inactive or still at the reset position; only an
    // active icon away from that position fails.
    EXPECT_FALSE(adding->mRewardAdding[1].mItem->ActiveSelf() &&
                 adding->mRewardAdding[1].mItem->Position() != adding->mResetPos)
        << "icons wait parked";

    // The last of the five icons leaves at 0.4 s, so by 0.5 s the count has reached its full
    // value.
    RunFor(0.5f);
    EXPECT_EQ(adding->mItemCount, 5);
    RunFor(0.45f);  // 0.95 s: the first icon is about to land, near the counter
    // On this curve the point at t = 0.95 is about 0.3 units from the end, which leaves some room
    // under the 0.5 limit.
    EXPECT_LT(Vec2::Distance(first.mItem->Position(), {-8, 4}), 0.5f);
    RunFor(0.1f);
    EXPECT_FALSE(first.mItem->ActiveSelf());
    EXPECT_EQ(first.mItem->Position(), adding->mResetPos);

    // Four icons have landed by now. The fifth, due at 1.4 s, must keep the whole flight active,
    // or it would vanish in the air.
    RunFor(0.3f);  // 1.35 s
    EXPECT_TRUE(flight->ActiveSelf());
    RunFor(0.1f);  // 1.45 s
    EXPECT_FALSE(flight->ActiveSelf()) << "back to the pool";
    ASSERT_EQ(mFeedback.mRewards.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        // The tolerance of 2.5 frames is about 0.042 s, less than half the 0.1 s spacing, so a
        // landing in a neighbour's place would still fail.
        EXPECT_NEAR(mFeedback.mRewards[k].first - t0, 1.0f + 0.1f * k, 2.5f * kDt);
        EXPECT_EQ(mFeedback.mRewards[k].second, ToInt(TargetType::Coins));
    }
}

// A flight counts as busy until its last icon lands at 1.4 s. Both flights stay in the pool list
// while they fly, so its size shows how many were ever made.
TEST_F(PayFlightTest, PoolMakesAnotherFlightOnlyWhileEveryPooledOneIsFlying) {
    SceneObject* a = mPool->InstantiateCollector(TargetType::Likes);
    a->GetComponent<PayAddingController>()->FCallStart(Vec2{0, 0});
    RunFor(0.5f);
    SceneObject* b = mPool->InstantiateCollector(TargetType::Likes);
    EXPECT_NE(a, b);
    b->GetComponent<PayAddingController>()->FCallStart(Vec2{1, 0});
    EXPECT_EQ(mPool->mCollectorData[1].mCollectionPooled.size(), 2u);
    // Now 1.5 s after a started but only 1.0 s after b did. b is still flying, so the pool has to
    // hand back a and must not grow.
    RunFor(1.0f);  // a has landed
    EXPECT_EQ(mPool->InstantiateCollector(TargetType::Likes), a);
    EXPECT_EQ(mPool->mCollectorData[1].mCollectionPooled.size(), 2u);
    // Each target type has its own pool: the busy Likes flights have no effect on Dishes, whose
    // first flight is still free.
    EXPECT_EQ(mPool->InstantiateCollector(TargetType::Dishes), mPool->mCollectorData[2].mCollection);
}

// Each case gives the number of routes authored and the number that should be followed. Since
// route k ends at x = k + 1, the final x is the number of routes followed.
TEST(BezierTest, FollowsOneRouteForOneOrTwoAndTwoRoutesForThree) {
    struct Case {
        int mRoutes;
        int mFollowed;
    };
    for (Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.mRoutes);
        Engine::Reset();
        SceneObject* mover = SceneObject::Create("Mover");
        auto* follow = mover->AddComponent<BezierFollow>();
        // Route k ends at x = k + 1.
        for (int k = 0; k < c.mRoutes; ++k)
            follow->mRoutes.push_back(MakeRoute(nullptr, {float(k), 0}, {float(k), 1}, {k + 1.0f, 1}, {k + 1.0f, 0}));
        // The argument is a speed: 2.0 runs a route in 1 / 2.0 = 0.5 s. The check after 0.25 s
        // therefore falls mid-route, where handles at y = 1 give 3/8 + 3/8 = 0.75.
        follow->FCallStart(2.0f);  // half a second per route
        RunFor(0.25f);
        EXPECT_TRUE(follow->FIsFollowing());
        EXPECT_NEAR(mover->Position().y, 0.75f, 0.05f) << "the middle of the arc";
        // Long enough for all three routes at 0.5 s each, so a mover that stops at x = 2 has
        // skipped the third and was not merely cut short.
        RunFor(3.0f);
        EXPECT_FALSE(follow->FIsFollowing());
        EXPECT_FLOAT_EQ(mover->Position().x, float(c.mFollowed));
        EXPECT_FLOAT_EQ(mover->Position().y, 0.0f);
    }
    Engine::Reset();
}

TEST(BezierTest, ControlPointsAreReadWhenTheRouteStarts) {
    Engine::Reset();
    SceneObject* mover = SceneObject::Create("Mover");
    auto* follow = mover->AddComponent<BezierFollow>();
    SceneObject* route = MakeRoute(nullptr, {0, 0}, {0, 0}, {4, 0}, {4, 0});
    follow->mRoutes = {route};
    follow->FCallStart(1.0f);
    RunFor(0.1f);
    // The end point moves 0.1 s into a one-second route. The mover must still finish at (4, 0),
    // which shows that the points were copied at the start.
    route->Child(3)->SetPosition({4, 50});
    RunFor(1.5f);
    EXPECT_EQ(mover->Position(), (Vec2{4, 0}));
    // A malformed route (fewer than four points) is skipped, not read past its end.
    SceneObject* broken = SceneObject::Create("Broken");
    SceneObject::Create("P", broken);
    follow->mRoutes = {broken};
    follow->FCallStart(1.0f);
    RunFor(0.5f);
    EXPECT_EQ(mover->Position(), (Vec2{4, 0}));
    // The authoring view samples the curve every 0.05, ends included.
    auto* gizmo = SceneObject::Create("Gizmo")->AddComponent<BezierRoute>();
    // These are the live route points, so the last one is at (4, 50) after the move above.
    for (int i = 0; i < 4; ++i) gizmo->mControlPoints[i] = route->Child(i);
    auto points = gizmo->FGizmoPoints();
    // Twenty steps of 0.05 make 21 points. The exact count and the last point would expose a loop
    // that stops short of 1 through float error.
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points.front(), (Vec2{0, 0}));
    EXPECT_EQ(points.back(), (Vec2{4, 50}));
    Engine::Reset();
}

TEST(FingerTouchTest, MarkersArePooledAndSurviveSceneLoads) {
    Engine::Reset();
    SceneManager::Register("A", [](Scene&) {});
    SceneManager::Register("B", [](Scene&) {});
    SceneManager::Load("A");
    Engine::Step(kDt);
    SceneObject* holder = SceneObject::Create("Touch");
    auto* touch = holder->AddComponent<FingerTouchController>();
    // The marker template is itself the first pool entry, so the first touch shows it and the
    // first copy gets index 1.
    touch->mTouch = SceneObject::Create("Marker", holder);
    Engine::Step(kDt);
    EXPECT_FALSE(touch->mTouch->ActiveSelf()) << "the template waits hidden";

    Engine::PointerDown({1, 1});
    Engine::Step(kDt);
    Engine::PointerUp({1, 1});
    EXPECT_TRUE(touch->mTouch->ActiveSelf());
    EXPECT_EQ(touch->mTouch->Position(), (Vec2{1, 1}));

    // The first marker is still showing, so this touch has to create a copy instead of moving it.
    Engine::PointerDown({2, 2});
    Engine::Step(kDt);
    Engine::PointerUp({2, 2});
    ASSERT_EQ(touch->mTouchPooled.size(), 2u);
    SceneObject* copy = touch->mTouchPooled[1].Get();
    EXPECT_EQ(copy->Position(), (Vec2{2, 2}));

    // Hiding the marker by hand makes it free again. The next touch must take it and leave the
    // pool at two entries.
    touch->mTouch->SetActive(false);
    Engine::PointerDown({3, 3});
    Engine::Step(kDt);
    Engine::PointerUp({3, 3});
    EXPECT_EQ(touch->mTouch->Position(), (Vec2{3, 3})) << "a hidden marker is reused first";
    EXPECT_EQ(touch->mTouchPooled.size(), 2u);

    SceneManager::Load("B");
    Engine::Step(kDt);
    ASSERT_EQ(FingerTouchController::Instance(), touch);
    // The pool holds handles, and Get() would give null here if the scene load had destroyed the
    // copy.
    EXPECT_NE(touch->mTouchPooled[1].Get(), nullptr) << "copies live under the kept object";
    Engine::Reset();
}

TEST(ItemPickTest, PressedBottleTipsOverFollowsThePointerAndGoesBack) {
    Engine::Reset();
    SceneObject* shelf = SceneObject::Create("Shelf");
    shelf->SetPosition({5, 0});
    SceneObject* bottle = SceneObject::Create("Bottle", shelf);
    // With the shelf at x = 5, the bottle's world position is (6, 0), which is where the pointer
    // goes down. The offset parent also shows whether local and world coordinates get mixed up.
    bottle->SetLocalPosition({1, 0});
    bottle->SetOrder(3);
    bottle->AddComponent<BoxCollider2D>(Vec2{1, 1});
    auto* pick = bottle->AddComponent<ItemPickController>();
    Engine::Step(kDt);

    Engine::PointerDown({6, 0});
    // The pick and the tilt happen in the press itself, before any frame runs; the sorting order
    // is checked one frame later.
    EXPECT_TRUE(pick->mPicked);
    EXPECT_FLOAT_EQ(bottle->LocalRotation(), 135.0f);
    Engine::Step(kDt);
    EXPECT_EQ(bottle->Order(), 100);
    Engine::PointerMove({0, -2});
    Engine::Step(kDt);
    // The bottle follows the pointer in world space, although its parent is offset. On release it
    // returns to its local position, order and rotation from before the press.
    EXPECT_EQ(bottle->Position(), (Vec2{0, -2}));
    Engine::PointerUp({0, -2});
    Engine::Step(kDt);
    EXPECT_FALSE(pick->mPicked);
    EXPECT_EQ(bottle->LocalPosition(), (Vec2{1, 0}));
    EXPECT_EQ(bottle->Order(), 3);
    EXPECT_FLOAT_EQ(bottle->LocalRotation(), 0.0f);
    Engine::Reset();
}

namespace {
// Stands in for the map and counts the calls it receives, so the test can tell a call made once
// from one repeated.
class FakeMap : public PowerPickupHost {
public:
    void FHidePageHighlighter() override { ++mHighlighterHidden; }
    bool FIsDailyBonus() override {
        ++mBonusReads;
        return mBonusDue;
    }
    void FShowDailyBonusFromMap() override { ++mBonusShown; }
    void FSetScrolling() override { ++mScrolling; }
    bool mBonusDue = false;
    int mHighlighterHidden = 0, mBonusReads = 0, mBonusShown = 0, mScrolling = 0;
};
}  // namespace

TEST(ItemPowerCollectTest, PickUpUnlocksFliesShrinksAndHandsTheMapBack) {
    for (bool bonusDue : {false, true}) {
        SCOPED_TRACE(bonusDue);
        Engine::Reset();
        Modules::ResetState();
        // Nine zeroed entries give the unlock flag a slot to be written to and make sure it starts
        // out locked.
        Modules::Save().mPowerUpsUnlocked.assign(9, 0);
        FakeMap map;
        map.mBonusDue = bonusDue;
        SceneObject* pickup = SceneObject::Create("PickUp");
        auto* follow = pickup->AddComponent<BezierFollow>();
        follow->mRoutes = {MakeRoute(nullptr, {0, 0}, {1, 1}, {2, 1}, {3, 0})};
        auto* collect = pickup->AddComponent<ItemPowerCollect>();
        collect->mPowerUp = PowerUp::HelpingHand;
        collect->mHost = &map;
        Engine::Step(kDt);

        collect->OnPress();
        collect->OnPress();  // a second press during the flight changes nothing
        EXPECT_EQ(Modules::Save().mPowerUpsUnlocked[ToInt(PowerUp::HelpingHand)], 1);
        EXPECT_EQ(map.mHighlighterHidden, 1);
        RunFor(0.5f);
        // The scale falls from 1 towards 0 over the one-second flight, so it is about half at 0.5
        // s.
        EXPECT_NEAR(pickup->LocalScale().x, 0.5f, 0.05f);
        RunFor(0.55f);
        EXPECT_FALSE(pickup->ActiveSelf());
        // The shrink is undone once the pickup is hidden, so the object does not stay at scale
        // zero.
        EXPECT_FLOAT_EQ(pickup->LocalScale().x, 1.0f);
        EXPECT_EQ(map.mBonusReads, 1);
        // The bonus is asked about once, and exactly one follow-up runs: the daily bonus when it
        // is due, otherwise the map's scrolling.
        EXPECT_EQ(map.mBonusShown, bonusDue ? 1 : 0);
        EXPECT_EQ(map.mScrolling, bonusDue ? 0 : 1);
    }
    Engine::Reset();
    Modules::ResetState();
}
