#pragma once
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include "engine/render/RenderDevice.h"

typedef struct _TTF_Font TTF_Font;

/// How a piece of text looks; equal styles share one texture.
struct TextStyle {
    int mSize = 36;                  // pixels
    Rgba8 mColour{255, 255, 255, 255};
    Rgba8 mOutline{60, 30, 10, 255};
    int mOutlineWidth = 0;           // pixels; 0 = none
    int mWrapWidth = 0;              // pixels; 0 = one line
    bool operator==(const TextStyle&) const = default;
};

/// Renders UI text in the game's rounded font with an optional outline, keeping the most recently used
/// strings as textures (a counter that changes every frame makes a few new ones, the rest are reused).
class TextCache {
public:
    explicit TextCache(RenderDevice& device, size_t capacity = 384);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool Open(const std::string& fontPath);
    bool IsOpen() const { return !mFontPath.empty(); }
    /// The texture of `text`, or empty for empty text or without a font.
    TextureRegion Get(const std::string& text, const TextStyle& style);
    /// Size of `text` in pixels without rendering it (layout, tests).
    bool Measure(const std::string& text, int size, int& w, int& h);

    /// Starts the font engine once per process.
    static bool EnsureTtf();

private:
    TTF_Font* Font(int size, int outline);
    struct Key {
        std::string mText;
        TextStyle mStyle;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        TextureRegion mRegion;
        std::list<Key>::iterator mAge;
    };
    RenderDevice& mDevice;
    size_t mCapacity;
    std::string mFontPath;
    std::map<std::pair<int, int>, TTF_Font*> mFonts;
    std::list<Key> mLru;
    std::unordered_map<Key, Entry, KeyHash> mMap;
};
