// sizzle-icon OUTDIR NAME: the desktop icon at every usual size, OUTDIR/<N>x<N>/apps/NAME.png.
//
// The picture is the game's own: the Burger shop's burger exactly as a level draws it, rendered by the
// headless compositor, laid on a rounded tile of the shop's colours drawn by the shape rasteriser at
// each size (so the tile's edge is crisp at 16 px as at 512). The burger is rendered once, large, over
// black and over white: the two frames give back its coverage, so it can be scaled down with its alpha
// and laid on the tile without a fringe of either background.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/Enums.h"
#include "scenes/art/FoodArt.h"

namespace {
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr int kSide = RenderDevice::kHeight;  // the square taken from the middle of the frame
constexpr float kUnitsHigh = 1.72f;           // world units across that square: the burger fills ~2/3

struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};

Camera* gCamera = nullptr;

void BuildIcon(Scene&) {
    SceneObject* root = SceneObject::Create("Icon");
    SceneObject* cam = SceneObject::Create("Camera", root);
    cam->SetLocalPosition({0, 0.3f});  // the burger's middle: its bottom bun hangs below its origin
    gCamera = cam->AddComponent<Camera>();
    gCamera->mUnitsHigh = kUnitsHigh;
    LayeredPicture b = FoodArt::Burger(root, 1.0f, 0);
    // A whole burger, sauce and all but one, stacked as a plate stacks it.
    b.mLayers[TableDishes::BurgerShopMustard]->SetActive(false);
    int items = 1;
    float y = b.mFillingBaseY;
    for (SceneObject* f : b.mFillings) {
        if (!f->ActiveSelf()) continue;
        f->SetLocalPosition({f->LocalPosition().x, y});
        y += b.mFillingStep;
        ++items;
    }
    b.mTop->SetLocalPosition({b.mTop->LocalPosition().x, b.mTopY[size_t(items)]});
    // The art's corner radii and rims are pixels at the game's 100 px a unit; drawn this much closer,
    // they grow with it, or the bun would come out square.
    const float zoom = float(kSide) / kUnitsHigh / 100.0f;
    for (SpriteRenderer* r : b.mRoot->GetComponentsInChildren<SpriteRenderer>(true)) {
        r->mSprite.mShape.mRadius *= zoom;
        r->mSprite.mShape.mThickness *= zoom;
        r->mSprite.mShape.mOutlineWidth *= zoom;
        r->mSprite.mShape.mBlur *= zoom;
    }
}

// The burger over a background of `grey`, as read back from the frame's middle square.
std::vector<Rgba8> Render(FrontEnd& front, uint8_t grey) {
    gCamera->mBackground = {grey, grey, grey, 255};
    front.Render();
    std::vector<Rgba8> px(size_t(kSide) * kSide);
    const int x0 = (RenderDevice::kWidth - kSide) / 2;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) px[size_t(y) * kSide + size_t(x)] = front.Device().ReadPixel(x0 + x, y);
    return px;
}

// Premultiplied colour and coverage from the same picture over black and over white.
std::vector<Premul> Unmix(const std::vector<Rgba8>& black, const std::vector<Rgba8>& white) {
    std::vector<Premul> out(black.size());
    for (size_t i = 0; i < black.size(); ++i) {
        const float gap = (float(white[i].r - black[i].r) + float(white[i].g - black[i].g) + float(white[i].b - black[i].b)) / 3;
        const float a = std::clamp(1.0f - gap / 255.0f, 0.0f, 1.0f);
        out[i] = {black[i].r / 255.0f, black[i].g / 255.0f, black[i].b / 255.0f, a};
    }
    return out;
}

