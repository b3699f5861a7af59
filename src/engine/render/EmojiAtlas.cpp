#include "engine/render/EmojiAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/render/TextCache.h"

EmojiAtlas::EmojiAtlas(RenderDevice& device) : mDevice(device) {}

EmojiAtlas::~EmojiAtlas() {
    // The workers read the fonts closed below: they finish first, and what they drew is dropped.
    for (std::thread& t : mWorkers) t.join();
    mWorkers.clear();
    for (TTF_Font* f : mWorkerFonts) TTF_CloseFont(f);
    for (SDL_Surface* s : mPending)
        if (s) SDL_FreeSurface(s);
    for (SDL_Texture* t : mPages) mDevice.DestroyTexture(t);
    for (SDL_Texture* t : mHalfPages) mDevice.DestroyTexture(t);
    if (mFont) TTF_CloseFont(mFont);
}

const std::vector<std::string>& EmojiAtlas::CommonSet() {
    static const std::vector<std::string> set = {
        // foods and drinks
        "🍔", "🌭", "🍟", "🥤", "🍖", "🥩", "🍋", "🥧", "🧇", "🧁", "🍦", "🎂", "🧃", "🥪", "☕", "🍳", "🐙",
        "🦐", "🦪", "🍅", "🥬", "🧀", "🍞", "🥓", "🍚", "🥚", "🧂", "🍇", "🍫",
        // people
        "👩", "👨", "👵", "👴", "🧑", "👧", "👦", "👱‍♀️", "👱", "👩🏽", "👨🏾", "🧑🏻", "👩🏿", "👨🏼",
        // interface
        "⭐", "💎", "🪙", "⚡", "🔥", "❤️", "👍", "😠", "😊", "⏱️", "🔒", "🎁", "🏆"};
    return set;
}

namespace {
// Renders one glyph and fits its trimmed picture into a cell-sized surface; null when the font
// draws nothing for it. Touches only its own font and surfaces, so several run side by side.
SDL_Surface* RenderCell(TTF_Font* font, const std::string& glyph) {
    SDL_Surface* s = glyph.empty() ? nullptr : TTF_RenderUTF8_Blended(font, glyph.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return nullptr;
    // Trim the transparent margin so a sprite's size means the size of the picture itself.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) > 8) {
                x0 = std::min(x0, x); x1 = std::max(x1, x);
                y0 = std::min(y0, y); y1 = std::max(y1, y);
            }
    }
    if (x1 < x0) {  // a glyph the font lacks
        SDL_FreeSurface(argb);
        return nullptr;
    }
    const int cell = EmojiAtlas::kCell - 2;
    const int gw = x1 - x0 + 1, gh = y1 - y0 + 1;
    const float scale = std::min(1.f, std::min(float(cell) / gw, float(cell) / gh));
    const int dw = std::max(1, int(gw * scale)), dh = std::max(1, int(gh * scale));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        SDL_Rect src{x0, y0, gw, gh};
        SDL_Rect dst{0, 0, dw, dh};
        SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
        if (dw == gw && dh == gh) SDL_BlitSurface(argb, &src, out, &dst); else SDL_BlitScaled(argb, &src, out, &dst);
    }
    SDL_FreeSurface(argb);
    return out;
}
}  // namespace

bool EmojiAtlas::Open(const std::string& fontPath) {
    if (!TextCache::EnsureTtf()) return false;
    // The colour font only has a bitmap strike at 109 px; asking for that size avoids a rescale inside
    // the font engine, and our atlas cell does the one downscale.
    mFont = TTF_OpenFont(fontPath.c_str(), 109);
    if (!mFont) return false;
    // The common set is rendered on a few threads, each with its own copy of the font (a font is not
    // safe to share), because decoding the colour bitmaps is slow. They run while the first scene is
    // built and its first shapes are drawn; the first emoji on screen waits for what is left. Every
    // font is opened here, on this thread, so the font engine never opens two faces at once.
    const std::vector<std::string>& set = CommonSet();
    const int workers = 4;
    for (int i = 0; i < workers; ++i)
        if (TTF_Font* f = TTF_OpenFont(fontPath.c_str(), 109)) mWorkerFonts.push_back(f);
    mPending.assign(set.size(), nullptr);
    const size_t n = mWorkerFonts.size();
    for (size_t w = 0; w < n; ++w)
        mWorkers.emplace_back([this, &set, w, n, font = mWorkerFonts[w]] {
            for (size_t i = w; i < set.size(); i += n) mPending[i] = RenderCell(font, set[i]);
        });
    return true;
}

