#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

TextCache::TextCache(RenderDevice& device, size_t capacity) : mDevice(device), mCapacity(std::max<size_t>(1, capacity)) {}

TextCache::~TextCache() {
    for (auto& [k, e] : mMap) mDevice.DestroyTexture(e.mRegion.mTexture);
    for (auto& [k, f] : mFonts) TTF_CloseFont(f);
}

bool TextCache::EnsureTtf() { return TTF_WasInit() || TTF_Init() == 0; }

bool TextCache::Open(const std::string& fontPath) {
    if (!EnsureTtf()) return false;
    TTF_Font* probe = TTF_OpenFont(fontPath.c_str(), 24);
    if (!probe) return false;
    mFontPath = fontPath;
    mFonts[{24, 0}] = probe;
    return true;
}

TTF_Font* TextCache::Font(int size, int outline) {
    size = std::clamp(size, 4, 400);
    auto key = std::make_pair(size, outline);
    auto it = mFonts.find(key);
    if (it != mFonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(mFontPath.c_str(), size);
    // UI type is large and drawn at fixed sizes: unhinted outlines look as good and skip the slow
    // bytecode interpreter.
    if (f) TTF_SetFontHinting(f, TTF_HINTING_NONE);
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    mFonts[key] = f;
    return f;
}

size_t TextCache::KeyHash::operator()(const Key& k) const {
    auto c = [](Rgba8 x) { return size_t(x.r) | size_t(x.g) << 8 | size_t(x.b) << 16 | size_t(x.a) << 24; };
    size_t h = std::hash<std::string>()(k.mText);
    h ^= (size_t(k.mStyle.mSize) * 0x9e3779b1u) ^ (c(k.mStyle.mColour) << 1) ^ (c(k.mStyle.mOutline) << 7) ^
         (size_t(k.mStyle.mOutlineWidth) << 20) ^ (size_t(k.mStyle.mWrapWidth) << 24);
    return h;
}

bool TextCache::Measure(const std::string& text, int size, int& w, int& h) {
    w = h = 0;
    if (!IsOpen()) return false;
    TTF_Font* f = Font(size, 0);
    return f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0;
}

namespace {
SDL_Surface* RenderLine(TTF_Font* f, const std::string& text, Rgba8 c, int wrap) {
    SDL_Color col{c.r, c.g, c.b, 255};
    return wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), col, uint32_t(wrap))
                    : TTF_RenderUTF8_Blended(f, text.c_str(), col);
}
}  // namespace

TextureRegion TextCache::Get(const std::string& text, const TextStyle& style) {
    if (text.empty() || !IsOpen()) return {};
    Key key{text, style};
    auto it = mMap.find(key);
    if (it != mMap.end()) {
        mLru.splice(mLru.begin(), mLru, it->second.mAge);
        return it->second.mRegion;
    }
    TTF_Font* inner = Font(style.mSize, 0);
    if (!inner) return {};
    SDL_Surface* fill = RenderLine(inner, text, style.mColour, style.mWrapWidth);
    if (!fill) return {};
    SDL_Surface* result = fill;
    const int o = std::clamp(style.mOutlineWidth, 0, 32);
    if (o > 0 && style.mOutline.a > 0) {
        // The outlined font draws each glyph grown by `o` on every side; the plain text goes on top,
        // shifted by the same amount, so the outline hugs it evenly.
        TTF_Font* outer = Font(style.mSize, o);
        SDL_Surface* back = outer ? RenderLine(outer, text, style.mOutline, style.mWrapWidth > 0 ? style.mWrapWidth + 2 * o : 0) : nullptr;
        if (back) {
            SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
            SDL_Rect at{o, o, fill->w, fill->h};
            SDL_BlitSurface(fill, nullptr, back, &at);
            SDL_FreeSurface(fill);
            result = back;
        }
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(result, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(result);
    if (!argb) return {};
    SDL_Texture* t = mDevice.NewTexture(argb->w, argb->h);
    if (t) mDevice.UpdateTexture(t, nullptr, argb->pixels, argb->pitch);
    TextureRegion region{t, 0, 0, argb->w, argb->h};
    SDL_FreeSurface(argb);
    if (!t) return {};
    while (mMap.size() >= mCapacity) {
        auto old = mMap.find(mLru.back());
        mDevice.DestroyTexture(old->second.mRegion.mTexture);
        mMap.erase(old);
        mLru.pop_back();
    }
    mLru.push_front(key);
    mMap.emplace(std::move(key), Entry{region, mLru.begin()});
    return region;
}
