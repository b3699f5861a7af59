#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RenderFixture.h"
#include "engine/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRow.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Toggle.h"

namespace {
// Sits beside a collider on a world object and counts the presses that get past the UI, so a test
// can tell a blocked press from a delivered one.
class PressCounter : public Component {
public:
    void OnPress() override { ++mPresses; }
    int mPresses = 0;
};
}  // namespace

using ButtonTest = UITest;

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOverAnInteractableButton) {
    struct Step {
        // Disable and Hide act on the button itself and ignore the step's position; the table
        // fills it in just to keep the rows uniform.
        enum Kind { Down, Move, Up, Disable, Hide } kind;
        Vec2 at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    };
    const Vec2 in{10, 5}, out{300, 0};
    const std::vector<Case> cases = {
        {"tap", {{Step::Down, in}, {Step::Up, in}}, 1},
        {"release outside", {{Step::Down, in}, {Step::Move, out}, {Step::Up, out}}, 0},
        {"slide off and back", {{Step::Down, in}, {Step::Move, out}, {Step::Move, in}, {Step::Up, in}}, 1},
        {"press outside, release inside", {{Step::Down, out}, {Step::Move, in}, {Step::Up, in}}, 0},
        {"disabled while held", {{Step::Down, in}, {Step::Disable, in}, {Step::Up, in}}, 0},
        {"hidden while held", {{Step::Down, in}, {Step::Hide, in}, {Step::Up, in}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table runs inside one test body, so the fixture's own setup happens just once.
        // Resetting engine and input and calling SetUp again gives each row a fresh scene;
        // otherwise buttons from earlier rows would still overlap at the same spot, and a held
        // press could leak through.
        Engine::Reset();
        UIInput::Reset();
        SetUp();
        Button* b = Add<Button>("B", {0, 0}, {200, 80});
        int clicks = 0;
        b->mOnClick.Subscribe([&] { ++clicks; });
        for (const Step& s : c.steps) {
            switch (s.kind) {
                case Step::Down: UIInput::PointerDownCanvas(s.at); break;
                case Step::Move: UIInput::PointerMoveCanvas(s.at); break;
                case Step::Up: UIInput::PointerUpCanvas(s.at); break;
                case Step::Disable: b->mInteractable = false; break;
                case Step::Hide: b->Object()->SetActive(false); break;
            }
        }
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, PressedLookSqueezesAndDarkensOnlyWhileHeldOver) {
    Button* b = Add<Button>("B", {100, 0}, {200, 80});
    Image* face = b->Object()->AddComponent<Image>();
    face->mSize = {200, 80};
    EXPECT_EQ(face->StateTint(), Color::White());
    UIInput::PointerDownCanvas({100, 0});
    EXPECT_TRUE(b->IsPressedLook());
    EXPECT_LT(face->CanvasSize().x, 200.f);
    EXPECT_NE(face->StateTint(), Color::White());
    // The button spans x 0 to 200, so 600 is well off it while the pointer is still held down.
    UIInput::PointerMoveCanvas({600, 0});
    EXPECT_FALSE(b->IsPressedLook()) << "slid off: back to normal";
    EXPECT_FLOAT_EQ(face->CanvasSize().x, 200.f);
    UIInput::PointerUpCanvas({600, 0});
    b->mInteractable = false;
    EXPECT_EQ(face->StateTint(), b->mDisabledTint);
    int clicks = 0;
    b->mOnClick.Subscribe([&] { ++clicks; });
    // Both routes are tried, the direct call and a real tap, because a disabled button has to
    // refuse each of them.
    b->Click();
    Tap({100, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TopmostElementTakesThePressAndTheWorldGetsOnlyUncoveredOnes) {
    Button* under = Add<Button>("Under", {0, 0}, {200, 200});
    Button* over = Add<Button>("Over", {50, 0}, {100, 100});
    int u = 0, o = 0;
    under->mOnClick.Subscribe([&] { ++u; });
    over->mOnClick.Subscribe([&] { ++o; });
    // Over spans x 0 to 100 and Under -100 to 100. A tap at 60 lies on both and goes to Over; one
    // at -60 lies on Under alone.
    Tap({60, 0});
    Tap({-60, 0});
    EXPECT_EQ(o, 1);
    EXPECT_EQ(u, 1);
    over->Object()->SetOrder(-1);  // now drawn below: the other one wins
    Tap({60, 0});
    EXPECT_EQ(u, 2);

    // A world collider behind a panel that takes the pointer gets nothing; beside it, it does.
    SceneObject* stove = SceneObject::Create("Stove");
    stove->AddComponent<BoxCollider2D>(Vec2{4, 4});
    auto* counter = stove->AddComponent<PressCounter>();
    Tap({0, 0});
    EXPECT_EQ(counter->mPresses, 0);
    // The 4 by 4 collider reaches 2 world units from its centre, so 1.5 is inside it, while 150
    // canvas units is past Under's edge at 100.
    Tap({150, 150});  // 1.5 world units off centre: on the stove, off both buttons
    EXPECT_EQ(counter->mPresses, 1);
    // An image that is not a raycast target lets presses through.
    Add<Image>("Glow", {150, 150}, {50, 50});
    Tap({150, 150});
    EXPECT_EQ(counter->mPresses, 2);
}

TEST_F(ButtonTest, AnElementShrunkToNothingTakesNoPress) {
    Button* under = Add<Button>("Under", {0, 0}, {400, 400});
    Button* popping = Add<Button>("Popping", {0, 150}, {100, 100});
    int u = 0, p = 0;
    under->mOnClick.Subscribe([&] { ++u; });
    popping->mOnClick.Subscribe([&] { ++p; });
    // A zero on one axis alone already leaves no area, so each axis is tried separately as well as
    // both together.
    for (Vec2 scale : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
        popping->Object()->SetLocalScale(scale);  // a pop-in animation at its start
        // A control tap: Popping at full size covers y 100 to 200, so -150 belongs to Under in any
        // case. Two taps for each of three scales give the 6 clicks expected below.
        Tap({0, -150});
        Tap({0, 150});
    }
    EXPECT_EQ(p, 0);
    EXPECT_EQ(u, 6);
    popping->Object()->SetLocalScale(1.0f);
    Tap({0, 150});
    EXPECT_EQ(p, 1);
}

TEST_F(UITest, MaskedOutPartsOfAnElementCannotBePressed) {
    Image* window = Add<Image>("Window", {0, 0}, {100, 100});
    window->Object()->AddComponent<Mask>();
    // The button is a child of the masked window and reaches x 200, but the mask ends at 50. So
    // 150 is on the button yet cut away, while 20 is on both.
    Button* b = Add<Button>("Long", {0, 0}, {400, 60}, window->Object());
    int clicks = 0;
    b->mOnClick.Subscribe([&] { ++clicks; });
    Tap({150, 0});
    EXPECT_EQ(clicks, 0);
    Tap({20, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, SliderClampsRoundsAndReportsOnlyRealChanges) {
    Slider* s = Add<Slider>("S", {0, 0}, {400, 40});
    s->mMin = 0;
    s->mMax = 100;
    std::vector<float> seen;
    s->mOnValueChanged.Subscribe([&](float v) { seen.push_back(v); });
    struct Case {
        float in, out;
        bool whole;
    };
    // Order matters here: each expected result differs from the one before it, so every row must
    // raise an event. NaN follows 100 for that reason, and its fall to the minimum shows up as a
    // change to 0.
    const Case cases[] = {{50, 50, false}, {-5, 0, false}, {150, 100, false}, {std::numeric_limits<float>::quiet_NaN(), 0, false},
                          {3.6f, 4, true}, {99.7f, 100, true}};
    for (const Case& c : cases) {
        s->mWholeNumbers = c.whole;
        s->SetValue(c.in);
        EXPECT_FLOAT_EQ(s->Value(), c.out) << c.in;
    }
    EXPECT_EQ(seen, (std::vector<float>{50, 0, 100, 0, 4, 100}));
    size_t n = seen.size();
    s->SetValue(100);
    EXPECT_EQ(seen.size(), n) << "same value: no event";

    // Dragging past the ends pins the value there; the knob's half width is dead space at each end.
    s->mWholeNumbers = false;
    UIInput::PointerDownCanvas({0, 0});
    EXPECT_NEAR(s->Value(), 50, 0.5);
    UIInput::PointerMoveCanvas({-900, 0});
    EXPECT_FLOAT_EQ(s->Value(), 0);
    // The y of 300 is far off the 40 high slider: once grabbed, it keeps following the pointer's
    // x.
    UIInput::PointerMoveCanvas({900, 300});
    EXPECT_FLOAT_EQ(s->Value(), 100);
    UIInput::PointerUpCanvas({900, 300});
    s->mInteractable = false;
    // A tap at the centre would set about 50 if the slider still reacted, so staying at 100 proves
    // that it does not.
    Tap({0, 0});
    EXPECT_FLOAT_EQ(s->Value(), 100);
}

TEST_F(UITest, ToggleFlipsOnTapAndNotWhenSetToTheSameState) {
    Toggle* t = Add<Toggle>("T", {0, 0}, {120, 60});
    std::vector<bool> seen;
    t->mOnValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
    Tap({0, 0});
    EXPECT_TRUE(t->IsOn());
    t->SetIsOn(true);
    // Turns the toggle off without an event, so the next tap switches it on again. That is why the
    // record holds two trues and no false between them.
    t->SetIsOn(false, false);  // silent
    Tap({0, 0});
    UIInput::PointerDownCanvas({0, 0});
    UIInput::PointerUpCanvas({500, 0});  // let go elsewhere: no flip
    t->mInteractable = false;
    Tap({0, 0});
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_TRUE(t->IsOn());
}

TEST_F(UITest, DropdownOpensSelectsAndClosesWithOneListAtATime) {
    Dropdown* d = Add<Dropdown>("D", {0, 200}, {300, 60});
    d->mOptions = {"Burger", "Bakery", "Seafood"};
    Dropdown* other = Add<Dropdown>("Other", {-600, 200}, {300, 60});
    other->mOptions = {"A", "B"};
    std::vector<int> seen;
    d->mOnValueChanged.Subscribe([&](int v) { seen.push_back(v); });

    Tap({0, 200});
    ASSERT_TRUE(d->IsOpen());
    // Rows of 60 px hang below the header (which ends at y = 170, plus a small gap).
    EXPECT_EQ(d->OptionAt({0, 130}), 0);
    EXPECT_EQ(d->OptionAt({0, 10}), 2);
    // The x of 400 is past the list's half width of 150, and a point on no row gives -1.
    EXPECT_EQ(d->OptionAt({400, 130}), -1);
    Tap({0, 10});
    EXPECT_FALSE(d->IsOpen());
    EXPECT_EQ(d->Value(), 2);
    EXPECT_EQ(d->SelectedText(), "Seafood");

    // A press outside an open list only closes it: nothing below reacts.
    Button* behind = Add<Button>("Behind", {0, -300}, {200, 80});
    int clicks = 0;
    behind->mOnClick.Subscribe([&] { ++clicks; });
    Tap({0, 200});
    Tap({0, -300});
    EXPECT_FALSE(d->IsOpen());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(d->Value(), 2);

    d->Show();
    // At most one list is open across all dropdowns, so showing this one closes the other without
    // a press.
    other->Show();
    EXPECT_FALSE(d->IsOpen());
    EXPECT_EQ(Dropdown::OpenList(), other);
    UIInput::BackKey();  // the back key closes the list first
    EXPECT_EQ(Dropdown::OpenList(), nullptr);

    // 99 clamps to the last index, 2, which is already selected, so no event follows. -4 clamps to
    // 0, a real change, and the record ends as 2, 0.
    d->SetValue(99);
    EXPECT_EQ(d->Value(), 2);
    d->SetValue(-4);
    EXPECT_EQ(d->Value(), 0);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    Dropdown* empty = Add<Dropdown>("Empty", {600, 0}, {300, 60});
    // With no options there is no row to show or index to read, so Show leaves the list closed.
    empty->Show();
    EXPECT_FALSE(empty->IsOpen());
    EXPECT_EQ(empty->SelectedText(), "");
}

// Sixteen languages in rows of 76 px are taller than the screen: wherever the field stands, the
// list keeps to the screen and scrolls, so every option stays reachable.
TEST_F(UITest, ADropdownTallerThanTheScreenStaysOnItAndScrollsToEveryOption) {
    constexpr float kHalf = 540;
    for (float fieldY : {300.f, 0.f, -380.f, 470.f}) {
        SCOPED_TRACE(fieldY);
        Dropdown* d = Add<Dropdown>("Languages", {250, fieldY}, {440, 76});
        for (int i = 0; i < 16; ++i) d->mOptions.push_back("Language " + std::to_string(i));
        d->SetValue(12, false);
        Tap({250, fieldY});
        ASSERT_TRUE(d->IsOpen());
        Vec2 c, s;
        d->ListBox(c, s);
        EXPECT_LE(c.y + s.y * 0.5f, kHalf);
        EXPECT_GE(c.y - s.y * 0.5f, -kHalf);
        EXPECT_GE(d->VisibleRows(), 3);
        EXPECT_LT(d->VisibleRows(), 16);
        // The list opens at the current choice, whichever part of it shows.
        bool currentShown = false;
        for (float y = c.y + s.y * 0.5f - 38; y > c.y - s.y * 0.5f; y -= 76) currentShown |= d->OptionAt({250, y}) == 12;
        EXPECT_TRUE(currentShown);
        const Vec2 firstRow{250, c.y + s.y * 0.5f - 38}, lastRow{250, c.y - s.y * 0.5f + 38};

        // The wheel reaches both ends and no further.
        for (int i = 0; i < 40; ++i) UIInput::Wheel(1);
        EXPECT_EQ(d->OptionAt(firstRow), 0);
        for (int i = 0; i < 40; ++i) UIInput::Wheel(-1);
        EXPECT_EQ(d->OptionAt(lastRow), 15);
        // Dragging the rows down brings the first ones back and leaves the list open; a tap then picks.
        UIInput::PointerDownCanvas(lastRow);
        UIInput::PointerMoveCanvas(lastRow - Vec2{0, 600});
        UIInput::PointerMoveCanvas(lastRow - Vec2{0, 5000});
        UIInput::PointerUpCanvas(lastRow - Vec2{0, 5000});
        ASSERT_TRUE(d->IsOpen());
        EXPECT_EQ(d->OptionAt(firstRow), 0);
        EXPECT_EQ(d->Value(), 12) << "a drag picks nothing";
        Tap(firstRow);
        EXPECT_FALSE(d->IsOpen());
        EXPECT_EQ(d->Value(), 0);
        // Just below the shown rows, where hidden rows would be, is outside the list: a tap only closes it.
        Tap({250, fieldY});
        d->ListBox(c, s);
        Tap({250, c.y - s.y * 0.5f - 10});
        EXPECT_FALSE(d->IsOpen());
        EXPECT_EQ(d->Value(), 0);
        d->Object()->SetActive(false);
    }
}

TEST_F(UITest, ScrollViewStaysWithinItsContentAndTakesOverDragsFromItsItems) {
    ScrollView* v = Add<ScrollView>("List", {0, 0}, {400, 300});
    v->mContentSize = {400, 1000};
    struct Case {
        float in, out;
    };
    // The furthest scroll is content minus view, 1000 - 300 = 700. Infinity goes to 0 rather than
    // to that end, unlike a merely large number.
    for (Case c : {Case{100, 100}, Case{-50, 0}, Case{5000, 700}, Case{std::numeric_limits<float>::infinity(), 0}}) {
        v->SetScroll({0, c.in});
        EXPECT_FLOAT_EQ(v->Scroll().y, c.out) << c.in;
    }
    // The normalized y runs opposite to Scroll: 1 is offset 0 and 0 is the full 700.
    v->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(v->Scroll().y, 0) << "1 = top";
    v->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(v->Scroll().y, 700);

    // A button in the list: a tap clicks it, a drag scrolls the list and does not.
    v->SetScroll({0, 0});
    Button* item = Add<Button>("Item", {0, 450}, {300, 80}, v->mContent);  // top row of the content
    int clicks = 0;
    item->mOnClick.Subscribe([&] { ++clicks; });
    Engine::Step(1.f / 60);
    // The item's centre is 50 below the content's top edge at 500. Unscrolled, that edge meets the
    // view's top at 150, so the item shows at y 100.
    Tap({0, 100});
    EXPECT_EQ(clicks, 1);
    UIInput::PointerDownCanvas({0, 100});
    // Two moves of 30 add up to the scroll of 60 checked below, so the distance covered before the
    // list takes over the drag is not lost.
    UIInput::PointerMoveCanvas({0, 130});
    UIInput::PointerMoveCanvas({0, 160});
    UIInput::PointerUpCanvas({0, 160});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(v->Scroll().y, 60, 0.01);
    // Dragging far past the end stops at the end.
    v->mInertia = false;
    UIInput::PointerDownCanvas({0, 0});
    UIInput::PointerMoveCanvas({0, 5000});
    UIInput::PointerUpCanvas({0, 5000});
    EXPECT_FLOAT_EQ(v->Scroll().y, 700);

    // Content shorter than the view cannot scroll at all.
    v->mContentSize = {400, 100};
    // Here content minus view is 100 - 300 = -200, so the limit has to be floored at 0 or the
    // offset could turn negative.
    v->SetScroll({0, 50});
    EXPECT_FLOAT_EQ(v->Scroll().y, 0);
    EXPECT_FLOAT_EQ(v->MaxScroll().y, 0);
}

// A word, its number and an icon read as one caption: side by side a gap apart, centred on the row,
// a longer word pushing the rest along, and in a right-to-left language the first piece on the right.
TEST_F(FrameTest, ATextRowSetsItsPiecesSideBySideInReadingOrder) {
    ASSERT_TRUE(mDevice->Texts().Open("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"));
    TextRow* row = Add<TextRow>("Row", {100, 50}, {10, 10});
    row->mGap = 20;
    Text* word = Add<Text>("Word", {0, 0}, {100, 60}, row->Object());
    word->mFontSize = 40;
    Text* number = Add<Text>("Number", {0, 7}, {100, 60}, row->Object());
    number->mFontSize = 48;
    number->mText = "4-4";
    Image* icon = Add<Image>("Icon", {300, 0}, {64, 64}, row->Object());
    SceneObject* hidden = Add<Image>("Hidden", {0, 0}, {500, 64}, row->Object())->Object();
    hidden->SetActive(false);  // a hidden piece takes no room
    auto edges = [&](UIElement* e, float& left, float& right) {
        Text::Drawn d;
        Vec2 c = e->CanvasCenter(), s = e->CanvasSize();
        if (auto* t = dynamic_cast<Text*>(e); t && t->DrawnBox(mDevice->Texts(), d)) c = d.mCentre, s = d.mBox;
        left = c.x - s.x / 2;
        right = c.x + s.x / 2;
    };
    for (const char* caption : {"LEVEL", "УРОВЕНЬ ИГРЫ"})
        for (bool rtl : {false, true}) {
            SCOPED_TRACE(std::string(caption) + (rtl ? " right to left" : ""));
            Text::sRightToLeft = rtl;
            word->mText = caption;
            row->Arrange(mDevice->Texts());
            float l[3], r[3];
            UIElement* pieces[3] = {word, number, icon};
            for (int i = 0; i < 3; ++i) edges(pieces[i], l[i], r[i]);
            for (int i = 0; i + 1 < 3; ++i) {
                const int first = rtl ? i + 1 : i, second = rtl ? i : i + 1;
                EXPECT_NEAR(l[second] - r[first], 20, 1) << "a gap between pieces " << i << " and " << i + 1;
            }
            const float left = rtl ? l[2] : l[0], right = rtl ? r[0] : r[2];
            EXPECT_NEAR((left + right) / 2, 100, 1) << "centred on the row";
            EXPECT_FLOAT_EQ(number->Object()->LocalPosition().y, 7) << "heights are left alone";
        }
    Text::sRightToLeft = false;
}

// A progress bar in a card laid out for reading direction fills from the side reading starts on; one
// outside such a layout (a timer, a slider-like track) keeps its side in every language.
TEST_F(FrameTest, ABarInAMirroredLayoutFillsFromTheReadingSide) {
    auto sprite = Sprite::Shape(Shapes::Panel({255, 255, 255, 255}, {255, 255, 255, 255}, 0));
    Add<Image>("Dark", {0, 0}, {1920, 1080})->mSprite = Sprite::Shape(Shapes::Panel({0, 0, 0, 255}, {0, 0, 0, 255}, 0));
    SceneObject* card = Add<Image>("Card", {-300, 0}, {10, 10})->Object();
    card->SetMirrorsChildren(true);
    SceneObject* track = Add<Image>("Track", {0, 0}, {10, 10}, card)->Object();
    Image* mirrored = Add<Image>("Fill", {0, 0}, {400, 40}, track);
    Image* plain = Add<Image>("Plain", {300, 0}, {400, 40});
    for (Image* i : {mirrored, plain}) {
        i->mSprite = sprite;
        i->mFillMethod = FillMethod::Horizontal;
        i->mFillOrigin = FillOrigin::Left;
        i->mFillAmount = 0.25f;
    }
    struct Case {
        bool rtl;
        bool mirroredFromRight;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.rtl ? "right to left" : "left to right");
        SceneObject::sMirrorLayout = c.rtl;
        EXPECT_EQ(mirrored->ReadingFillOrigin(), c.mirroredFromRight ? FillOrigin::Right : FillOrigin::Left);
        EXPECT_EQ(plain->ReadingFillOrigin(), FillOrigin::Left);
        Engine::Step(1.f / 60);
        SceneRenderer::RenderFrame(*mDevice);
        // Canvas x -300 is frame x 660; the bar spans 460..860, a quarter of it is 100 px.
        const bool leftLit = mDevice->ReadPixel(460 + 20, 540).r > 200, rightLit = mDevice->ReadPixel(860 - 20, 540).r > 200;
        EXPECT_EQ(leftLit, !c.mirroredFromRight);
        EXPECT_EQ(rightLit, c.mirroredFromRight);
        EXPECT_GT(mDevice->ReadPixel(960 + 100 + 20, 540).r, 200) << "the plain bar fills from its left";
        EXPECT_LT(mDevice->ReadPixel(960 + 500 - 20, 540).r, 100);
    }
    SceneObject::sMirrorLayout = false;
}