// Box filter: each output pixel averages the source pixels whose centres fall inside it.
std::vector<Premul> Shrink(const std::vector<Premul>& src, int side, int n) {
    std::vector<Premul> out(size_t(n) * n);
    const double s = double(side) / n;
    for (int y = 0; y < n; ++y) {
        const int sy0 = int(std::ceil(y * s - 0.5)), sy1 = std::min(side, int(std::ceil((y + 1) * s - 0.5)));
        for (int x = 0; x < n; ++x) {
            const int sx0 = int(std::ceil(x * s - 0.5)), sx1 = std::min(side, int(std::ceil((x + 1) * s - 0.5)));
            Premul acc;
            int count = 0;
            for (int yy = std::max(0, sy0); yy < sy1; ++yy)
                for (int xx = std::max(0, sx0); xx < sx1; ++xx) {
                    const Premul& p = src[size_t(yy) * side + size_t(xx)];
                    acc.r += p.r, acc.g += p.g, acc.b += p.b, acc.a += p.a;
                    ++count;
                }
            if (count) acc = {acc.r / count, acc.g / count, acc.b / count, acc.a / count};
            out[size_t(y) * n + size_t(x)] = acc;
        }
    }
    return out;
}

// The tile at n px: the awning red of the Burger shop, glossed, with a cream rim, a pixel of margin per
// 32 so that it reads as a tile beside other icons.
PixelBuffer Tile(int n) {
    const int margin = std::max(1, n / 32);
    ShapeStyle st;
    st.mKind = ShapeKind::RoundedRect;
    st.mWidth = st.mHeight = n - 2 * margin;
    st.mRadius = 0.22f * float(n);
    st.mTop = Rgba8::Hex(0xF2604C);
    st.mBottom = Rgba8::Hex(0xC4302A);
    st.mOutline = Rgba8::Hex(0xFFF4E0);
    st.mOutlineWidth = std::max(1.0f, float(n) / 40.0f);
    st.mGloss = true;
    PixelBuffer inner = ShapeRaster::Render(st);
    PixelBuffer tile;
    tile.mWidth = tile.mHeight = n;
    tile.mPixels.assign(size_t(n) * n, Rgba8{0, 0, 0, 0});
    for (int y = 0; y < inner.mHeight; ++y)
        for (int x = 0; x < inner.mWidth; ++x) tile.mPixels[size_t(y + margin) * n + size_t(x + margin)] = inner.At(x, y);
    return tile;
}

std::vector<uint32_t> Compose(const PixelBuffer& tile, const std::vector<Premul>& burger) {
    std::vector<uint32_t> out(tile.mPixels.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const Rgba8 t = tile.mPixels[i];
        const Premul& b = burger[i];
        const float ta = t.a / 255.0f;
        // Burger over tile, premultiplied; the burger keeps to the tile's shape.
        const float a = b.a * ta + ta * (1 - b.a);
        float r = b.r * ta + t.r / 255.0f * ta * (1 - b.a);
        float g = b.g * ta + t.g / 255.0f * ta * (1 - b.a);
        float bl = b.b * ta + t.b / 255.0f * ta * (1 - b.a);
        if (a > 0) r /= a, g /= a, bl /= a;
        auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        out[i] = byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(bl);
    }
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sizzle-icon OUTDIR NAME\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::string name = argv[2];
    SceneManager::Register("Icon", BuildIcon);
    FrontEnd front;
    FrontEndOptions fo;
    fo.mHeadless = true;
    if (!front.Open(fo)) {
        std::fprintf(stderr, "sizzle-icon: %s\n", front.Error().c_str());
        return 1;
    }
    SceneManager::Load("Icon");
    Engine::Step(0);
    Engine::Step(0);
    const std::vector<Premul> burger = Unmix(Render(front, 0), Render(front, 255));
    for (int n : kSizes) {
        const std::filesystem::path dir = outDir / (std::to_string(n) + "x" + std::to_string(n)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::vector<uint32_t> px = Compose(Tile(n), Shrink(burger, kSide, n));
        std::string error;
        if (!PngWriter::Write((dir / (name + ".png")).string(), px.data(), n, n, n, error)) {
            std::fprintf(stderr, "sizzle-icon: %s\n", error.c_str());
            return 1;
        }
    }
    front.Close();
    Engine::Reset();
    return 0;
}
