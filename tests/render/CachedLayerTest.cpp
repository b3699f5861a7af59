// Cached layers: a group kept as one prepared picture must look exactly like the group drawn piece by
// piece, wherever it stands, whatever clips it, and must follow its content when that changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftCompositor.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace {
Sprite Solid(Color c, float radius = 0) { return Sprite::Shape(Shapes::Panel(c, c, radius)); }

// The frame pixels of the box the test group can reach (and a margin around it).
std::vector<uint32_t> Grab(RenderDevice& d) {
    std::vector<uint32_t> px;
    for (int y = 200; y < 880; y += 1)
        for (int x = 480; x < 1480; x += 1) {
            const Rgba8 p = d.ReadPixel(x, y);
            px.push_back(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    return px;
}

// Pixels that differ by more than `tolerance` in a channel. Translucent parts over translucent parts
// round once more when composed into a clear picture first, by one step at most.
size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int tolerance = 1) {
    size_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (int s = 0; s < 24; s += 8)
            if (std::abs(int((a[i] >> s) & 0xFF) - int((b[i] >> s) & 0xFF)) > tolerance) {
                ++n;
                break;
            }
    return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}
}  // namespace

class CachedLayerTest : public FrameTest {
protected:
    // A backdrop-like group: an opaque panel with soft corners, a translucent disc hanging over its
    // edge, a turned bar, and a mask inside the group that cuts a bar wider than itself; a picture
    // outside the group drawn over it afterwards.
    // The group sits in a strip at `at`, a little off the strip's whole pixels (as map nodes are).
    void Build(Vec2 at, bool cached) {
        mStrip = SceneObject::Create("Strip", mCanvas);
        mStrip->SetLocalPosition(at);
        mRoot = SceneObject::Create("Group", mStrip);
        mRoot->SetLocalPosition({0.3f, -0.2f});
        if (cached) mLayer = mRoot->AddComponent<CachedLayer>();
        Add<Image>("Panel", {0, 0}, {400, 260}, mRoot)->mSprite = Solid({40, 120, 200, 255}, 30);
        mDisc = Add<Image>("Disc", {180, 100}, {140, 140}, mRoot);
        mDisc->mSprite = Sprite::Shape(Shapes::Circle({250, 200, 40, 150}, {230, 120, 20, 150}));
        Image* bar = Add<Image>("Bar", {-60, -40}, {260, 30}, mRoot);
        bar->mSprite = Solid({250, 250, 250, 255}, 12);
        bar->Object()->SetLocalRotation(27);
        Image* window = Add<Image>("Window", {-120, 60}, {90, 60}, mRoot);
        window->mSprite = Solid({20, 20, 20, 255});
        window->Object()->AddComponent<Mask>();
        Add<Image>("Wide", {0, 0}, {300, 20}, window->Object())->mSprite = Solid({220, 30, 30, 255});
        Image* over = Add<Image>("Over", {at.x + 150, at.y - 120}, {120, 80});
        over->mSprite = Solid({30, 200, 60, 200}, 20);
    }
    std::vector<uint32_t> Frame() {
        Engine::Step(1.f / 60);
        SceneRenderer::RenderFrame(*mDevice);
        return Grab(*mDevice);
    }
    // The same scene drawn piece by piece, as the reference.
    std::vector<uint32_t> Reference(Vec2 at, const std::function<void()>& change = {}) {
        Engine::Reset();
        mCanvas = SceneObject::Create("Canvas");
        mCanvas->AddComponent<Canvas>();
        Build(at, false);
        if (change) change();
        return Frame();
    }
    std::vector<uint32_t> Cached(Vec2 at) {
        Engine::Reset();
        mCanvas = SceneObject::Create("Canvas");
        mCanvas->AddComponent<Canvas>();
        Build(at, true);
        return Frame();
    }
    SceneObject* mStrip = nullptr;
    SceneObject* mRoot = nullptr;
    CachedLayer* mLayer = nullptr;
    Image* mDisc = nullptr;
};

TEST_F(CachedLayerTest, ThePictureLooksLikeThePiecesWhereverTheLayerStands) {
    const Vec2 start{-20, 15};
    const std::vector<uint32_t> reference = Reference(start);
    const std::vector<uint32_t> first = Cached(start);
    EXPECT_EQ(Differing(first, reference), 0u) << "first frame: drawn piece by piece";
    EXPECT_EQ(mLayer->mPicture.mPaints, 0);
    EXPECT_EQ(Differing(Frame(), reference), 0u) << "second frame: painted into the picture";
    EXPECT_EQ(mLayer->mPicture.mPaints, 1);
    EXPECT_EQ(Differing(Frame(), reference), 0u) << "then copied";
    EXPECT_EQ(mLayer->mPicture.mPaints, 1);

    // Moving the strip moves the picture: no new painting, and the pixels of the pieces at the new place.
    struct Case {
        Vec2 at;
        Vec2 drawnAt;  // where the pieces are drawn to compare: a layer's parent stands on whole pixels
    };
    const Case cases[] = {{{57, -33}, {57, -33}}, {{-140, 90}, {-140, 90}}, {{12.3f, 4.4f}, {12, 4}}, {{-7.6f, -2.6f}, {-8, -3}}};
    for (const Case& c : cases) {
        const std::vector<uint32_t> ref = Reference(c.drawnAt);
        Cached(start);
        Frame();
        const int paints = mLayer->mPicture.mPaints;
        mStrip->SetLocalPosition(c.at);
        mCanvas->Find("Over")->SetLocalPosition({c.drawnAt.x + 150, c.drawnAt.y - 120});
        EXPECT_EQ(Differing(Frame(), ref), 0u) << "at " << c.at.x << ", " << c.at.y;
        EXPECT_EQ(mLayer->mPicture.mPaints, paints) << "a move is a copy at another place";
    }
}

