// The tutorial on screen: the explanation card shows its text next to the item, never over the order
// bubbles, and the pointer frames the item at its canvas point.
#include "LevelScreensFixture.h"
#include "game/ui/level/PageWelcome.h"
#include "game/ui/level/TutorialHighlight.h"

using namespace level_test;

namespace {
constexpr const char* kBunText = "Tap the buns to put a bun on the tray.";
// Order bubbles float over the customers' heads; nothing of the tutorial may reach up there.
constexpr float kBubblesBottom = 200.0f;
constexpr float kItemHalfHeight = 100.0f;  // a grown station, canvas pixels

// EXPECT rather than ASSERT, so when both axes are off both are reported, and the test goes on to
// its later checks.
void ExpectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

// Both boxes are given by centre and half size. They overlap only when the centres are closer than
// the summed half sizes on both axes. The comparison is strict, so boxes that merely touch do not
// count: with half widths 110 and 200, centres exactly 310 apart are clear.
bool Overlaps(Vec2 a, Vec2 aHalf, Vec2 b, Vec2 bHalf) {
    return std::fabs(a.x - b.x) < aHalf.x + bHalf.x && std::fabs(a.y - b.y) < aHalf.y + bHalf.y;
}
}  // namespace

TEST(TutorialCard, SitsBesideItsItemAndBelowTheBubbles) {
    // CardPosition returns the card's centre, so the edge checks below add or subtract half the
    // size.
    const Vec2 half = PageIntro::kCardSize * 0.5f;
    struct Case {
        const char* what;
        Vec2 item;
    };
    // Item centres in canvas pixels, with the origin at the centre of the screen and y growing
    // upwards; the bottom edge lies at -540.
    const Case cases[] = {
        {"a lone middle row", {-30, -320}},
        {"the top row of two", {-430, -230}},
        {"the bottom row", {-795, -430}},
        {"far right", {905, -230}},
        {"high on the table", {0, -120}},
    };
    for (const Case& c : cases) {
        const Vec2 at = PageIntro::CardPosition(&c.item);
        // The item counts as a box of 220 by 200 pixels around its centre, so the card has to
        // clear the whole station and not just the point.
        EXPECT_FALSE(Overlaps(at, half, c.item, {110, kItemHalfHeight})) << c.what;
        EXPECT_LE(at.y + half.y, kBubblesBottom) << c.what;
        EXPECT_GE(at.y - half.y, -540.0f) << c.what << ": off the bottom of the screen";
        // Clear of the power-up column (left) and the special buttons (right edge).
        EXPECT_GE(at.x - half.x, -820.0f) << c.what;
        // The side limits are not symmetric: the card may reach 820 pixels to the left of the
        // centre but only 790 to the right.
        EXPECT_LE(at.x + half.x, 790.0f) << c.what;
    }
    // Without an item to point at the card waits at the bottom, centred.
    const Vec2 none = PageIntro::CardPosition(nullptr);
    // Only x is fixed exactly here; for y it is enough that the card's top edge stays at or under
    // the bubble limit.
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_LE(none.y + half.y, kBubblesBottom);
}

class TutorialPagesTest : public LevelScreensTest {
protected:
    // Builds a level whose intro has a single step, so one advance finishes the tutorial. itemAt
    // is in world units, and the tests count 100 canvas pixels to a unit: {-0.3, -3.2} is canvas
    // point {-30, -320}. The step, the table group and the level's item list all carry the same
    // dish id, which is what ties the step to the object placed here.
    void BuildTutorial(Vec2 itemAt) {
        SubLevelData sub = MakeSub(LevelType::Customers, TargetType::Dishes, 1, Customers(2));
        sub.mIntro.mCustomersToBoard = 1;
        IntroSteps step;
        step.mDishes = {TableDishes::BurgerShopBurgers};
        step.mDishPlacement = TableDishes::BurgerShopBurgers;
        step.mIntroNextStepState = IntroNextStepState::Immediate;
        step.mShowDescription = true;
        step.mDescription = kBunText;
        sub.mIntro.mIntroSteps = {step};
        TableItems buns;
        buns.mRestaurantItemsName = TableDishes::BurgerShopBurgers;
        SceneObject* copy = SceneObject::Create("Buns");
        copy->SetPosition(itemAt);
        buns.mItems = {copy};
        LevelData level = MakeLevel(sub);
        level.mRestaurantItemsList = {TableDishes::BurgerShopBurgers};
        // The global level list gets the same level that the screens are built from, so code
        // reading either one sees the same intro.
        Modules::mLevelData = {level};
        BuildScreensWithItems(level, {buns});
    }
    // The order matters: BuildLevelScreens takes ui as an argument, and the pages it returns must
    // then be handed back to ui before a test can look them up by PagesMain index.
    void BuildScreensWithItems(LevelData level, std::vector<TableItems> items) {
        Build(std::move(level), 3, 4, std::move(items));
        SceneObject* canvas = SceneObject::Create("Canvas");
        std::vector<Ref<SceneObject>> pages = BuildLevelScreens(canvas, ui);
        ui->FSetPages(pages);
    }
};

