#pragma once
#include <memory>
#include <string>
#include <vector>
#include "engine/render/ShapeRaster.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SoftClip;
struct LayerPicture;

/// A region of a texture: a whole texture or one cell of an atlas.
struct TextureRegion {
    SDL_Texture* mTexture = nullptr;
    int mX = 0, mY = 0, mW = 0, mH = 0;
    /// Optional copy at half size (each side rounded up). A headless draw no larger than the copy
    /// reads it instead: a quarter of the pixels to read, and a box filter instead of skipped texels.
    SDL_Texture* mHalfTexture = nullptr;
    int mHalfX = 0, mHalfY = 0, mHalfW = 0, mHalfH = 0;
    explicit operator bool() const { return mTexture != nullptr; }
};

class ShapeCache;
class EmojiAtlas;
class TextCache;
class PictureCache;

/// The one drawing surface of the game. Everything is drawn in canvas pixels of a fixed 1920 x 1080
/// frame (origin top left here; components convert from their centre-origin coordinates), so a frame
/// looks the same in a window of any size, in a headless run and in a screenshot.
///
/// Windowed on a graphics card: an accelerated renderer draws into a 1920 x 1080 target texture that is
/// then letterboxed into the window. Headless: our own compositor (SoftCompositor) draws into a
/// 1920 x 1080 surface, with no window at all, which is also what screenshots and the frame benchmark
/// use. Windowed without a graphics card (SDL's renderer is a software one, or OpenGL is emulated on
/// the processor): the same compositor draws straight at the window's letterboxed size and the frame is
/// copied into the window, which costs a fraction of emulated OpenGL.
class RenderDevice {
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    RenderDevice();
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// How a window is drawn: on the graphics card when there is one (`Auto`), or forced.
    enum class WindowDrawing { Auto, Gpu, Soft };

    /// Opens the window (or the offscreen surface when `headless`). Returns false with `Error()` set.
    bool Open(bool headless, const std::string& title, int windowW = 1280, int windowH = 720,
              WindowDrawing drawing = WindowDrawing::Auto);
    void Close();
    bool IsOpen() const { return mRenderer != nullptr; }
    bool IsHeadless() const { return mHeadless; }
    /// True when our compositor draws the frames (headless, or a window without a graphics card).
    bool IsSoft() const { return mSoft; }
    /// What draws the frames, for diagnostics ("opengl", "compositor (llvmpipe)").
    const std::string& DrawingName() const { return mDrawingName; }
    /// Frames per second the display shows (60 when it does not say); headless: 60.
    int RefreshRate() const;
    /// Whether presenting a frame waits for the display (false: the caller must pace frames itself).
    bool PresentWaitsForDisplay() const { return mPresentWaits; }
    const std::string& Error() const { return mError; }

    /// The device the components draw on while a frame is being rendered; null outside.
    static RenderDevice* Current() { return sCurrent; }
    /// Which opening of this device is current (0 while closed): a component holding a texture of the
    /// device keeps it with the device, and frees the texture only while IsOpen(device, opening) says
    /// that opening still stands (the device may have closed, or gone, first).
    uint64_t Opening() const { return mOpening; }
    static bool IsOpen(const RenderDevice* device, uint64_t opening);

    void BeginFrame(Rgba8 clear);
    void EndFrame();

    /// The window over the whole screen at the desktop's own mode, or back in its frame. False, with
    /// Error(), where the display refuses; a headless device has no window and answers false.
    bool SetFullscreen(bool on);
    bool Fullscreen() const;

    /// Window size in window pixels (the frame size when headless).
    void WindowSize(int& w, int& h) const;

    /// Draws a region into the rectangle centred at (cx, cy) of size (w, h) in frame pixels, rotated
    /// clockwise by `degrees` about its centre, multiplied by `tint`.
    void Draw(const TextureRegion& region, float cx, float cy, float w, float h, float degrees = 0,
              Rgba8 tint = {}, bool flipX = false);
    /// Draws part of a region: the source sub-rectangle (u0..u1, v0..v1 in 0..1) into the destination
    /// rectangle with top-left (x, y). Used by fill amounts.
    void DrawPart(const TextureRegion& region, float u0, float v0, float u1, float v1, float x, float y,
                  float w, float h, Rgba8 tint = {});
    /// Draws the part of a region swept clockwise (or not) from 12 o'clock by `amount` of a turn, into
    /// the rectangle with top-left (x, y): radial fills.
    void DrawRadial(const TextureRegion& region, float x, float y, float w, float h, float amount, bool clockwise, Rgba8 tint = {});
    void FillRect(float x, float y, float w, float h, Rgba8 colour);

    /// Clip rectangles nest: a mask inside a mask draws only where both allow.
    void PushClip(float x, float y, float w, float h);
    void PopClip();

    /// A layer: the draws between BeginLayer and EndLayer are one group that compositor frames keep as
    /// a prepared picture. The group is drawn with its anchor (canvas pixels, top-left origin: a point
    /// that moves with it) moved to the nearest whole frame pixel, so the picture is exactly the group's
    /// drawing wherever it stands and a moving layer is a copy of the same picture at another place.
    /// When a frame's draws
    /// (relative to the anchor) are those of the frame before, they are painted into the picture and
    /// the picture is drawn instead; while they keep changing (an animation inside the group) they are
    /// drawn as they come. Clips set inside the layer belong to it; the clip current at BeginLayer cuts
    /// the whole group. Frames on the graphics card draw the group as it comes, unchanged.
    void BeginLayer(float anchorX, float anchorY);
    void EndLayer(LayerPicture& picture);
    /// How many layer pictures were painted since the device opened (benchmarks, tests).
    int LayerPaints() const { return mLayerPaints; }
    /// Compositor frames repaint only the strips of rows whose draws differ from the frame before (a
    /// paused level, a popup over a still map): on by default in a window, off headless unless set.
    void SetRepaintChangedRowsOnly(bool on) { mRepaintChangedOnly = on, mStripSignatures.clear(); }
    /// Strips of rows painted and strips in all, since the device opened (benchmarks, tests).
    long long StripsPainted() const { return mStripsPainted; }
    long long StripsFramed() const { return mStripsFramed; }

