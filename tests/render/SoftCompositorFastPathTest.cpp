// The integer spans the headless frame normally draws with against the plain per-pixel path they
// replace: same pixels, within rounding, for every kind of draw the game makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/SoftCompositor.h"

namespace {
constexpr int kW = 96, kH = 80;

// A 23 x 17 picture with a colour gradient, a clear border, a half-clear band and single-texel
// detail: everything the filter and the clear-texel skipping can get wrong. Straight alpha.
std::vector<uint32_t> Picture(int w, int h) {
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t a = 255;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) a = 0;
            else if (y % 5 == 2) a = 96;
            else if ((x + y) % 7 == 0) a = 200;
            const uint32_t r = uint32_t(x * 255 / w), g = uint32_t(y * 255 / h), b = (x * 31 + y * 17) % 256;
            px[size_t(y) * size_t(w) + size_t(x)] = a << 24 | r << 16 | g << 8 | b;
        }
    return px;
}

std::vector<uint32_t> Premultiplied(const std::vector<uint32_t>& straight) {
    std::vector<uint32_t> out(straight.size());
    for (size_t i = 0; i < straight.size(); ++i) {
        const uint32_t p = straight[i], a = p >> 24;
        auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
        out[i] = a << 24 | mul((p >> 16) & 0xFF) << 16 | mul((p >> 8) & 0xFF) << 8 | mul(p & 0xFF);
    }
    return out;
}

struct Target {
    // A patterned background, so blending errors show as well as sampling errors.
    std::vector<uint32_t> px = [] {
        std::vector<uint32_t> v(size_t(kW) * kH);
        for (int i = 0; i < kW * kH; ++i) v[size_t(i)] = 0xFF000000u | uint32_t((i * 37) % 256) << 16 | uint32_t((i / kW) * 3) << 8 | 0x40;
        return v;
    }();
    SoftCompositor c{px.data(), kW, kH, kW};
};

int MaxChannelDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int d = std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF));
            worst = std::max(worst, d);
        }
    }
    return worst;
}

int Touched(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after) {
    int n = 0;
    for (size_t i = 0; i < before.size(); ++i) n += before[i] != after[i];
    return n;
}
}  // namespace

TEST(SoftCompositorFastPath, MatchesThePerPixelPathForEveryKindOfDraw) {
    const std::vector<uint32_t> straight = Picture(23, 17), pre = Premultiplied(straight);
    struct Case {
        const char* name;
        float cx, cy, w, h, degrees;
        Rgba8 tint;
        bool flipX, flipY;
        SoftClip clip;
    };
    const SoftClip all{0, 0, kW, kH};
    const Case cases[] = {
        {"upright 1:1", 40, 30, 23, 17, 0, {}, false, false, all},
        {"upright 1:1 off the pixel grid", 40.3f, 30.7f, 23, 17, 0, {}, false, false, all},
        {"enlarged", 48, 40, 70, 50, 0, {}, false, false, all},
        {"shrunk", 30, 30, 13, 9, 0, {}, false, false, all},
        {"stretched one way", 48, 40, 80, 12, 0, {}, false, false, all},
        {"turned a little", 48, 40, 46, 34, 10, {}, false, false, all},
        {"turned back", 48, 40, 46, 34, -33, {}, false, false, all},
        {"quarter turn", 48, 40, 46, 34, 90, {}, false, false, all},
        {"half turn", 48, 40, 46, 34, 180, {}, false, false, all},
        {"mirrored", 48, 40, 46, 34, 0, {}, true, false, all},
        {"upside down and turned", 48, 40, 46, 34, 20, {}, false, true, all},
        {"off the left and top edges", 5, 4, 46, 34, 0, {}, false, false, all},
        {"off the right and bottom edges, turned", 90, 76, 46, 34, 15, {}, false, false, all},
        {"inside a clip", 48, 40, 70, 50, 5, {}, false, false, {20, 15, 60, 50}},
        {"faded", 48, 40, 46, 34, 0, {255, 255, 255, 128}, false, false, all},
        {"tinted", 48, 40, 46, 34, 0, {255, 140, 20, 255}, false, false, all},
        {"tinted, faded and turned", 48, 40, 46, 34, 30, {90, 200, 255, 77}, false, false, all},
    };
    for (const Case& k : cases)
        for (bool smooth : {true, false})
            for (bool premultiplied : {true, false}) {
                SCOPED_TRACE(testing::Message() << k.name << (smooth ? ", smooth" : ", nearest") << (premultiplied ? ", premultiplied" : ", straight"));
                const SoftImage img{premultiplied ? pre.data() : straight.data(), 23, 23, 17, premultiplied};
                Target fast, plain;
                const std::vector<uint32_t> background = fast.px;
                plain.c.SetFastPaths(false);
                fast.c.Draw(img, k.cx, k.cy, k.w, k.h, k.degrees, k.tint, k.flipX, k.flipY, k.clip, smooth);
                plain.c.Draw(img, k.cx, k.cy, k.w, k.h, k.degrees, k.tint, k.flipX, k.flipY, k.clip, smooth);
                EXPECT_LE(MaxChannelDifference(fast.px, plain.px), 2);
                EXPECT_GT(Touched(background, fast.px), 50) << "the draw must actually paint";
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x) {
                        if (x >= k.clip.x0 && x < k.clip.x1 && y >= k.clip.y0 && y < k.clip.y1) continue;
                        ASSERT_EQ(fast.px[size_t(y) * kW + size_t(x)], background[size_t(y) * kW + size_t(x)]) << "painted outside the clip at " << x << "," << y;
                    }
            }
}