void EmojiAtlas::Settle() {
    if (mWorkers.empty() && mPending.empty()) return;
    for (std::thread& t : mWorkers) t.join();
    mWorkers.clear();
    for (TTF_Font* f : mWorkerFonts) TTF_CloseFont(f);
    mWorkerFonts.clear();
    std::vector<SDL_Surface*> cells = std::move(mPending);
    mPending.clear();
    const std::vector<std::string>& set = CommonSet();
    for (size_t i = 0; i < set.size() && i < cells.size(); ++i) Place(set[i], cells[i]);
}

TextureRegion EmojiAtlas::Get(const std::string& glyph) {
    Settle();
    auto it = mCells.find(glyph);
    if (it != mCells.end()) return it->second;
    if (!mFont) return {};
    return Add(glyph);
}

TextureRegion EmojiAtlas::Add(const std::string& glyph) { return Place(glyph, RenderCell(mFont, glyph)); }

namespace {
// The picture at half size, each output texel the alpha-weighted mean of a 2 x 2 block. On an odd
// side the last block reaches one texel past the picture, which counts as clear: the copy then shows
// the picture in exactly its place, half a texel short of the copy's edge.
SDL_Surface* HalfSize(SDL_Surface* in) {
    const int w = (in->w + 1) / 2, h = (in->h + 1) / 2;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    for (int y = 0; y < h; ++y) {
        uint32_t* o = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + size_t(y) * size_t(out->pitch));
        for (int x = 0; x < w; ++x) {
            uint32_t sa = 0, sr = 0, sg = 0, sb = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int ix = 2 * x + dx, iy = 2 * y + dy;
                    if (ix >= in->w || iy >= in->h) continue;
                    const uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in->pixels) + size_t(iy) * size_t(in->pitch))[ix];
                    const uint32_t a = p >> 24;
                    sa += a;
                    sr += ((p >> 16) & 0xFF) * a;
                    sg += ((p >> 8) & 0xFF) * a;
                    sb += (p & 0xFF) * a;
                }
            if (sa == 0) {
                o[x] = 0;
                continue;
            }
            const uint32_t a = (sa + 2) / 4;
            o[x] = a << 24 | ((sr + sa / 2) / sa) << 16 | ((sg + sa / 2) / sa) << 8 | ((sb + sa / 2) / sa);
        }
    }
    return out;
}
}  // namespace

TextureRegion EmojiAtlas::PlaceIn(std::vector<SDL_Texture*>& pages, int& next, int cellSize, SDL_Surface* surface) {
    const int perRow = kPage / cellSize;
    const int perPage = perRow * perRow;
    const int page = next / perPage;
    const int cell = next % perPage;
    if (page >= int(pages.size())) {
        // A few spare columns make the row stride no power of two: with a 4 KiB stride every row of a
        // page falls in the same cache set, and a turned emoji reads down many rows at once.
        const int width = kPage + kPadColumns;
        SDL_Texture* t = mDevice.NewTexture(width, kPage);
        if (!t) return {};
        void* texels = nullptr;
        int pitch = 0;
        if (mDevice.IsSoft() && SDL_LockTexture(t, nullptr, &texels, &pitch) == 0) {
            // Plain memory under the compositor: cleared in place, without a page-sized upload.
            for (int y = 0; y < kPage; ++y) std::memset(static_cast<uint8_t*>(texels) + size_t(y) * size_t(pitch), 0, size_t(width) * 4);
            SDL_UnlockTexture(t);
        } else {
            std::vector<uint32_t> clear(size_t(width) * kPage, 0);
            SDL_UpdateTexture(t, nullptr, clear.data(), width * 4);
        }
        pages.push_back(t);
    }
    ++next;
    SDL_Rect at{(cell % perRow) * cellSize + 1, (cell / perRow) * cellSize + 1, surface->w, surface->h};
    mDevice.UpdateTexture(pages[size_t(page)], &at, surface->pixels, surface->pitch);
    return {pages[size_t(page)], at.x, at.y, at.w, at.h};
}

TextureRegion EmojiAtlas::Place(const std::string& glyph, SDL_Surface* cellSurface) {
    TextureRegion region;
    if (cellSurface) {
        region = PlaceIn(mPages, mNext, kCell, cellSurface);
        // Only our compositor reads the copy; a graphics card filters the full-size picture itself.
        if (region && mDevice.IsSoft() && cellSurface->w >= 8 && cellSurface->h >= 8) {
            if (SDL_Surface* half = HalfSize(cellSurface)) {
                const TextureRegion h = PlaceIn(mHalfPages, mHalfNext, kCell / 2, half);
                region.mHalfTexture = h.mTexture;
                region.mHalfX = h.mX, region.mHalfY = h.mY, region.mHalfW = h.mW, region.mHalfH = h.mH;
                SDL_FreeSurface(half);
            }
        }
        SDL_FreeSurface(cellSurface);
    }
    mCells[glyph] = region;
    return region;
}
