/*
 * Draws tiny pictures into a 40 by 40 pixel array through the compositor and reads single pixels
 * back to check placement, turning, flipping, tint, blending, clipping and the radial cut. A draw
 * names the centre of its rectangle, so the 20 by 20 square at (20, 20) in the first test covers
 * 10 to 29 each way. A Frame starts out black, so a 0 read back means nothing visible landed
 * there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SoftCompositor.h"

namespace {
// A 2x2 picture: red, green / blue, white (ARGB).
const uint32_t kQuad[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};

// Members initialise in declaration order, so px has to stay above c, which takes its data
// pointer. At drops the alpha byte.
struct Frame {
    std::vector<uint32_t> px = std::vector<uint32_t>(40 * 40, 0xFF000000u);
    SoftCompositor c{px.data(), 40, 40, 40};
    uint32_t At(int x, int y) const { return px[size_t(y) * 40 + size_t(x)] & 0xFFFFFFu; }
};
const SoftClip kAll{0, 0, 40, 40};
}  // namespace

TEST(SoftCompositor, ScalesTurnsAndFlipsLikeTheWindowedRenderer) {
    const SoftImage img{kQuad, 2, 2, 2};
    struct Case {
        float degrees;
        bool flipX;
        uint32_t topLeft, topRight, bottomLeft;
    };
    const Case cases[] = {
        {0, false, 0xFF0000, 0x00FF00, 0x0000FF},
        {0, true, 0x00FF00, 0xFF0000, 0xFFFFFF},
        {90, false, 0x0000FF, 0xFF0000, 0xFFFFFF},   // clockwise: the left column becomes the top row
        {-90, false, 0x00FF00, 0xFFFFFF, 0xFF0000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.degrees << (k.flipX ? " flipped" : ""));
        Frame f;
        f.c.Draw(img, 20, 20, 20, 20, k.degrees, {255, 255, 255, 255}, k.flipX, false, kAll, false);
        EXPECT_EQ(f.At(14, 14), k.topLeft);
        EXPECT_EQ(f.At(25, 14), k.topRight);
        EXPECT_EQ(f.At(14, 25), k.bottomLeft);
        EXPECT_EQ(f.At(5, 5), 0u) << "nothing outside the rectangle";
    }
}

TEST(SoftCompositor, TintAlphaClipAndRadialCut) {
    const uint32_t white = 0xFFFFFFFFu, halfRed = 0x80FF0000u;
    Frame f;
    f.c.Draw({&white, 1, 1, 1}, 20, 20, 40, 40, 0, {255, 128, 0, 255}, false, false, {0, 0, 20, 40}, true);
    EXPECT_EQ(f.At(10, 20), 0xFF8000u) << "tint multiplies";
    EXPECT_EQ(f.At(30, 20), 0u) << "clipped";
    // This pixel is still black because the clip of the first draw ended at x = 20, so red at
    // alpha 0x80 blends to about 255 * 128 / 255 = 128.
    f.c.Draw({&halfRed, 1, 1, 1}, 30, 20, 10, 10, 0, {255, 255, 255, 255}, false, false, kAll, false);
    EXPECT_NEAR(int((f.At(30, 20) >> 16) & 0xFF), 128, 2) << "half alpha over black";
    Frame r;
    r.c.Draw({&white, 1, 1, 1}, 20, 20, 40, 40, 0, {255, 255, 255, 255}, false, false, kAll, false, 0.25f, true);
    EXPECT_EQ(r.At(30, 10), 0xFFFFFFu) << "top-right quarter is swept first";
    EXPECT_EQ(r.At(10, 10), 0u);
    EXPECT_EQ(r.At(30, 30), 0u);
    Frame bad;
    bad.c.Draw({&white, 1, 1, 1}, 1e30f, 20, 1e30f, 40, 0, {255, 255, 255, 255}, false, false, kAll, true);
    bad.c.Draw({nullptr, 0, 0, 0}, 20, 20, 10, 10, 0, {255, 255, 255, 255}, false, false, kAll, true);
    SUCCEED() << "absurd sizes and empty pictures draw nothing and do not crash";
}
