#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>
#include "engine/render/TextRuns.h"

typedef struct _TTF_Font TTF_Font;

/// The fonts that draw each script, in order of preference: the game's rounded Latin face first,
/// then Noto faces for the scripts it lacks. A code point goes to the first font of its script's
/// chain that has a glyph for it, then to the shared fallbacks, the last of which is the colour emoji
/// face (a player's name may hold emoji). Fonts are opened on first use, once per outline, and kept
/// for the run.
class FontChain {
public:
    struct Face {
        std::string mPath;
        int mIndex = 0;  // face inside a collection (.ttc)
        // Colour bitmaps at one fixed size (the emoji face): drawn scaled to the line, never outlined.
        bool mBitmap = false;
    };

    FontChain() = default;
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    /// Sets up the standard chain with `latinFont` first; faces whose files are missing are left out.
    /// False when `latinFont` itself cannot be opened.
    bool Open(const std::string& latinFont, const std::string& notoDir = "/usr/share/fonts/truetype/noto",
              const std::string& notoCjkDir = "/usr/share/fonts/opentype/noto",
              const std::string& emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    bool IsOpen() const { return !mFaces.empty(); }
    /// The Han face of the CJK collection: 0 Japanese, 1 Korean, 2 Simplified, 3 Traditional Chinese.
    void SetCjkFace(int index);

    /// Index into the faces of the font that draws `cp` in a run of `script`, preferring `current`
    /// when it has the glyph (so spaces and punctuation stay in their run's font); -1 if none has it.
    int FaceFor(char32_t cp, TextScript script, int current = -1);
    /// Code points of `utf8` that no font of the chain provides (spaces and joiners excepted).
    std::vector<char32_t> Missing(const std::string& utf8);
    /// The font of face `face` at `size` pixels with `outline` pixels of outline, shaped for `script`.
    TTF_Font* Font(int face, int size, int outline, TextScript script, bool rightToLeft);
    size_t FaceCount() const { return mFaces.size(); }
    // The size a bitmap face is opened at (the emoji face's one strike).
    static constexpr int kBitmapSize = 109;
    const Face& FaceAt(int i) const { return mFaces[size_t(i)]; }

private:
    bool Provides(int face, char32_t cp);
    int AddFace(Face f, bool openNow, bool bitmap = false);
    TTF_Font* Probe(int face);
    std::vector<Face> mFaces;
    std::vector<TTF_Font*> mProbes;                          // one small font per face for glyph checks
    std::vector<bool> mProbeTried;                           // whether its probe was opened (it may have failed)
    std::map<TextScript, std::vector<int>> mChains;          // script -> faces
    std::vector<int> mFallback;                              // tried after the script's own chain
    // One font object per face and outline, resized as each run asks: opening a face (the CJK
    // collection above all) costs milliseconds, a change of size does not.
    struct Sized {
        TTF_Font* mFont = nullptr;
        int mSize = 0;
    };
    std::map<std::pair<int, int>, Sized> mFonts;             // face, outline
    std::map<std::pair<int, char32_t>, bool> mProvided;
};