TEST_F(CachedLayerTest, AChangeInsideIsDrawnAsItComesThenPaintedAgain) {
    const Vec2 at{30, -10};
    auto change = [this] { mDisc->mColor = Color{255, 255, 255, 90}; };
    const std::vector<uint32_t> before = Reference(at), after = Reference(at, change);
    ASSERT_NE(Differing(before, after), 0u);
    Cached(at);
    EXPECT_EQ(Differing(Frame(), before), 0u);
    change();
    EXPECT_EQ(Differing(Frame(), after), 0u) << "the changed frame shows the change at once";
    EXPECT_EQ(Differing(Frame(), after), 0u);
    EXPECT_EQ(mLayer->mPicture.mPaints, 2);
    // Moving the group inside its strip is a change of the drawing too.
    const std::vector<uint32_t> moved = Reference(at, [&] {
        change();
        mRoot->SetLocalPosition({40.3f, -0.2f});
    });
    Cached(at);
    change();
    Frame();
    Frame();
    const int paints = mLayer->mPicture.mPaints;
    mRoot->SetLocalPosition({40.3f, -0.2f});
    EXPECT_EQ(Differing(Frame(), moved), 0u);
    EXPECT_EQ(Differing(Frame(), moved), 0u);
    EXPECT_EQ(mLayer->mPicture.mPaints, paints + 1);
    Cached(at);
    change();
    Frame();
    Frame();
    // Changing every frame (an animation inside): never painted, always right.
    for (int i = 0; i < 4; ++i) {
        mDisc->Object()->SetLocalPosition({180.f + 3 * float(i), 100});
        const int paints = mLayer->mPicture.mPaints;
        Frame();
        EXPECT_EQ(mLayer->mPicture.mPaints, paints);
    }
    // Hidden, it lets its picture go; shown again, it comes back right.
    mRoot->SetActive(false);
    Frame();
    EXPECT_TRUE(mLayer->mPicture.mPixels.empty());
    mRoot->SetActive(true);
    mDisc->Object()->SetLocalPosition({180, 100});
    EXPECT_EQ(Differing(Frame(), after), 0u);
    EXPECT_EQ(Differing(Frame(), after), 0u);
}

TEST_F(CachedLayerTest, AMaskAroundTheLayerStaysOnTheFrameWhileTheLayerMoves) {
    auto scene = [this](bool cached, Vec2 at) {
        Engine::Reset();
        mCanvas = SceneObject::Create("Canvas");
        mCanvas->AddComponent<Canvas>();
        Image* view = Add<Image>("View", {0, 0}, {300, 200});
        view->mSprite = Solid({0, 0, 0, 255});
        view->Object()->AddComponent<Mask>()->mShowGraphic = false;
        SceneObject* canvas = mCanvas;
        mCanvas = view->Object();
        Build(at, cached);
        mCanvas = canvas;
    };
    const Vec2 a{0, 0}, b{-90, 40};
    scene(false, b);
    const std::vector<uint32_t> reference = Frame();
    scene(true, a);
    Frame();
    Frame();
    mStrip->SetLocalPosition(b);
    mCanvas->Find("View/Over")->SetLocalPosition({b.x + 150, b.y - 120});
    EXPECT_EQ(Differing(Frame(), reference), 0u);
    EXPECT_EQ(mLayer->mPicture.mPaints, 1);
}

TEST(SoftCompositorCoverage, DrawingOntoAClearPictureKeepsCoverageSoThePictureComposesLikeItsPieces) {
    // Half-covered texel straight onto an opaque frame, and through a clear picture first.
    const uint32_t half = 0x80402010u;  // premultiplied
    uint32_t frame[4] = {0xFF204060u, 0xFF204060u, 0xFF204060u, 0xFF204060u};
    uint32_t direct[4], picture[4] = {0, 0, 0, 0};
    SoftImage src{&half, 1, 1, 1, true};
    std::copy(frame, frame + 4, direct);
    SoftCompositor(direct, 4, 1, 4).Draw(src, 2, 0.5f, 4, 1, 0, {}, false, false, {0, 0, 4, 1}, false);
    SoftCompositor(picture, 4, 1, 4).Draw(src, 2, 0.5f, 4, 1, 0, {}, false, false, {0, 0, 4, 1}, false);
    EXPECT_EQ(picture[0], half) << "a clear picture keeps what covered it, alpha included";
    SoftImage pic{picture, 4, 4, 1, true};
    SoftCompositor(frame, 4, 1, 4).Draw(pic, 2, 0.5f, 4, 1, 0, {}, false, false, {0, 0, 4, 1}, false);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(frame[i], direct[i]);
    EXPECT_EQ(direct[0] >> 24, 255u) << "an opaque frame stays opaque";
}
