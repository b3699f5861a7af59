#pragma once
#include <memory>
#include <functional>
#include <string>
#include "engine/render/RenderDevice.h"

/// Everything the app needs from the platform's window, keyboard, pointer and sound, so the app and
/// the game never touch SDL: open, pump events into the UI input, draw frames, take screenshots.
struct FrontEndOptions {
    bool mHeadless = false;
    std::string mTitle = "Sizzle Street";
    std::string mAssetDir;   // built assets (sounds/); empty = the build's own
    std::string mFontPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    std::string mEmojiPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    RenderDevice::WindowDrawing mWindowDrawing = RenderDevice::WindowDrawing::Auto;
    int mWindowW = 1280;
    int mWindowH = 720;
    bool mFullscreen = false;  // a window only
    // Told when the player switches the window to the whole screen or back (F11, Alt+Enter), so the
    // choice can be kept for the next start.
    std::function<void(bool fullscreen)> mOnFullscreen;
};

class FrontEnd {
public:
    FrontEnd();
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    /// Opens the window or the offscreen frame, the fonts, the emoji atlas and (unless headless) the
    /// sound. Missing fonts are reported but not fatal: the game runs without text or pictures.
    bool Open(const FrontEndOptions& options);
    void Close();
    const std::string& Error() const { return mError; }

    /// Feeds pending window, pointer, keyboard and focus events to the game. False once the player
    /// closed the window.
    bool PumpEvents();
    /// Draws the loaded scenes.
    void Render();
    bool SaveScreenshot(const std::string& path);
    /// Seconds since Open on the wall clock (for windowed frame times).
    double Seconds() const;

    RenderDevice& Device() { return mDevice; }
    /// What F11 and Alt+Enter do: the window over the whole screen or back, told to mOnFullscreen.
    void ToggleFullscreen();

private:
    RenderDevice mDevice;
    std::string mError;
    bool mHeadless = false;
    bool mTextInput = false;
    std::function<void(bool)> mOnFullscreen;
    uint64_t mStart = 0;
};
