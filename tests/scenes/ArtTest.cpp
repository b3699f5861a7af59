#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/CustomerController.h"
#include "scenes/Autoplayer.h"
#include "scenes/RoomLayout.h"
#include "game/ui/level/PageGamePlay.h"
#include "scenes/art/CustomerArt.h"
#include "scenes/art/FoodArt.h"
#include "scenes/art/PatienceBarArt.h"
#include "scenes/art/RoomBackdrop.h"
#include "scenes/art/StackArt.h"

namespace {

// Whatever fillings a burger has, they sit one on another without gaps, and the top bun (placed by
// item count alone) lands right on the last of them.
TEST(BurgerPicture, FillingsStackWithoutGapsForAnyOrder) {
    Engine::Reset();
    SceneObject* root = SceneObject::Create("Plate");
    LayeredPicture p = FoodArt::Burger(root, 1.0f, 0);
    auto* stack = root->AddComponent<StackArt>();
    for (TableDishes t : FoodArt::BurgerOrder())
        if (t != TableDishes::BurgerShopBurgers) stack->mFillings.push_back(p.mLayers[t]);
    const std::vector<std::vector<TableDishes>> orders = {
        {TableDishes::BurgerShopCutlets},
        {TableDishes::BurgerShopCutlets, TableDishes::BurgerShopLettuce},
        {TableDishes::BurgerShopCutlets, TableDishes::BurgerShopTomatoes, TableDishes::BurgerShopMustard},
        {TableDishes::BurgerShopCutlets, TableDishes::BurgerShopCheese, TableDishes::BurgerShopTomatoes,
         TableDishes::BurgerShopLettuce, TableDishes::BurgerShopKetchup, TableDishes::BurgerShopMustard},
    };
    for (const auto& order : orders) {
        for (SceneObject* f : stack->mFillings) f->SetActive(false);
        for (TableDishes t : order) p.mLayers[t]->SetActive(true);
        stack->FRestack();
        float top = -1;
        int shown = 0;
        for (SceneObject* f : stack->mFillings)
            if (f->ActiveSelf()) {
                EXPECT_FLOAT_EQ(f->LocalPosition().y, stack->mBaseY + stack->mStep * shown);
                top = f->LocalPosition().y;
                ++shown;
            }
        // Items on the plate: the bun and the fillings.
        const size_t count = order.size() + 1;
        ASSERT_LT(count, p.mTopY.size());
        EXPECT_NEAR(p.mTopY[count] - top, p.mTopY[2] - stack->mBaseY, 1e-5) << "fillings " << order.size();
    }
    Engine::Reset();
}

TEST(PatienceBar, FractionFollowsTheFill) {
    struct Case {
        float y, fraction;
    } cases[] = {{0.f, 1.f}, {-0.9f, 0.5f}, {-1.8f, 0.f}, {-2.5f, 0.f}, {0.3f, 1.f}};
    for (const Case& c : cases) EXPECT_NEAR(PatienceBarArt::Fraction(c.y), c.fraction, 1e-5) << c.y;
}

TEST(Autoplayer, ParsesLevelRanges) {
    struct Case {
        const char* text;
        bool ok;
        int first, last;
    } cases[] = {
        {"1-15", true, 1, 15}, {"7", true, 7, 7}, {"3-3", true, 3, 3}, {"0-4", false, 0, 0},
        {"5-2", false, 0, 0},  {"1-", false, 0, 0}, {"a-b", false, 0, 0}, {"1-2x", false, 0, 0}, {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        Autoplayer::Range r{99, 99};
        EXPECT_EQ(Autoplayer::ParseRange(c.text, r), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(r.mFirst, c.first) << c.text;
            EXPECT_EQ(r.mLast, c.last) << c.text;
        } else {
            EXPECT_EQ(r.mFirst, 99) << c.text;  // untouched
        }
    }
}

// A pace is seconds from 0 (full speed) to the slowest a level can still be played; a typo or a
// negative, endless or absurd delay is refused rather than hanging or racing a run.
TEST(Autoplayer, ParsesPaces) {
    struct Case {
        const char* text;
        bool ok;
        float pace;
    } cases[] = {
        {"0.6", true, 0.6f}, {"0", true, 0.0f},    {"5", true, 5.0f},     {"5.01", false, 0}, {"-0.1", false, 0},
        {"", false, 0},      {"0.6s", false, 0},   {"fast", false, 0},    {"nan", false, 0},  {"inf", false, 0},
    };
    for (const Case& c : cases) {
        float pace = 42.0f;
        EXPECT_EQ(Autoplayer::ParsePace(c.text, pace), c.ok) << c.text;
        EXPECT_FLOAT_EQ(pace, c.ok ? c.pace : 42.0f) << c.text;  // untouched when refused
    }
}

// The wall is painted opaque edge to edge (nothing of the clear colour shows through), and the counter
// picture starts at the counter's top edge and reaches the bottom of the frame.
TEST(RoomBackdrop, PaintsTheWholeFrame) {
    int wallTop = -1, counterTop = -1;
    PixelBuffer wall = RoomBackdrop::Paint(RoomBackdrop::Part::Wall, wallTop);
    PixelBuffer counter = RoomBackdrop::Paint(RoomBackdrop::Part::Counter, counterTop);
    EXPECT_EQ(wallTop, 0);
    EXPECT_EQ(wall.mWidth, 1920);
    for (const Rgba8& p : wall.mPixels) ASSERT_EQ(p.a, 255);
    EXPECT_GT(wall.mHeight, counterTop);  // the two overlap, so no seam shows
    EXPECT_EQ(counterTop + counter.mHeight, 1080);
    EXPECT_EQ(counter.At(960, counter.mHeight - 30).a, 255);
}

}  // namespace

// A customer's bubble with all three dishes shown stays under the level HUD's top row of panels, at
// the highest place of every room. The panels hang from canvas y 452 and are 112 high; with the camera
// at the origin a canvas unit is a hundredth of a world unit, so they reach down to world y 3.96.
TEST(CustomerBubble, FullOrderClearsTheTopPanels) {
    constexpr float kPanelsBottom = (452.0f - 112.0f / 2) / 100.0f;
    std::vector<RoomLayout> rooms;
    std::string error;
    ASSERT_TRUE(LoadRoomLayouts(std::string(SIZZLE_CONTENT_DIR) + "/rooms.json", rooms, error)) << error;
    ASSERT_FALSE(rooms.empty());
    for (const RoomLayout& room : rooms) {
        SCOPED_TRACE(room.mRestaurantName);
        ASSERT_FALSE(room.mCustomerPositions.empty());
        float highest = room.mCustomerPositions[0].y;
        for (Vec2 p : room.mCustomerPositions) highest = std::max(highest, p.y);
        SceneObject* crowd = SceneObject::Create("Customers");
        SceneObject* fig = CustomerArt::MakeFigure(crowd, 0, room.mOrderPictures);
        fig->SetPosition({0.0f, highest});
        auto* cc = fig->GetComponent<CustomerController>();
        ASSERT_TRUE(cc && cc->mDishData);
        cc->mDishData->SetActive(true);
        ASSERT_EQ(cc->mIconsDish.size(), 3u);
        for (SceneObject* icon : cc->mIconsDish) icon->SetActive(true);
        Engine::Step(1.0f / 60.0f);
        auto* bubble = cc->mDishData->GetComponent<BubbleArt>();
        ASSERT_TRUE(bubble && bubble->mPanel);
        auto* panel = bubble->mPanel->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(panel);
        const float top = bubble->mPanel->Position().y + panel->mSize.y / 2 * bubble->mPanel->LossyScale().y;
        EXPECT_LT(top, kPanelsBottom - 0.1f) << "bubble top at " << top;
        // The tail still points at the head rather than into it.
        // The tail is a square turned on its corner: its tip stays above the head (the 1.6 high emoji
        // centred 0.78 up).
        const float tip = bubble->mTail->Position().y - 0.34f * 0.7072f * bubble->mTail->LossyScale().y;
        EXPECT_GT(tip, highest + 0.78f + 0.8f) << "tail tip at " << tip;
        Engine::Reset();
    }
}

// At the rightmost place of every room, a customer's full bubble ends left of the round pause and
// settings buttons down the HUD's right edge, and its tail still points down at the head.
TEST(CustomerBubble, FullOrderAtTheRightEndClearsTheRoundButtons) {
    constexpr float kButtonsLeft = (PageGamePlay::kSettingsSpot.x - PageGamePlay::kRoundButton / 2) / 100.0f;
    std::vector<RoomLayout> rooms;
    std::string error;
    ASSERT_TRUE(LoadRoomLayouts(std::string(SIZZLE_CONTENT_DIR) + "/rooms.json", rooms, error)) << error;
    for (const RoomLayout& room : rooms) {
        SCOPED_TRACE(room.mRestaurantName);
        ASSERT_FALSE(room.mCustomerPositions.empty());
        Vec2 rightmost = room.mCustomerPositions[0];
        for (Vec2 p : room.mCustomerPositions)
            if (p.x > rightmost.x) rightmost = p;
        for (int dishes = 1; dishes <= 3; ++dishes) {
            SCOPED_TRACE(dishes);
            SceneObject* crowd = SceneObject::Create("Customers");
            SceneObject* fig = CustomerArt::MakeFigure(crowd, 0, room.mOrderPictures);
            fig->SetPosition(rightmost);
            auto* cc = fig->GetComponent<CustomerController>();
            ASSERT_TRUE(cc && cc->mDishData);
            cc->mDishData->SetActive(true);
            for (size_t i = 0; i < cc->mIconsDish.size(); ++i) cc->mIconsDish[i]->SetActive(int(i) < dishes);
            Engine::Step(1.0f / 60.0f);
            auto* bubble = cc->mDishData->GetComponent<BubbleArt>();
            auto* panel = bubble->mPanel->GetComponent<SpriteRenderer>();
            const float right = bubble->mPanel->Position().x + panel->mSize.x / 2 * bubble->mPanel->LossyScale().x;
            EXPECT_LT(right, kButtonsLeft) << "bubble right end at " << right;
            const float left = bubble->mPanel->Position().x - panel->mSize.x / 2 * bubble->mPanel->LossyScale().x;
            const float tail = bubble->mTail->Position().x;
            EXPECT_GT(tail, left) << "the tail stays on the bubble";
            EXPECT_LT(std::abs(tail - rightmost.x), 0.9f) << "and above the head";
            Engine::Reset();
        }
    }
}

// A walking customer passes behind the ones at the counter: in the back lane (up and smaller) for the
// middle of the walk, stepping out of it at both ends, so it stands at its counter place at full size.
TEST(CustomerWalk, TheBackLaneHoldsTheMiddleOfAWalkAndNotItsEnds) {
    std::vector<RoomLayout> rooms;
    std::string error;
    ASSERT_TRUE(LoadRoomLayouts(std::string(SIZZLE_CONTENT_DIR) + "/rooms.json", rooms, error)) << error;
    SceneObject* crowd = SceneObject::Create("Customers");
    SceneObject* fig = CustomerArt::MakeFigure(crowd, 0, rooms[0].mOrderPictures);
    auto* cc = fig->GetComponent<CustomerController>();
    SceneObject* look = fig->Find("Body/Look");
    ASSERT_TRUE(cc && look);
    const float full = 1.0f, lane = CustomerLook::kLaneScale;
    fig->SetPosition({-6, 0});
    cc->mPositionTarget = {6, 0};
    cc->mSpeedWalk = 3;
    cc->mMovingIn = false;
    cc->mCanMove = true;
    struct Mark {
        float x;       // where the figure is
        float scale;   // what its picture is drawn at
    };
    std::vector<Mark> seen;
    for (int frame = 0; frame < 60 * 5 && cc->mCanMove; ++frame) {
        Engine::Step(1.0f / 60.0f);
        seen.push_back({fig->Position().x, look->LocalScale().x});
    }
    ASSERT_FALSE(cc->mCanMove) << "the walk ends at its target";
    Engine::Step(1.0f / 60.0f);
    for (const Mark& m : seen) {
        SCOPED_TRACE(m.x);
        if (std::abs(m.x) < 3) {
            EXPECT_NEAR(m.scale, lane, 1e-3f) << "in the lane half way";
        }
        EXPECT_GE(m.scale, lane - 1e-3f);
        EXPECT_LE(m.scale, full + 1e-3f);
    }
    EXPECT_GT(seen.front().scale, lane + 0.05f) << "the first steps are still at the counter's size";
    EXPECT_NEAR(look->LocalScale().x, full, 1e-4f) << "standing, full size again";
    EXPECT_LT(look->LocalPosition().y, CustomerLook::kLaneRise / 2) << "and down from the lane";
    Engine::Reset();
}
