#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/EmojiAtlas.h"
#include "engine/render/Letterbox.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/TextCache.h"

RenderDevice* RenderDevice::sCurrent = nullptr;

RenderDevice::RenderDevice() = default;

RenderDevice::~RenderDevice() { Close(); }

bool RenderDevice::Open(bool headless, const std::string& title, int windowW, int windowH) {
    Close();
    mHeadless = headless;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (headless && !SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            mError = std::string("video: ") + SDL_GetError();
            return false;
        }
        mOwnsVideo = true;
    }
    if (headless) {
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        mRenderer = mSurface ? SDL_CreateSoftwareRenderer(mSurface) : nullptr;
    } else {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (mWindow) {
            mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
            if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        if (mRenderer)
            mTarget = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
        if (mRenderer && !mTarget) {
            mError = std::string("frame target: ") + SDL_GetError();
            Close();
            return false;
        }
    }
    if (!mRenderer) {
        mError = std::string("renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    mShapes = std::make_unique<ShapeCache>(*this);
    mEmoji = std::make_unique<EmojiAtlas>(*this);
    mTexts = std::make_unique<TextCache>(*this);
    return true;
}

void RenderDevice::Close() {
    if (sCurrent == this) sCurrent = nullptr;
    mShapes.reset();
    mEmoji.reset();
    mTexts.reset();
    if (mTarget) SDL_DestroyTexture(mTarget);
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (mSurface) SDL_FreeSurface(mSurface);
    mTarget = nullptr;
    mRenderer = nullptr;
    mWindow = nullptr;
    mSurface = nullptr;
    if (mOwnsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    mOwnsVideo = false;
}

void RenderDevice::WindowSize(int& w, int& h) const {
    if (mWindow) {
        SDL_GetWindowSize(mWindow, &w, &h);
    } else {
        w = kWidth;
        h = kHeight;
    }
}

void RenderDevice::BeginFrame(Rgba8 clear) {
    if (!mRenderer) return;
    sCurrent = this;
    if (mTarget) SDL_SetRenderTarget(mRenderer, mTarget);
    mClips.clear();
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(mRenderer);
}

void RenderDevice::EndFrame() {
    if (!mRenderer) return;
    SDL_RenderSetClipRect(mRenderer, nullptr);
    if (mTarget) {
        // Letterbox the fixed frame into whatever size the player gave the window.
        SDL_SetRenderTarget(mRenderer, nullptr);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(mRenderer, &ow, &oh);
        SDL_SetRenderDrawColor(mRenderer, 20, 12, 8, 255);
        SDL_RenderClear(mRenderer);
        Letterbox box{float(ow), float(oh)};
        SDL_FRect dst{box.OffsetX(), box.OffsetY(), kWidth * box.Scale(), kHeight * box.Scale()};
        SDL_RenderCopyF(mRenderer, mTarget, nullptr, &dst);
        SDL_RenderPresent(mRenderer);
        SDL_SetRenderTarget(mRenderer, mTarget);
    } else {
        SDL_RenderFlush(mRenderer);
    }
    sCurrent = nullptr;
}

namespace {
void Tint(SDL_Texture* t, Rgba8 c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
}
}  // namespace

void RenderDevice::Draw(const TextureRegion& r, float cx, float cy, float w, float h, float degrees, Rgba8 tint, bool flipX) {
    if (!mRenderer || !r || tint.a == 0 || w == 0 || h == 0) return;
    bool flipY = false;
    if (w < 0) { w = -w; flipX = !flipX; }
    if (h < 0) { h = -h; flipY = true; }
    SDL_Rect src{r.mX, r.mY, r.mW, r.mH};
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    Tint(r.mTexture, tint);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (std::fabs(degrees) < 0.01f && flip == 0) {
        SDL_RenderCopyF(mRenderer, r.mTexture, &src, &dst);
    } else if (mHeadless) {
        // The software renderer rotates by building a new rotated surface per copy; two textured
        // triangles cost a fraction of that.
        int tw = 0, th = 0;
        SDL_QueryTexture(r.mTexture, nullptr, nullptr, &tw, &th);
        float u0 = float(r.mX) / tw, v0 = float(r.mY) / th, u1 = float(r.mX + r.mW) / tw, v1 = float(r.mY + r.mH) / th;
        if (flipX) std::swap(u0, u1);
        if (flipY) std::swap(v0, v1);
        const float rad = degrees * 3.14159265f / 180.f, c = std::cos(rad), s = std::sin(rad);
        const float hx = w * 0.5f, hy = h * 0.5f;
        auto corner = [&](float x, float y, float u, float v) {
            return SDL_Vertex{{cx + x * c - y * s, cy + x * s + y * c}, {255, 255, 255, 255}, {u, v}};
        };
        SDL_Vertex q[4] = {corner(-hx, -hy, u0, v0), corner(hx, -hy, u1, v0), corner(hx, hy, u1, v1), corner(-hx, hy, u0, v1)};
        for (SDL_Vertex& v : q) v.color = {tint.r, tint.g, tint.b, tint.a};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetTextureColorMod(r.mTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(r.mTexture, 255);
        SDL_RenderGeometry(mRenderer, r.mTexture, q, 4, idx, 6);
    } else {
        SDL_RenderCopyExF(mRenderer, r.mTexture, &src, &dst, degrees, nullptr, SDL_RendererFlip(flip));
    }
}

void RenderDevice::DrawPart(const TextureRegion& r, float u0, float v0, float u1, float v1, float x, float y, float w, float h, Rgba8 tint) {
    if (!mRenderer || !r || tint.a == 0 || w <= 0 || h <= 0) return;
    SDL_Rect src{r.mX + int(std::lround(u0 * r.mW)), r.mY + int(std::lround(v0 * r.mH)),
                 std::max(1, int(std::lround((u1 - u0) * r.mW))), std::max(1, int(std::lround((v1 - v0) * r.mH)))};
    SDL_FRect dst{x, y, w, h};
    Tint(r.mTexture, tint);
    SDL_RenderCopyF(mRenderer, r.mTexture, &src, &dst);
}

void RenderDevice::DrawFan(const TextureRegion& r, const std::vector<float>& p, Rgba8 tint) {
    if (!mRenderer || !r || p.size() < 12 || tint.a == 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(r.mTexture, nullptr, nullptr, &tw, &th);
    if (tw == 0 || th == 0) return;
    std::vector<SDL_Vertex> v;
    v.reserve(p.size() / 4);
    for (size_t i = 0; i + 3 < p.size(); i += 4)
        v.push_back({{p[i], p[i + 1]}, {tint.r, tint.g, tint.b, tint.a},
                     {(r.mX + p[i + 2] * r.mW) / tw, (r.mY + p[i + 3] * r.mH) / th}});
    std::vector<int> idx;
    for (int i = 1; i + 1 < int(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_SetTextureColorMod(r.mTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(r.mTexture, 255);
    SDL_RenderGeometry(mRenderer, r.mTexture, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void RenderDevice::FillRect(float x, float y, float w, float h, Rgba8 c) {
    if (!mRenderer || c.a == 0) return;
    SDL_SetRenderDrawColor(mRenderer, c.r, c.g, c.b, c.a);
    SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(mRenderer, &rect);
}

void RenderDevice::PushClip(float x, float y, float w, float h) {
    Clip c{int(std::floor(x)), int(std::floor(y)), int(std::ceil(w)), int(std::ceil(h))};
    if (!mClips.empty()) {
        const Clip& p = mClips.back();
        int x0 = std::max(c.x, p.x), y0 = std::max(c.y, p.y);
        int x1 = std::min(c.x + c.w, p.x + p.w), y1 = std::min(c.y + c.h, p.y + p.h);
        c = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    mClips.push_back(c);
    ApplyClip();
}

void RenderDevice::PopClip() {
    if (!mClips.empty()) mClips.pop_back();
    ApplyClip();
}

void RenderDevice::ApplyClip() {
    if (!mRenderer) return;
    if (mClips.empty()) {
        SDL_RenderSetClipRect(mRenderer, nullptr);
        return;
    }
    const Clip& c = mClips.back();
    // An empty SDL clip rectangle means "no clipping", so an empty mask clips to one off-screen pixel.
    SDL_Rect r = c.w > 0 && c.h > 0 ? SDL_Rect{c.x, c.y, c.w, c.h} : SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(mRenderer, &r);
}

bool RenderDevice::SaveScreenshot(const std::string& path) {
    if (!mRenderer) {
        mError = "no frame to save";
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        mError = SDL_GetError();
        return false;
    }
    if (mTarget) SDL_SetRenderTarget(mRenderer, mTarget);
    bool ok = SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // The frame is opaque; make the file so even if a widget drew with a translucent clear.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        uint32_t* px = static_cast<uint32_t*>(shot->pixels);
        for (int i = 0; i < kWidth * kHeight; ++i) px[i] |= 0xFF000000u;
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok) mError = std::string("screenshot ") + path + ": " + SDL_GetError();
    SDL_FreeSurface(shot);
    return ok;
}

Rgba8 RenderDevice::ReadPixel(int x, int y) {
    uint32_t p = 0;
    if (!mRenderer) return {0, 0, 0, 0};
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(mRenderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
}

TextureRegion RenderDevice::CreateTexture(const PixelBuffer& pixels) {
    if (!mRenderer || pixels.mWidth <= 0 || pixels.mHeight <= 0) return {};
    // Same layout as the frame, so the software blitters take their fast paths instead of converting
    // every pixel of every copy.
    SDL_Texture* t = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.mWidth, pixels.mHeight);
    if (!t) return {};
    std::vector<uint32_t> argb(pixels.mPixels.size());
    for (size_t i = 0; i < argb.size(); ++i) {
        const Rgba8 c = pixels.mPixels[i];
        argb[i] = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
    }
    SDL_UpdateTexture(t, nullptr, argb.data(), pixels.mWidth * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return {t, 0, 0, pixels.mWidth, pixels.mHeight};
}

void RenderDevice::DestroyTexture(SDL_Texture* t) {
    if (t && mRenderer) SDL_DestroyTexture(t);
}
