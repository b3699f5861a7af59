#include "engine/render/EmojiAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <thread>

#include "engine/render/TextCache.h"

EmojiAtlas::EmojiAtlas(RenderDevice& device) : mDevice(device) {}

EmojiAtlas::~EmojiAtlas() {
    for (SDL_Texture* t : mPages) mDevice.DestroyTexture(t);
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
    // safe to share), because decoding the colour bitmaps dominates the start-up time.
    const std::vector<std::string>& set = CommonSet();
    const int workers = 4;
    std::vector<TTF_Font*> fonts{mFont};
    for (int i = 1; i < workers; ++i)
        if (TTF_Font* f = TTF_OpenFont(fontPath.c_str(), 109)) fonts.push_back(f);
    std::vector<SDL_Surface*> cells(set.size(), nullptr);
    std::vector<std::thread> threads;
    for (size_t w = 0; w < fonts.size(); ++w)
        threads.emplace_back([&, w] {
            for (size_t i = w; i < set.size(); i += fonts.size()) cells[i] = RenderCell(fonts[w], set[i]);
        });
    for (std::thread& t : threads) t.join();
    for (size_t i = 1; i < fonts.size(); ++i) TTF_CloseFont(fonts[i]);
    for (size_t i = 0; i < set.size(); ++i) Place(set[i], cells[i]);
    return true;
}

TextureRegion EmojiAtlas::Get(const std::string& glyph) {
    auto it = mCells.find(glyph);
    if (it != mCells.end()) return it->second;
    if (!mFont) return {};
    return Add(glyph);
}

TextureRegion EmojiAtlas::Add(const std::string& glyph) { return Place(glyph, RenderCell(mFont, glyph)); }

TextureRegion EmojiAtlas::Place(const std::string& glyph, SDL_Surface* cellSurface) {
    TextureRegion region;
    if (!cellSurface) {
        mCells[glyph] = region;
        return region;
    }
    const int perRow = kPage / kCell;
    const int perPage = perRow * perRow;
    const int page = mNext / perPage;
    const int cell = mNext % perPage;
    if (page >= int(mPages.size())) {
        // A few spare columns make the row stride no power of two: with a 4 KiB stride every row of a
        // page falls in the same cache set, and a turned emoji reads down many rows at once.
        const int width = kPage + kPadColumns;
        SDL_Texture* t = mDevice.NewTexture(width, kPage);
        if (!t) {
            SDL_FreeSurface(cellSurface);
            return region;
        }
        std::vector<uint32_t> clear(size_t(width) * kPage, 0);
        SDL_UpdateTexture(t, nullptr, clear.data(), width * 4);
        mPages.push_back(t);
    }
    ++mNext;
    SDL_Rect at{(cell % perRow) * kCell + 1, (cell / perRow) * kCell + 1, cellSurface->w, cellSurface->h};
    mDevice.UpdateTexture(mPages[size_t(page)], &at, cellSurface->pixels, cellSurface->pitch);
    SDL_FreeSurface(cellSurface);
    region = {mPages[size_t(page)], at.x, at.y, at.w, at.h};
    mCells[glyph] = region;
    return region;
}
