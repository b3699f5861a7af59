#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/Sprite.h"

namespace {
// Starts from a common panel style so that the tests vary only kind, size and trim.
ShapeStyle Style(ShapeKind kind, int w, int h, Trim trim = Trim::None) {
    ShapeStyle s = Shapes::Panel({250, 180, 90, 255}, {200, 110, 40, 255}, 14, trim);
    s.mKind = kind;
    s.mWidth = w;
    s.mHeight = h;
    return s;
}
}  // namespace

TEST(ShapeRaster, FastRowFillsGiveExactlyThePixelsOfPerPixelShading) {
    // The order matters: the lines below add gloss, an outline and a large size to entries 0, 3
    // and 5 by index.
    std::vector<ShapeStyle> styles = {Style(ShapeKind::RoundedRect, 121, 64), Style(ShapeKind::RoundedRect, 640, 400, Trim::Gold),
                                      Style(ShapeKind::Circle, 97, 97, Trim::Silver), Style(ShapeKind::Circle, 150, 80),
                                      Style(ShapeKind::Ring, 64, 64), Shapes::Shadow(30, 12)};
    styles[0].mGloss = true;
    styles[3].mOutline = {255, 255, 255, 255};
    styles[3].mOutlineWidth = 4;
    styles[5].mWidth = 500;  // big enough to be split over threads
    styles[5].mHeight = 420;
    for (const ShapeStyle& s : styles) {
        SCOPED_TRACE(testing::Message() << "kind " << int(s.mKind) << " " << s.mWidth << "x" << s.mHeight);
        // The second argument chooses between row fills and per-pixel shading. The results must be
        // equal to the last bit, so no tolerance is allowed.
        PixelBuffer fast = ShapeRaster::Render(s, true), slow = ShapeRaster::Render(s, false);
        ASSERT_EQ(fast.mPixels.size(), slow.mPixels.size());
        EXPECT_TRUE(fast.mPixels == slow.mPixels);
    }
}

// Written straight into texels (a row wider than the shape, holding junk beforehand), a shape is the
// premultiplied copy of its straight picture: every texel of its area, clear ones included, and none
// beyond it.
TEST(ShapeRaster, TexelsWrittenInPlaceArePremultipliedPicturePixelsAndNothingElse) {
    std::vector<ShapeStyle> styles = {Style(ShapeKind::RoundedRect, 121, 64), Style(ShapeKind::RoundedRect, 640, 400, Trim::Gold),
                                      Style(ShapeKind::Circle, 97, 97, Trim::Silver), Style(ShapeKind::Ring, 64, 64),
                                      Shapes::Shadow(30, 12)};
    styles[0].mGloss = true;
    styles[0].mTop.a = 140;  // half-clear pixels inside as well as on the edges
    styles[4].mWidth = 500;  // split over threads
    styles[4].mHeight = 420;
    for (const ShapeStyle& s : styles) {
        SCOPED_TRACE(testing::Message() << "kind " << int(s.mKind) << " " << s.mWidth << "x" << s.mHeight);
        const PixelBuffer picture = ShapeRaster::Render(s);
        const int pitch = s.mWidth + 3;
        const uint32_t junk = 0xDEADBEEF;
        std::vector<uint32_t> texels(size_t(pitch) * size_t(s.mHeight), junk);
        ShapeRaster::RenderPremultiplied(s, texels.data(), pitch);
        size_t wrong = 0, outside = 0;
        for (int y = 0; y < s.mHeight; ++y)
            for (int x = 0; x < pitch; ++x) {
                const uint32_t t = texels[size_t(y) * size_t(pitch) + size_t(x)];
                if (x >= s.mWidth) outside += t != junk;
                else wrong += t != ShapeRaster::Premultiplied(picture.At(x, y));
            }
        EXPECT_EQ(wrong, 0u);
        EXPECT_EQ(outside, 0u);
    }
    EXPECT_EQ(ShapeRaster::Premultiplied(Rgba8{200, 100, 50, 0}), 0u) << "a clear texel keeps no colour";
    EXPECT_EQ(ShapeRaster::Premultiplied(Rgba8{200, 100, 50, 255}), 0xFFC86432u);
    EXPECT_EQ(ShapeRaster::Premultiplied(Rgba8{200, 100, 50, 128}), 0x80643219u);
}

