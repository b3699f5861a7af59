/*
 * Checks the shapes used to draw partly filled images, inside a unit square whose y axis points
 * down. Linear fills come back as one rectangle and are compared row by row with a table; radial
 * fills come back as a flat list of x, y pairs forming a fan around the centre. Both are also
 * given amounts outside 0 to 1, which must not reach past the square.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/FillGeometry.h"

TEST(FillGeometry, LinearFillsCutFromTheirOrigin) {
    struct Case {
        FillMethod m;
        FillOrigin o;
        float amount;
        FillGeometry::Rect want;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each expected rectangle reads x0, y0, x1, y1. A quarter filled from the right starts at 1 -
    // 0.25 = 0.75 and keeps its right edge at 1.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.25f, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.25f, {0.75f, 0, 1, 1}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.3f, {0, 0.7f, 1, 1}},  // y down: bottom is 1
        {FillMethod::Vertical, FillOrigin::Top, 0.3f, {0, 0, 1, 0.3f}},
        {FillMethod::Horizontal, FillOrigin::Left, 1.7f, {0, 0, 1, 1}},     // clamped
        {FillMethod::Horizontal, FillOrigin::Left, -2.f, {0, 0, 0, 1}},
        {FillMethod::Vertical, FillOrigin::Bottom, nan, {0, 1, 1, 1}},      // NaN counts as empty
        {FillMethod::None, FillOrigin::Left, 0.1f, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.m) << "/" << int(c.o) << " " << c.amount);
        FillGeometry::Rect r = FillGeometry::Linear(c.m, c.o, c.amount);
        EXPECT_NEAR(r.x0, c.want.x0, 1e-6);
        EXPECT_NEAR(r.y0, c.want.y0, 1e-6);
        EXPECT_NEAR(r.x1, c.want.x1, 1e-6);
        EXPECT_NEAR(r.y1, c.want.y1, 1e-6);
    }
}

TEST(FillGeometry, RadialFillStartsAtTheTopAndTurnsThroughTheCorners) {
    EXPECT_TRUE(FillGeometry::Radial(0, true).empty());
    EXPECT_TRUE(FillGeometry::Radial(-1, true).empty());

    // A quarter clockwise: centre, top middle, top-right corner, right middle.
    std::vector<float> q = FillGeometry::Radial(0.25f, true);
    // Four points of two floats each; the loop below reads all eight, so a shorter list has to
    // stop the test here.
    ASSERT_EQ(q.size(), 8u);
    const float want[] = {0.5f, 0.5f, 0.5f, 0.f, 1.f, 0.f, 1.f, 0.5f};
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(q[i], want[i], 1e-5) << i;

    // Counter-clockwise mirrors it to the left.
    std::vector<float> l = FillGeometry::Radial(0.25f, false);
    ASSERT_EQ(l.size(), 8u);
    // Indices 4 and 6 are the x of the corner and of the side's middle, which now lie on the left
    // edge.
    EXPECT_NEAR(l[4], 0.f, 1e-5);
    EXPECT_NEAR(l[6], 0.f, 1e-5);

    // Full: all four corners are vertices and the fan closes where it started.
    std::vector<float> f = FillGeometry::Radial(1.f, true);
    // Seven points: the centre, the top middle, four corners and the top middle again, which is
    // the pair at 12 and 13.
    ASSERT_EQ(f.size(), 2u * 7);
    EXPECT_NEAR(f[12], 0.5f, 1e-5);
    EXPECT_NEAR(f[13], 0.f, 1e-5);
    for (size_t i = 2; i < f.size(); ++i) EXPECT_TRUE(f[i] >= -1e-6f && f[i] <= 1 + 1e-6f) << "inside the image";
    // Over-full is the same as full.
    EXPECT_EQ(FillGeometry::Radial(3.f, true).size(), f.size());
}
