/*
 * Renders whole frames on a headless 1920x1080 device and checks single pixels of the result. The
 * scene tests build their objects, step the engine once, render, and then sample. A canvas point
 * (x, y) is read at pixel (960 + x, 540 - y), because the canvas has its origin in the centre with
 * y up while pixels count down from the top left. The last test saves a frame to disk and loads it
 * again.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace {
// Both panel colours are the same, so the expected value does not depend on where inside the shape
// a pixel is sampled.
Sprite Solid(Color c) { return Sprite::Shape(Shapes::Panel(c, c, 0)); }
// Allows each colour channel to be off by tol and ignores alpha: {250, 5, 0} still passes for pure
// red.
bool Near(Rgba8 p, Color c, int tol = 6) {
    return std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol && std::abs(p.b - c.b) <= tol;
}
}  // namespace

TEST_F(FrameTest, WorldSpritesGoThroughTheCameraAndTheCanvasDrawsOverThem) {
    SceneObject* cam = SceneObject::Create("Camera");
    cam->AddComponent<Camera>()->mBackground = {10, 20, 30, 255};
    cam->SetLocalPosition({1, 0});  // looking one unit right: the world shifts 100 px left
    SceneObject* red = SceneObject::Create("Red");
    red->SetLocalPosition({1, 0});
    red->AddComponent<SpriteRenderer>(Solid({255, 0, 0, 255}), Vec2{2, 2});
    SceneObject* blue = SceneObject::Create("Blue");
    // The camera stands at x = 1, so this sprite is 3 - 1 = 2 units right of the centre and is
    // sampled at pixel 960 + 200.
    blue->SetLocalPosition({3, 0});
    blue->AddComponent<SpriteRenderer>(Solid({0, 0, 255, 255}), Vec2{1, 1});
    // A canvas image at canvas (-300, 0) on top of nothing, and one over the red sprite's corner.
    Add<Image>("Green", {-300, 0}, {100, 100})->mSprite = Solid({0, 255, 0, 255});
    // Covers canvas 80 to 100 on both axes, just inside the corner of the red sprite, which
    // reaches 100 px from the centre. Yellow at (90, 90) therefore proves the drawing order.
    Image* over = Add<Image>("Over", {90, 90}, {20, 20});
    over->mSprite = Solid({255, 255, 0, 255});
    Engine::Step(1.f / 60);
    SceneRenderer::RenderFrame(*mDevice);

    EXPECT_TRUE(Near(mDevice->ReadPixel(960, 540), {255, 0, 0, 255})) << "the camera centres the red sprite";
    EXPECT_TRUE(Near(mDevice->ReadPixel(960 + 200, 540), {0, 0, 255, 255})) << "2 units right = 200 px";
    EXPECT_TRUE(Near(mDevice->ReadPixel(960 - 300, 540), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(mDevice->ReadPixel(960 + 90, 540 - 90), {255, 255, 0, 255})) << "canvas above world, y up";
    EXPECT_TRUE(Near(mDevice->ReadPixel(20, 20), {10, 20, 30, 255})) << "camera background";
}

TEST_F(FrameTest, MasksClipDescendantsAndHiddenObjectsDrawNothing) {
    Image* window = Add<Image>("Window", {0, 0}, {200, 200});
    window->mSprite = Solid({40, 40, 40, 255});
    window->Object()->AddComponent<Mask>();
    // The child spans x from -300 to 300 but its masked parent only -100 to 100. Of the two
    // samples below, 90 lies in both and 150 only in the child.
    Image* inside = Add<Image>("Wide", {0, 0}, {600, 50}, window->Object());
    inside->mSprite = Solid({255, 0, 0, 255});
    Image* hidden = Add<Image>("Hidden", {-400, 300}, {50, 50});
    hidden->mSprite = Solid({0, 255, 0, 255});
    // Sprite and size stay set, so only the inactive state can keep green out of the sample.
    hidden->Object()->SetActive(false);
    Engine::Step(1.f / 60);
    SceneRenderer::RenderFrame(*mDevice);
    EXPECT_TRUE(Near(mDevice->ReadPixel(960 + 90, 540), {255, 0, 0, 255}));
    EXPECT_FALSE(Near(mDevice->ReadPixel(960 + 150, 540), {255, 0, 0, 255})) << "clipped outside the mask";
    EXPECT_FALSE(Near(mDevice->ReadPixel(960 - 400, 540 - 300), {0, 255, 0, 255}));
}

TEST_F(FrameTest, FillAmountCutsTheDrawnImage) {
    Image* bar = Add<Image>("Bar", {0, 0}, {400, 40});
    bar->mSprite = Solid({255, 0, 0, 255});
    bar->mFillMethod = FillMethod::Horizontal;
    // The bar spans x from -200 to 200, so a quarter ends at -100: the sample at -150 is filled
    // and the one at -50 is not.
    bar->mFillAmount = 0.25f;
    Image* dial = Add<Image>("Dial", {0, 200}, {100, 100});
    dial->mSprite = Solid({0, 0, 255, 255});
    dial->mFillMethod = FillMethod::Radial;
    // The dial's centre is at canvas y 200 and the samples at 220, 30 px to either side. A quarter
    // turn clockwise from the top covers only the right one.
    dial->mFillAmount = 0.25f;
    Engine::Step(1.f / 60);
    SceneRenderer::RenderFrame(*mDevice);
    EXPECT_TRUE(Near(mDevice->ReadPixel(960 - 150, 540), {255, 0, 0, 255}));
    EXPECT_FALSE(Near(mDevice->ReadPixel(960 - 50, 540), {255, 0, 0, 255})) << "past a quarter of the bar";
    EXPECT_TRUE(Near(mDevice->ReadPixel(960 + 30, 540 - 220), {0, 0, 255, 255})) << "top-right quarter of the dial";
    EXPECT_FALSE(Near(mDevice->ReadPixel(960 - 30, 540 - 220), {0, 0, 255, 255})) << "top-left is not yet filled";
}

TEST_F(FrameTest, ScreenshotWritesAFullSizePngAndReportsABadPath) {
    SceneRenderer::RenderFrame(*mDevice);
    // The process id keeps test runs in parallel from overwriting each other's file.
    std::string path = (std::filesystem::temp_directory_path() / ("sizzle_shot_" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(mDevice->SaveScreenshot(path)) << mDevice->Error();
    // Loading the file through SDL_image proves that it is a readable picture and not merely
    // present. The caller owns the surface and frees it below.
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 1920);
    EXPECT_EQ(back->h, 1080);
    SDL_FreeSurface(back);
    std::remove(path.c_str());
    EXPECT_FALSE(mDevice->SaveScreenshot("/nonexistent-dir/x/shot.png"));
    EXPECT_FALSE(mDevice->Error().empty());
}