TEST(SoftCompositorFastPath, OneToOneDrawsCopyOpaqueRunsAndBlendTheRestExactly) {
    // Upright 1:1 draws take whole runs of texels at once. A picture whose rows mix runs that are all
    // opaque, all clear and mixed, at offsets that put the runs across every alignment, and cut by the
    // frame's edges: the pixels must be exactly those of the per-pixel path.
    constexpr int w = 61, h = 9;
    std::vector<uint32_t> straight(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int run = (x + y) / 4;
            const uint32_t a = run % 3 == 0 ? 255 : run % 3 == 1 ? 0 : uint32_t((x * 53 + y * 11) % 256);
            straight[size_t(y) * w + size_t(x)] = a << 24 | uint32_t(x * 4) << 16 | uint32_t(y * 20) << 8 | uint32_t((x * 7) % 256);
        }
    const std::vector<uint32_t> pre = Premultiplied(straight);
    struct Case {
        const char* name;
        float cx, cy;
        SoftClip clip;
    };
    const Case cases[] = {
        {"inside", 48, 40, {0, 0, kW, kH}},
        {"shifted by one pixel", 49, 41, {0, 0, kW, kH}},
        {"off the left edge", 10, 40, {0, 0, kW, kH}},
        {"off the right edge", 90, 40, {0, 0, kW, kH}},
        {"cut by a clip", 48.4f, 40.6f, {21, 0, 70, kH}},
    };
    for (const Case& k : cases)
        for (bool premultiplied : {true, false}) {
            SCOPED_TRACE(testing::Message() << k.name << (premultiplied ? ", premultiplied" : ", straight"));
            const SoftImage img{premultiplied ? pre.data() : straight.data(), w, w, h, premultiplied};
            Target fast, plain;
            const std::vector<uint32_t> background = fast.px;
            plain.c.SetFastPaths(false);
            for (Target* t : {&fast, &plain}) t->c.Draw(img, k.cx, k.cy, float(w), float(h), 0, {}, false, false, k.clip, true);
            EXPECT_EQ(fast.px, plain.px);
            EXPECT_GT(Touched(background, fast.px), 100);
        }
}

