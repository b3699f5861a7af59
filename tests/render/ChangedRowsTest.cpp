// Frames that repaint only the rows whose draws changed must look exactly like frames painted whole,
// whatever changed: a move, a colour, a text, a picture gone, an order, a cached layer's content.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
Sprite Solid(Color c, float radius = 0) { return Sprite::Shape(Shapes::Panel(c, c, radius)); }

// Pixels are packed as 0xRRGGBB, row after row, so index i stands for x = i % kWidth, y = i /
// kWidth. Alpha is left out of the comparison.
std::vector<uint32_t> WholeFrame(RenderDevice& d) {
    std::vector<uint32_t> px;
    px.reserve(size_t(RenderDevice::kWidth) * RenderDevice::kHeight);
    for (int y = 0; y < RenderDevice::kHeight; ++y)
        for (int x = 0; x < RenderDevice::kWidth; ++x) {
            const Rgba8 p = d.ReadPixel(x, y);
            px.push_back(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    return px;
}

// The comparison is exact, with no tolerance for rounding. Two frames of unequal size start at 1,
// so an empty or short one can never pass as equal.
size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t n = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}
}  // namespace

// Two devices show one scene: mDevice repaints changed rows only, and mWhole, on which that mode
// is never switched on, is the reference. The scene holds one of each thing the cases alter:
// overlapping pictures, a text, and a cached layer with a picture inside.
class ChangedRowsTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        mDevice->SetRepaintChangedRowsOnly(true);
        mWhole = std::make_unique<RenderDevice>();
        // A failed open is fatal here, so gtest runs no test body and nothing below has to check
        // mWhole for null.
        ASSERT_TRUE(mWhole->Open(true, "reference")) << mWhole->Error();
        Add<Image>("Back", {0, 0}, {1920, 1080})->mSprite = Solid({240, 220, 190, 255});
        mCard = Add<Image>("Card", {-300, 100}, {500, 300});
        mCard->mSprite = Solid({40, 120, 200, 255}, 30);
        // The badge overlaps the card and is translucent (alpha 200), so the card shows through
        // it. Swapping the two, or moving either, therefore changes pixels where they meet.
        mBadge = Add<Image>("Badge", {-150, 180}, {160, 160});
        mBadge->mSprite = Sprite::Shape(Shapes::Circle({250, 200, 40, 200}, {230, 120, 20, 200}));
        SceneObject* label = SceneObject::Create("Label", mCanvas);
        label->SetLocalPosition({400, -300});
        mLabel = label->AddComponent<Text>("Score 10", 48);
        mLabel->mSize = {500, 80};
        SceneObject* group = SceneObject::Create("Group", mCanvas);
        group->SetLocalPosition({500, 250});
        mLayer = group->AddComponent<CachedLayer>();
        mInLayer = Add<Image>("InLayer", {0, 0}, {300, 120}, group);
        mInLayer->mSprite = Solid({30, 200, 60, 255}, 20);
    }
    void TearDown() override {
        FrameTest::TearDown();
        mWhole.reset();
    }
    // One frame on both devices; how many strips the changed-rows device painted for it.
    long long Frame() {
        const long long before = mDevice->StripsPainted();
        // The engine steps once and both devices then draw that same state. A step between the two
        // renders could let the scene move on and make the frames differ for no fault of the
        // repainting.
        Engine::Step(1.f / 60);
        SceneRenderer::RenderFrame(*mDevice);
        SceneRenderer::RenderFrame(*mWhole);
        return mDevice->StripsPainted() - before;
    }
    std::unique_ptr<RenderDevice> mWhole;
    Image* mCard = nullptr;
    Image* mBadge = nullptr;
    Text* mLabel = nullptr;
    CachedLayer* mLayer = nullptr;
    Image* mInLayer = nullptr;
};

