#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Letterbox.h"

namespace {
struct WindowCase {
    float w, h;
    float scale, offX, offY;
};
}  // namespace

TEST(Letterbox, FitsThe16By9FrameAndCentresItWithBars) {
    const WindowCase cases[] = {
        {1920, 1080, 1.0f, 0, 0},      // exact
        {1280, 720, 2.f / 3, 0, 0},    // smaller, same shape
        {1920, 1200, 1.0f, 0, 60},     // taller: bars above and below
        {2560, 1080, 1.0f, 320, 0},    // wider: bars left and right
        {800, 800, 800.f / 1920, 0, (800 - 1080 * 800.f / 1920) / 2},
    };
    for (const WindowCase& c : cases) {
        Letterbox box(c.w, c.h);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_NEAR(box.Scale(), c.scale, 1e-5);
        EXPECT_NEAR(box.OffsetX(), c.offX, 1e-3);
        EXPECT_NEAR(box.OffsetY(), c.offY, 1e-3);
    }
}

TEST(Letterbox, WindowPixelsMapToCentreOriginCanvasWithYUp) {
    Letterbox box(2560, 1080);  // 320 px bars left and right
    struct P {
        float wx, wy, cx, cy;
    };
    const P points[] = {
        {1280, 540, 0, 0},         // window centre = canvas origin
        {320, 0, -960, 540},       // top-left corner of the frame
        {2240, 1080, 960, -540},   // bottom-right corner
        {1280 - 600, 540, -600, 0} // "600 px left of centre"
    };
    for (const P& p : points) {
        float cx, cy;
        box.WindowToCanvas(p.wx, p.wy, cx, cy);
        EXPECT_NEAR(cx, p.cx, 1e-3);
        EXPECT_NEAR(cy, p.cy, 1e-3);
        float wx, wy;
        box.CanvasToWindow(cx, cy, wx, wy);
        EXPECT_NEAR(wx, p.wx, 1e-3);
        EXPECT_NEAR(wy, p.wy, 1e-3);
    }
    EXPECT_FALSE(box.InsideFrame(100, 540)) << "a press on the bar is off the frame";
    EXPECT_TRUE(box.InsideFrame(400, 540));
}

TEST(Letterbox, CanvasAndWorldShare100PixelsPerUnitAtTheDefaultCamera) {
    float x, y;
    Letterbox::CanvasToWorld(960, -540, x, y);
    EXPECT_NEAR(x, 9.6f, 1e-5);
    EXPECT_NEAR(y, -5.4f, 1e-5);
    // A camera moved right and zoomed out shows more units per pixel.
    Letterbox::CanvasToWorld(0, 540, x, y, 3.f, 0.f, 21.6f);
    EXPECT_NEAR(x, 3.f, 1e-5);
    EXPECT_NEAR(y, 10.8f, 1e-5);
    float cx, cy;
    Letterbox::WorldToCanvas(-13.f, 0, cx, cy);  // where customers enter: off the left edge
    EXPECT_LT(cx, -960.f);
}

TEST(Letterbox, DegenerateWindowSizesDoNotDivideByZero) {
    Letterbox box(0, 0);
    float cx, cy;
    box.WindowToCanvas(0, 0, cx, cy);
    EXPECT_TRUE(std::isfinite(cx) && std::isfinite(cy));
}