TEST(SoftCompositorFastPath, BandsPaintTheSameFrameAsOneDraw) {
    // The device prepares a draw once and lets each thread paint its own rows.
    const std::vector<uint32_t> pre = Premultiplied(Picture(23, 17));
    const SoftImage img{pre.data(), 23, 23, 17, true};
    Target whole, banded;
    whole.c.Draw(img, 48, 40, 60, 44, 12, {255, 255, 255, 255}, false, false, {0, 0, kW, kH}, true);
    const SoftDraw d = banded.c.Prepare(img, 48, 40, 60, 44, 12, {255, 255, 255, 255}, false, false, {0, 0, kW, kH}, true);
    for (int y = 0; y < kH; y += 7) banded.c.Paint(d, y, y + 7);
    EXPECT_EQ(whole.px, banded.px);
}

TEST(SoftCompositorFastPath, NarrowPicturesAndEmptyDraws) {
    // One texel wide or high: the filter's neighbour is the texel itself.
    struct Case {
        int w, h;
    };
    for (const Case k : {Case{1, 1}, Case{1, 9}, Case{9, 1}, Case{2, 2}}) {
        SCOPED_TRACE(testing::Message() << k.w << "x" << k.h);
        const std::vector<uint32_t> pre = Premultiplied(std::vector<uint32_t>(size_t(k.w * k.h), 0xC0FF8040u));
        const SoftImage img{pre.data(), k.w, k.w, k.h, true};
        Target fast, plain;
        plain.c.SetFastPaths(false);
        for (Target* c : {&fast, &plain}) c->c.Draw(img, 48, 40, 50, 30, 7, {255, 255, 255, 255}, false, false, {0, 0, kW, kH}, true);
        EXPECT_LE(MaxChannelDifference(fast.px, plain.px), 2);
    }
    Target c;
    const std::vector<uint32_t> before = c.px;
    const uint32_t white = 0xFFFFFFFFu;
    EXPECT_TRUE(c.c.Prepare({&white, 1, 1, 1, true}, 48, 40, 10, 10, 0, {}, false, false, {0, 0, 0, 0}, true).Empty()) << "empty clip";
    EXPECT_TRUE(c.c.Prepare({&white, 1, 1, 1, true}, 48, 40, 10, 10, 0, {255, 255, 255, 0}, false, false, {0, 0, kW, kH}, true).Empty())
        << "invisible tint";
    c.c.Paint(c.c.Prepare({&white, 1, 1, 1, true}, -500, 40, 10, 10, 0, {}, false, false, {0, 0, kW, kH}, true), 0, kH);
    EXPECT_EQ(c.px, before) << "off the frame";
}

TEST_F(FrameTest, TexturesAreStoredPremultipliedAndBlendAsStraightAlpha) {
    // A half-clear red picture over the cleared frame: the upload premultiplies, the compositor must
    // then give the same colour straight alpha would.
    PixelBuffer pb;
    pb.mWidth = 4;
    pb.mHeight = 4;
    pb.mPixels.assign(16, Rgba8{255, 0, 0, 128});
    TextureRegion r = mDevice->CreateTexture(pb);
    ASSERT_TRUE(r);
    mDevice->BeginFrame({0, 0, 255, 255});
    mDevice->Draw(r, 100, 100, 40, 40);                           // scaled: the filtered path
    mDevice->Draw(r, 300, 100, 4, 4);                             // 1:1: the nearest path
    mDevice->Draw(r, 500, 100, 40, 40, 0, {255, 255, 255, 128});  // faded further
    mDevice->EndFrame();
    for (int x : {100, 300}) {
        const Rgba8 p = mDevice->ReadPixel(x, 100);
        EXPECT_NEAR(p.r, 128, 2) << x;
        EXPECT_EQ(p.g, 0) << x;
        EXPECT_NEAR(p.b, 127, 2) << x;
    }
    const Rgba8 faded = mDevice->ReadPixel(500, 100);
    EXPECT_NEAR(faded.r, 64, 2);
    EXPECT_NEAR(faded.b, 191, 2);
    mDevice->DestroyTexture(r.mTexture);
}

