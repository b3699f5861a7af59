#pragma once
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "engine/render/FontChain.h"
#include "engine/render/RenderDevice.h"

struct SDL_Surface;

/// How a piece of text looks; equal styles share one texture.
struct TextStyle {
    int mSize = 36;                  // pixels
    Rgba8 mColour{255, 255, 255, 255};
    Rgba8 mOutline{60, 30, 10, 255};
    int mOutlineWidth = 0;           // pixels; 0 = none
    int mWrapWidth = 0;              // pixels; 0 = one line
    bool operator==(const TextStyle&) const = default;
};

/// Renders UI text in every script the game speaks: each line is split into script runs in visual
/// order, each run drawn by the first font of its script's chain that has its glyphs and shaped in
/// its own direction, with an optional outline. Wrapped lines start on the reading side. The most
/// recently used strings are kept as textures (a counter that changes every frame makes a few new
/// ones, the rest are reused) and their sizes are kept too, so fitting a label costs one look-up.
class TextCache {
public:
    explicit TextCache(RenderDevice& device, size_t capacity = 384);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// Opens the font chain with `fontPath` as the Latin face; Noto faces join from the system.
    bool Open(const std::string& fontPath);
    bool IsOpen() const { return mChain.IsOpen(); }
    /// The texture of `text`, or empty for empty text or without a font.
    TextureRegion Get(const std::string& text, const TextStyle& style);
    /// Size of `text` in pixels without rendering it (layout, tests); wrapped at `wrapWidth` if > 0.
    bool Measure(const std::string& text, int size, int& w, int& h, int wrapWidth = 0);
    /// The lines `text` breaks into at `wrapWidth` (logical order).
    std::vector<std::string> WrapLines(const std::string& text, int size, int wrapWidth);
    /// Code points of `text` that no font of the chain can draw.
    std::vector<char32_t> Missing(const std::string& text) { return mChain.Missing(text); }
    FontChain& Fonts() { return mChain; }

    /// The text engine opened last and still alive (the front end's), for game code that must know
    /// before drawing whether a text can be drawn at all (a name the player types); null without one.
    static TextCache* Shared() { return sShared; }

    /// Starts the font engine once per process.
    static bool EnsureTtf();

    /// The regional form of Han characters the selected language wants (a face of the CJK
    /// collection: 0 Japanese, 1 Korean, 2 Simplified, 3 Traditional Chinese). A change takes effect on
    /// the next text drawn and redraws the cached ones.
    static inline int sCjkFace = 0;

private:
    struct Piece {
        int mFace = -1;
        TextScript mScript = TextScript::Latin;
        bool mRtl = false;
        std::string mText;
        int mW = 0, mAscent = 0, mDescent = 0;
        float mScale = 1;  // a bitmap face's pictures, scaled to the line's type
    };
    struct Line {
        std::vector<Piece> mPieces;  // visual order
        int mW = 0, mAscent = 0, mDescent = 0;
    };
    Line LayoutLine(const std::string& text, int size, int direction = -1);
    int LineWidth(const std::string& text, int size);
    SDL_Surface* Render(const std::string& text, const TextStyle& style);
    void FollowCjkFace();
    void Flush();
    int mCjkFace = 0;
    static inline TextCache* sShared = nullptr;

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
    FontChain mChain;
    std::list<Key> mLru;
    std::unordered_map<Key, Entry, KeyHash> mMap;
    std::unordered_map<Key, std::pair<int, int>, KeyHash> mSizes;  // colour-less keys
};
