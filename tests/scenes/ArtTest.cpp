#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "scenes/Autoplayer.h"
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