    /// Writes the last finished frame as a PNG. Returns false with `Error()` set.
    bool SaveScreenshot(const std::string& path);
    /// Reads one pixel of the last frame (tests).
    Rgba8 ReadPixel(int x, int y);

    TextureRegion CreateTexture(const PixelBuffer& pixels);
    /// The texture of one procedural shape at its own pixel size (sizes above zero).
    TextureRegion CreateShapeTexture(const ShapeStyle& style);
    /// An empty ARGB texture the caches fill with UpdateTexture (readable by the headless compositor).
    SDL_Texture* NewTexture(int w, int h);
    /// Fills (part of) a texture from straight-alpha ARGB pixels. Textures our compositor reads keep their
    /// colour multiplied by alpha, which is what it filters and blends, so every upload goes here.
    void UpdateTexture(SDL_Texture* t, const SDL_Rect* area, const void* pixels, int pitchBytes);
    /// Compositor frames smooth scaled pictures (bilinear) unless turned off for raw speed.
    void SetSmooth(bool smooth) { mSmooth = smooth; }
    void DestroyTexture(SDL_Texture* t);
    /// Textures made by NewTexture and not yet given to DestroyTexture (tests: what a scene leaves behind).
    long long LiveTextures() const { return mLiveTextures; }

    ShapeCache& Shapes() { return *mShapes; }
    EmojiAtlas& Emoji() { return *mEmoji; }
    TextCache& Texts() { return *mTexts; }
    PictureCache& Pictures() { return *mPictures; }
    SDL_Renderer* Renderer() const { return mRenderer; }

private:
    /// Compositor draws are recorded during the frame and carried out at its end by a few threads, each
    /// painting its own band of rows.
    struct SoftCommand;
    void Record(const SoftCommand& c);
    void Flush();
    /// Paints commands onto a picture of w x h pixels in bands on the worker threads.
    /// With `strips`, the signature of each strip of kStripRows rows as the target holds it (empty:
    /// unknown): only strips whose draws changed are painted, and the signatures are brought up to date.
    void PaintCommands(uint32_t* target, int w, int h, int pitch, const std::vector<SoftCommand>& cmds,
                       std::vector<uint64_t>* strips = nullptr);
    static constexpr int kStripRows = 16;
    uint64_t CommandSignature(const SoftCommand& c, int dx, int dy) const;
    bool mRepaintChangedOnly = false;
    bool mWholeFrameRecorded = false;  // the recorded commands begin with the frame's clear
    std::vector<uint64_t> mStripSignatures;
    long long mStripsPainted = 0, mStripsFramed = 0;
    /// Paints the layer's recorded commands into its picture; false when they cannot be kept.
    bool PaintLayer(LayerPicture& picture, size_t first);
    uint64_t LayerSignature(size_t first) const;
    static void FindCover(LayerPicture& picture);
    // The open layer: its first command, its anchor pixel and the shift that put it there.
    bool mInLayer = false;
    size_t mLayerFirst = 0;
    int mLayerX = 0, mLayerY = 0;
    float mShiftX = 0, mShiftY = 0;
    uint64_t mTextureSerial = 0;  // counts texture uploads, so a layer sees a picture that changed
    int mLayerPaints = 0;
    std::unique_ptr<std::vector<SoftCommand>> mCommands;
    /// Threads kept for the whole run that paint the bands, so a frame does not pay for starting them.
    struct Workers;
    std::unique_ptr<Workers> mWorkers;
    std::vector<SDL_Texture*> mDeferredDestroy;  // textures that recorded draws may still read

    struct Clip {
        int x, y, w, h;
    };
    std::vector<Clip> mOuterClips;  // the clips around the open layer
    void ApplyClip();
    SoftClip FrameClip() const;
    /// Soft window: makes the frame surface match the window's letterboxed area.
    bool FitFrameToWindow();
    /// Canvas-pixel rectangle -> frame pixels (the soft window draws at its own size).
    void ToFrame(float& x, float& y, float& w, float& h) const;

    SDL_Surface* mRendererSurface = nullptr;  // soft window: the software renderer's own small target
    bool mSoft = false;
    bool mPresentWaits = false;
    std::string mDrawingName;
    int mFrameW = kWidth, mFrameH = kHeight;  // size of the composited frame
    float mFrameScale = 1;                    // frame pixels per canvas pixel
    int mFrameX = 0, mFrameY = 0;             // where the frame sits in the window
    int mShownW = kWidth, mShownH = kHeight;  // its size there (larger than the frame in a big window)

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Texture* mTarget = nullptr;   // windowed: the 1920x1080 frame
    SDL_Surface* mSurface = nullptr;  // compositor: the frame (1920x1080 headless, letterbox-sized in a window)
    bool mHeadless = false;
    bool mOwnsVideo = false;
    bool mSmooth = true;
    std::string mError;
    std::vector<Clip> mClips;
    std::unique_ptr<ShapeCache> mShapes;
    std::unique_ptr<EmojiAtlas> mEmoji;
    std::unique_ptr<PictureCache> mPictures;
    std::unique_ptr<TextCache> mTexts;
    static RenderDevice* sCurrent;
    static uint64_t sOpenings;
    uint64_t mOpening = 0;
    long long mLiveTextures = 0;
    static std::vector<std::pair<const RenderDevice*, uint64_t>>& OpenDevices();
};
