#pragma once
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>
#include "engine/render/RenderDevice.h"

struct SDL_Surface;

typedef struct _TTF_Font TTF_Font;

/// Food, people and icon pictures are colour emoji glyphs, rendered once into atlas pages of square
/// cells. The common set is rendered when the atlas opens; any other glyph is added on first use.
/// A glyph the font lacks comes back empty, and the sprite that asked for it draws nothing.
class EmojiAtlas {
public:
    static constexpr int kCell = 128;   // pixels per cell
    static constexpr int kPage = 1024;  // pixels per page side
    static constexpr int kPadColumns = 16;  // unused columns at the right of each page

    explicit EmojiAtlas(RenderDevice& device);
    ~EmojiAtlas();
    EmojiAtlas(const EmojiAtlas&) = delete;
    EmojiAtlas& operator=(const EmojiAtlas&) = delete;

    /// Opens the emoji font and starts rendering the common set on worker threads; the first Get puts
    /// it into the atlas. False if the font cannot be opened; Get then returns empty regions.
    bool Open(const std::string& fontPath);
    /// The picture of one emoji (a UTF-8 sequence, ZWJ and skin-tone sequences included).
    TextureRegion Get(const std::string& glyph);
    size_t Count() {
        Settle();
        return mCells.size();
    }

    /// The glyphs rendered at start: the foods, the customers and the UI icons.
    static const std::vector<std::string>& CommonSet();

private:
    TextureRegion Add(const std::string& glyph);
    /// Waits for the common set's workers and places their pictures, in the set's order, so the atlas
    /// holds the same cells wherever the first question came from.
    void Settle();
    /// Puts a prepared picture (trimmed and fitted to a cell, or null) into the next free cell.
    TextureRegion Place(const std::string& glyph, SDL_Surface* cell);
    RenderDevice& mDevice;
    TTF_Font* mFont = nullptr;
    /// Claims the next cell of a page set (`cell` pixels square on kPage pages) and uploads `surface`
    /// there; an empty region when no page can be made.
    TextureRegion PlaceIn(std::vector<SDL_Texture*>& pages, int& next, int cell, SDL_Surface* surface);
    std::vector<SDL_Texture*> mPages;
    int mNext = 0;  // next free cell index over all pages
    std::vector<SDL_Texture*> mHalfPages;  // half-size copies for the headless frame's small emoji
    int mHalfNext = 0;
    std::unordered_map<std::string, TextureRegion> mCells;
    // The common set while it is being rendered: the workers, their own copies of the font, and the
    // cells they fill (each worker writes only its own slots).
    std::vector<std::thread> mWorkers;
    std::vector<TTF_Font*> mWorkerFonts;
    std::vector<SDL_Surface*> mPending;
};