TEST(ShapeRaster, EdgesAreSoftCornersEmptyAndTrimsChangeOnlyTheRim) {
    PixelBuffer plain = ShapeRaster::Render(Style(ShapeKind::RoundedRect, 200, 100, Trim::Plain));
    PixelBuffer silver = ShapeRaster::Render(Style(ShapeKind::RoundedRect, 200, 100, Trim::Silver));
    PixelBuffer gold = ShapeRaster::Render(Style(ShapeKind::RoundedRect, 200, 100, Trim::Gold));
    EXPECT_EQ(plain.At(0, 0).a, 0) << "rounded corner is cut away";
    EXPECT_EQ(plain.At(100, 50).a, 255);
    // Some edge pixel is partly covered: anti-aliased, not a hard step.
    bool soft = false;
    // The corner's curve crosses row 2 within these columns, going from clear to opaque. One
    // partly covered pixel on the way is enough.
    for (int x = 0; x < 14 && !soft; ++x) soft = plain.At(x, 2).a > 0 && plain.At(x, 2).a < 255;
    EXPECT_TRUE(soft);
    // The body is the same material at every level; the rim tells them apart.
    EXPECT_EQ(plain.At(100, 50), silver.At(100, 50));
    EXPECT_EQ(plain.At(100, 50), gold.At(100, 50));
    // Row 97 of 100 lies in the rim at the bottom edge, while (100, 50) above is the middle of the
    // body.
    Rgba8 p = plain.At(100, 97), s = silver.At(100, 97), g = gold.At(100, 97);
    EXPECT_NE(p, s);
    EXPECT_NE(s, g);
    EXPECT_GT(g.r, g.b + 40) << "gold is warm";
    EXPECT_LT(std::abs(int(s.r) - int(s.b)), 30) << "silver is grey";
}

TEST(ShapeRaster, DegenerateSizesStillGiveAPicture) {
    // A zero width and a negative height both become 1, even with a radius far larger than the
    // shape.
    ShapeStyle s = Style(ShapeKind::RoundedRect, 0, -5);
    s.mRadius = 1000;
    PixelBuffer p = ShapeRaster::Render(s);
    EXPECT_EQ(p.mWidth, 1);
    EXPECT_EQ(p.mHeight, 1);
}

TEST_F(FrameTest, ShapeCacheSharesEqualStylesAndDropsTheLeastRecentlyUsed) {
    // Room for two entries, so the third distinct style has to push one out.
    ShapeCache cache(*mDevice, 2);
    ShapeStyle a = Style(ShapeKind::RoundedRect, 40, 40), b = Style(ShapeKind::Circle, 40, 40), c = Style(ShapeKind::Ring, 40, 40);
    TextureRegion ta = cache.Get(a);
    // Checked first because two failed lookups could also compare equal below.
    ASSERT_TRUE(ta);
    EXPECT_EQ(cache.Get(a).mTexture, ta.mTexture);
    EXPECT_EQ(cache.Rasterised(), 1u);
    cache.Get(b);
    cache.Get(a);  // a is now the most recent
    cache.Get(c);  // evicts b
    EXPECT_EQ(cache.Size(), 2u);
    // One drawing each for a, b and c; the repeated requests for a added none.
    EXPECT_EQ(cache.Rasterised(), 3u);
    cache.Get(a);
    EXPECT_EQ(cache.Rasterised(), 3u) << "a survived";
    // The cache is full with a and c, so bringing b back pushes out c, which was used less
    // recently than a.
    cache.Get(b);
    EXPECT_EQ(cache.Rasterised(), 4u) << "b had to be drawn again";
    // A huge size from bad content is capped instead of allocating without bound.
    ShapeStyle huge = Style(ShapeKind::RoundedRect, 1 << 20, 1 << 20);
    // Uncapped, 2^20 by 2^20 pixels of four bytes would need 4 TiB.
    TextureRegion th = cache.Get(huge);
    ASSERT_TRUE(th);
    EXPECT_LE(th.mW, RenderDevice::kWidth * 2);
}