TEST_F(ChangedRowsTest, AStillScreenIsPaintedOnceAndAChangeOnlyWhereItLands) {
    EXPECT_GT(Frame(), 0);
    Frame();
    Frame();  // the layer's picture settles in these
    // The zero is only meaningful after the settling frames, as a layer still preparing its
    // picture has something to repaint.
    EXPECT_EQ(Frame(), 0) << "nothing changed: nothing painted";
    EXPECT_EQ(Differing(WholeFrame(*mDevice), WholeFrame(*mWhole)), 0u);

    mBadge->Object()->SetLocalPosition({-149, 180});
    const long long strips = Frame();
    // The bound reckons in strips of 16 rows. For a height of 1080 that is 67 + 1 = 68 strips, a
    // quarter of which is 17. The badge is 160 high and moves sideways by one, so it touches about
    // 10 or 11 strips and stays below the bound.
    const long long all = RenderDevice::kHeight / 16 + 1;
    EXPECT_GT(strips, 0);
    EXPECT_LT(strips, all / 4) << "a small move repaints the rows it spans, not the screen";
    EXPECT_EQ(Differing(WholeFrame(*mDevice), WholeFrame(*mWhole)), 0u);
}

TEST_F(ChangedRowsTest, EveryKindOfChangeLooksAsAWholePaintingDoes) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in this order on one scene and their changes add up: the badge must be hidden
    // before it can be shown again, and it keeps the colour given to it earlier. A new case starts
    // from whatever the ones before it left.
    const Case cases[] = {
        {"a move of a fraction of a pixel", [&] { mCard->Object()->SetLocalPosition({-299.6f, 100.3f}); }},
        {"a colour", [&] { mBadge->mColor = Color{255, 255, 255, 90}; }},
        {"a text", [&] { mLabel->mText = "Score 11"; }},
        {"a picture hidden", [&] { mBadge->Object()->SetActive(false); }},
        {"a picture shown again", [&] { mBadge->Object()->SetActive(true); }},
        {"the order of two overlapping pictures", [&] { mCard->Object()->SetAsLastSibling(); }},
        {"a turn", [&] { mCard->Object()->SetLocalRotation(3); }},
        {"a cached layer's content", [&] { mInLayer->mColor = Color{255, 120, 120, 255}; }},
    };
    // The first full painting and the layer's picture are done before any case runs, so a
    // difference found later belongs to the change just made.
    for (int settle = 0; settle < 4; ++settle) Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // The changed frame, then the frames in which a cached layer paints its picture again.
        for (int f = 0; f < 3; ++f) {
            Frame();
            // This stops the whole test at the first difference, since the later cases build on
            // the same two frames and would only repeat it.
            ASSERT_EQ(Differing(WholeFrame(*mDevice), WholeFrame(*mWhole)), 0u) << "frame " << f << " after the change";
        }
    }
}

// The fixture's scene is never rendered here, as Frame is not called. Both devices are drawn on
// directly, with draw calls that are identical from frame to frame, so the texture's pixels are
// the only thing that can tell a changed frame from a still one.
TEST_F(ChangedRowsTest, APictureUpdatedInPlaceIsPaintedAgain) {
    // A video frame is uploaded into the same texture each time: same place, same size, new pixels.
    auto draw = [](RenderDevice& d, SDL_Texture* t) {
        d.BeginFrame({10, 10, 10, 255});
        TextureRegion r;
        r.mTexture = t, r.mW = 64, r.mH = 48;
        d.Draw(r, 700, 400, 320, 240, 0, {255, 255, 255, 255}, false);
        d.EndFrame();
    };
    // Each device gets a texture of its own, which is updated, drawn and destroyed through that
    // device alone.
    SDL_Texture* mine = mDevice->NewTexture(64, 48);
    SDL_Texture* theirs = mWhole->NewTexture(64, 48);
    ASSERT_TRUE(mine && theirs);
    // The shade is repeated once and then changed. The second round covers an upload of equal
    // pixels, the third a new picture under an unchanged draw, where rows left alone would still
    // show the old shade.
    for (uint32_t shade : {0xFF2040A0u, 0xFF2040A0u, 0xFFC03010u}) {
        const std::vector<uint32_t> px(64 * 48, shade);
        mDevice->UpdateTexture(mine, nullptr, px.data(), 64 * 4);
        mWhole->UpdateTexture(theirs, nullptr, px.data(), 64 * 4);
        draw(*mDevice, mine);
        draw(*mWhole, theirs);
        EXPECT_EQ(mDevice->ReadPixel(700, 400).r, mWhole->ReadPixel(700, 400).r) << std::hex << shade;
        EXPECT_EQ(Differing(WholeFrame(*mDevice), WholeFrame(*mWhole)), 0u) << std::hex << shade;
    }
    mDevice->DestroyTexture(mine);
    mWhole->DestroyTexture(theirs);
}