TEST_F(TutorialPagesTest, CardShowsTheStepTextAndThePointerFramesTheItem) {
    BuildTutorial({-0.3f, -3.2f});
    StartPlay();
    // The intro does not start on the first frame of play, so the test waits for the flag, for up
    // to 10 seconds, instead of assuming a fixed time.
    ASSERT_TRUE(RunUntil([this] { return gm->mShowingIntro; }, 10.0f));
    RunFor(0.5f);
    ASSERT_TRUE(PageShown(PagesMain::Intro));
    auto* intro = ui->mPages[size_t(PagesMain::Intro)]->GetComponent<PageIntro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->mTextIntroDescription->mText, kBunText) << "the card shows the step's text";

    SceneObject* pointer = ui->mPanelHighlighter;
    ASSERT_NE(pointer, nullptr);
    ASSERT_TRUE(pointer->ActiveSelf());
    // The world position given to BuildTutorial, times 100.
    const Vec2 item{-30.0f, -320.0f};
    ExpectNear(pointer->LocalPosition(), item, "the pointer sits on the item's canvas point");
    auto* art = pointer->GetComponent<TutorialHighlight>();
    ASSERT_NE(art, nullptr);
    // The item's lower edge is at -320 - 100 = -420, which leaves 120 pixels above the screen
    // bottom for the finger. The finger's position is relative to the pointer, so a negative y
    // means below the item.
    EXPECT_TRUE(art->mFingerUp->ActiveSelf()) << "an item with room below is pointed at from below";
    EXPECT_FALSE(art->mFingerDown->ActiveSelf());
    EXPECT_LT(art->mFingerUp->LocalPosition().y, 0.0f);
    ExpectNear(intro->mCard->LocalPosition(), PageIntro::CardPosition(&item), "the card sits beside the item");

    // The step done: pointer and card go.
    gm->FIntroSteps();
    // Time for the page and the pointer to go away after the only step has been advanced.
    RunFor(0.5f);
    EXPECT_FALSE(pointer->ActiveSelf());
    EXPECT_FALSE(PageShown(PagesMain::Intro));
}

TEST_F(TutorialPagesTest, ABottomRowItemIsPointedAtFromAbove) {
    // Canvas point {-795, -430}: with a half height of 100 the item ends at -530, just 10 pixels
    // above the screen bottom. No finger fits below it, so the pointer has to switch to the one
    // above.
    BuildTutorial({-7.95f, -4.3f});
    StartPlay();
    ASSERT_TRUE(RunUntil([this] { return gm->mShowingIntro; }, 10.0f));
    RunFor(0.1f);
    auto* art = ui->mPanelHighlighter->GetComponent<TutorialHighlight>();
    ASSERT_NE(art, nullptr);
    EXPECT_TRUE(art->mFingerDown->ActiveSelf());
    EXPECT_FALSE(art->mFingerUp->ActiveSelf());
    EXPECT_GT(art->mFingerDown->LocalPosition().y, 0.0f);
}

// Unlit combo steps are empty slots that stay on show; only the lit step appears and disappears.
TEST_F(LevelScreensTest, ComboSlotsStayVisibleWhileStepsLightUp) {
    BuildScreens(MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 100, Customers(4))));
    StartPlay();
    // The slots are siblings of the steps under one panel. at() throws if there are no steps, so
    // the slot count further down can't pass as zero equals zero.
    SceneObject* panel = hud->mComboSteps.at(0)->Parent();
    int slots = 0;
    for (size_t i = 0; i < panel->ChildCount(); ++i)
        if (panel->Child(i)->Name() == "StepSlot") {
            ++slots;
            // Checked through the whole hierarchy, since a slot that is active itself would still
            // be invisible under a hidden panel.
            EXPECT_TRUE(panel->Child(i)->ActiveInHierarchy());
        }
    EXPECT_EQ(slots, int(hud->mComboSteps.size()));
    EXPECT_EQ(LitSteps(), 0);
    // A single progress call has to light exactly one step, and it must be the first.
    ui->FProgressData(0, 10);
    RunFor(0.1f);
    EXPECT_EQ(LitSteps(), 1);
    EXPECT_TRUE(hud->mComboSteps[0]->ActiveInHierarchy());
}