namespace {
// Where the red and the blue parts of a drawn picture land: centroids weighted by how red or blue
// each pixel is (on a black frame), and the covered area in pixels.
struct Footprint {
    double rx = 0, ry = 0, bx = 0, by = 0, red = 0, blue = 0;
};
Footprint Measure(RenderDevice& device, int x0, int y0, int x1, int y1) {
    Footprint f;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgba8 p = device.ReadPixel(x, y);
            const double r = p.r / 255.0, b = p.b / 255.0;
            f.rx += x * r, f.ry += y * r, f.red += r;
            f.bx += x * b, f.by += y * b, f.blue += b;
        }
    if (f.red > 0) f.rx /= f.red, f.ry /= f.red;
    if (f.blue > 0) f.bx /= f.blue, f.by /= f.blue;
    return f;
}
}  // namespace

TEST_F(FrameTest, SmallDrawsOfAPictureWithAHalfSizeCopyLandWhereTheFullPictureWould) {
    // 41 x 31: odd on both sides, so the half copy (21 x 16) covers one texel more of each.
    PixelBuffer full;
    full.mWidth = 41;
    full.mHeight = 31;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 41; ++x) full.mPixels.push_back(x < 14 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255});
    PixelBuffer half;
    half.mWidth = 21;
    half.mHeight = 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 21; ++x) {
            Rgba8 c = x < 7 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255};
            // The rounded-up column and row reach past the original: half of each block is clear.
            if (x == 20 || y == 15) c.a = x == 20 && y == 15 ? 64 : 128;
            half.mPixels.push_back(c);
        }
    TextureRegion plain = mDevice->CreateTexture(full), halfCopy = mDevice->CreateTexture(half);
    ASSERT_TRUE(plain && halfCopy);
    TextureRegion withHalf = plain;
    withHalf.mHalfTexture = halfCopy.mTexture;
    withHalf.mHalfW = 21, withHalf.mHalfH = 16;
    struct Case {
        const char* name;
        float w, h, degrees;
        bool flipX;
    };
    const Case cases[] = {
        {"upright", 20.5f, 15.5f, 0, false}, {"mirrored", 20.5f, 15.5f, 0, true}, {"quarter turn", 20.5f, 15.5f, 90, false},
        {"turned and mirrored", 20, 15, 30, true}, {"upside down (negative height)", 20.5f, -15.5f, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Footprint f[2];
        for (int i = 0; i < 2; ++i) {
            mDevice->BeginFrame({0, 0, 0, 255});
            mDevice->Draw(i == 0 ? plain : withHalf, 200.3f, 150.6f, k.w, k.h, k.degrees, {}, k.flipX);
            mDevice->EndFrame();
            f[i] = Measure(*mDevice, 170, 120, 230, 180);
        }
        // The copy's filter margin is a texel of the copy, so the outermost pixels may differ: parts
        // stay within a pixel of where they were and the area within a few percent.
        ASSERT_GT(f[0].red, 20);
        EXPECT_NEAR(f[1].rx, f[0].rx, 0.8);
        EXPECT_NEAR(f[1].ry, f[0].ry, 0.8);
        EXPECT_NEAR(f[1].bx, f[0].bx, 0.8);
        EXPECT_NEAR(f[1].by, f[0].by, 0.8);
        const double area = f[0].red + f[0].blue;
        EXPECT_NEAR(f[1].red + f[1].blue, area, area * 0.06) << "same area";
    }
    // Larger than the copy: the full picture, untouched.
    mDevice->BeginFrame({0, 0, 0, 255});
    mDevice->Draw(withHalf, 200, 150, 41, 31);
    mDevice->EndFrame();
    const Footprint big = Measure(*mDevice, 170, 120, 230, 180);
    EXPECT_NEAR(big.red, 14 * 31, 0.01);
    EXPECT_NEAR(big.blue, 27 * 31, 0.01);
    mDevice->DestroyTexture(plain.mTexture);
    mDevice->DestroyTexture(halfCopy.mTexture);
}
