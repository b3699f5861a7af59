// A window drawn by our compositor: frames composited at the window's letterboxed size, in canvas
// coordinates like every other frame. SDL's dummy video driver has no accelerated renderer, so an
// automatic window falls to the compositor as a window without a graphics card does.
#include <gtest/gtest.h>

#include "engine/render/RenderDevice.h"

namespace {

bool Near(Rgba8 a, Rgba8 b) {
    auto d = [](uint8_t x, uint8_t y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= 2 && d(a.g, b.g) <= 2 && d(a.b, b.b) <= 2;
}

}  // namespace

TEST(SoftWindow, DrawsCanvasCoordinatesScaledToTheWindowAndClipsThere) {
    struct Case {
        RenderDevice::WindowDrawing drawing;
        int w, h;
    } cases[] = {
        {RenderDevice::WindowDrawing::Auto, 640, 360},  // a third of the frame's pixels each way
        {RenderDevice::WindowDrawing::Soft, 1000, 700},  // letterboxed: bars above and below
        {RenderDevice::WindowDrawing::Soft, 2400, 1350},  // larger than the frame: drawn full size, stretched
    };
    const Rgba8 clear{10, 20, 30, 255}, red{250, 10, 10, 255}, green{10, 250, 10, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        RenderDevice dev;
        ASSERT_TRUE(dev.Open(false, "soft window", c.w, c.h, c.drawing)) << dev.Error();
        EXPECT_TRUE(dev.IsSoft());
        EXPECT_FALSE(dev.IsHeadless());
        EXPECT_GT(dev.RefreshRate(), 0);
        int ww = 0, wh = 0;
        dev.WindowSize(ww, wh);
        EXPECT_EQ(ww, c.w);
        dev.BeginFrame(clear);
        dev.FillRect(0, 0, 960, 540, red);  // the top-left quarter of the canvas
        dev.PushClip(960, 540, 960, 540);   // only the bottom-right quarter may take the green
        dev.FillRect(0, 0, 1920, 1080, green);
        dev.PopClip();
        dev.EndFrame();
        // Read back in canvas pixels, away from the edges that scaling softens.
        EXPECT_TRUE(Near(dev.ReadPixel(400, 250), red));
        EXPECT_TRUE(Near(dev.ReadPixel(1500, 800), green));
        EXPECT_TRUE(Near(dev.ReadPixel(1500, 250), clear));
        EXPECT_TRUE(Near(dev.ReadPixel(400, 800), clear));
        EXPECT_TRUE(Near(dev.ReadPixel(1919, 1079), green)) << "the frame covers the whole canvas";
        dev.Close();
    }
}
