#include "engine/render/FrontEnd.h"

#include "engine/InputTape.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/EmojiAtlas.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIInput.h"

FrontEnd::FrontEnd() = default;

FrontEnd::~FrontEnd() { Close(); }

bool FrontEnd::Open(const FrontEndOptions& o) {
    mHeadless = o.mHeadless;
    mStart = SDL_GetPerformanceCounter();
    if (mHeadless) {
        // No window system and no sound card needed.
        if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a touch is reported once, as a touch
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The program takes SIGINT and SIGTERM itself (ShutdownSignals) from its first moment. SDL's own
    // handlers would turn them into a quit event, which a headless run never reads: a signal arriving
    // while SDL starts would be swallowed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        mError = SDL_GetError();
        return false;
    }
    if (!mDevice.Open(mHeadless, o.mTitle, o.mWindowW, o.mWindowH, o.mWindowDrawing)) {
        mError = mDevice.Error();
        return false;
    }
    if (!mDevice.Texts().Open(o.mFontPath)) Log::Error("font %s: %s", o.mFontPath.c_str(), TTF_GetError());
    if (!mDevice.Emoji().Open(o.mEmojiPath)) Log::Error("emoji font %s: %s", o.mEmojiPath.c_str(), TTF_GetError());
    if (!o.mAssetDir.empty()) AudioLibrary::SetDirectory(o.mAssetDir + "/sounds");
    if (!AudioDevice::Open(mHeadless) && !mHeadless) Log::Error("sound off: %s", AudioDevice::Error().c_str());
    mOnFullscreen = o.mOnFullscreen;
    if (!mHeadless && o.mFullscreen && !mDevice.SetFullscreen(true)) Log::Error("%s", mDevice.Error().c_str());
    int w, h;
    mDevice.WindowSize(w, h);
    UIInput::SetWindowSize({float(w), float(h)});
    return true;
}

void FrontEnd::Close() {
    // Resetting the flag keeps a second Close, such as the destructor's after an explicit one,
    // from stopping text input again.
    if (mTextInput) SDL_StopTextInput();
    mTextInput = false;
    AudioLibrary::Clear();
    AudioDevice::Close();
    mDevice.Close();
}

double FrontEnd::Seconds() const {
    // The counters are subtracted as integers and converted afterwards, so a large counter value
    // costs no precision.
    return double(SDL_GetPerformanceCounter() - mStart) / double(SDL_GetPerformanceFrequency());
}

bool FrontEnd::PumpEvents() {
    // The on-screen keyboard comes up only while a field is being edited.
    bool wantText = InputField::Focused() != nullptr;
    if (wantText != mTextInput) {
        if (wantText) SDL_StartTextInput(); else SDL_StopTextInput();
        mTextInput = wantText;
    }
    bool running = true;
    SDL_Event e;
    int ww, wh;
    mDevice.WindowSize(ww, wh);
    UIInput::SetWindowSize({float(ww), float(wh)});
    while (SDL_PollEvent(&e)) {
        // A replay plays its own input: the window may only be closed or resized meanwhile.
        if (InputTape::LiveShut() && e.type != SDL_QUIT &&
            !(e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            continue;
        switch (e.type) {
            case SDL_QUIT: running = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::SetFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::SetFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    UIInput::SetWindowSize({float(e.window.data1), float(e.window.data2)});
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) UIInput::PointerDown({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) UIInput::PointerUp({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEMOTION: UIInput::PointerMove({float(e.motion.x), float(e.motion.y)}); break;
            case SDL_MOUSEWHEEL: UIInput::Wheel(e.wheel.preciseY); break;
            // Touch reports 0..1 of the window; one finger is the pointer.
            case SDL_FINGERDOWN: UIInput::PointerDown({e.tfinger.x * ww, e.tfinger.y * wh}); break;
            case SDL_FINGERMOTION: UIInput::PointerMove({e.tfinger.x * ww, e.tfinger.y * wh}); break;
            case SDL_FINGERUP: UIInput::PointerUp({e.tfinger.x * ww, e.tfinger.y * wh}); break;
            case SDL_TEXTINPUT: UIInput::TextInput(e.text.text); break;
            case SDL_KEYDOWN:
                // The window's own keys, before the game sees them: Enter with Alt is not the game's Enter.
                if (e.key.keysym.sym == SDLK_F11 ||
                    ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))) {
                    if (!e.key.repeat) ToggleFullscreen();
                    break;
                }
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK: UIInput::BackKey(); break;
                    case SDLK_BACKSPACE: UIInput::KeyDown(UIKey::Backspace); break;
                    case SDLK_DELETE: UIInput::KeyDown(UIKey::Delete); break;
                    case SDLK_LEFT: UIInput::KeyDown(UIKey::Left); break;
                    case SDLK_RIGHT: UIInput::KeyDown(UIKey::Right); break;
                    case SDLK_HOME: UIInput::KeyDown(UIKey::Home); break;
                    case SDLK_END: UIInput::KeyDown(UIKey::End); break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: UIInput::KeyDown(UIKey::Enter); break;
                    case SDLK_a:
                        // Ctrl+A (Cmd+A on a Mac keyboard); a plain "a" arrives as typed text.
                        if (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) UIInput::KeyDown(UIKey::SelectAll);
                        break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    return running;
}

void FrontEnd::ToggleFullscreen() {
    const bool on = !mDevice.Fullscreen();
    if (!mDevice.SetFullscreen(on)) {
        Log::Error("%s", mDevice.Error().c_str());
        return;
    }
    if (mOnFullscreen) mOnFullscreen(on);
}

void FrontEnd::Render() { SceneRenderer::RenderFrame(mDevice); }

bool FrontEnd::SaveScreenshot(const std::string& path) {
    if (mDevice.SaveScreenshot(path)) return true;
    mError = mDevice.Error();
    return false;
}
