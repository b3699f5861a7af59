// The window's own keys: F11 and Alt+Enter put the game over the whole screen and back, and tell the
// app so the choice is kept; Enter alone stays the game's. Under SDL's dummy video driver the window
// exists and keeps its fullscreen flag, which is all the switch needs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/render/FrontEnd.h"

namespace {

void Press(SDL_Keycode key, Uint16 mod, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(Fullscreen, TheWindowKeysSwitchItAndTellTheChoice) {
    std::vector<bool> told;
    FrontEnd front;
    FrontEndOptions o;
    o.mFontPath = "";  // no text needed
    o.mEmojiPath = "";
    o.mOnFullscreen = [&](bool on) { told.push_back(on); };
    ASSERT_TRUE(front.Open(o)) << front.Error();
    ASSERT_FALSE(front.Device().Fullscreen());

    struct Case {
        const char* name;
        SDL_Keycode key;
        Uint16 mod;
        bool repeat;
        bool after;
    };
    const Case cases[] = {
        {"F11 goes over the screen", SDLK_F11, KMOD_NONE, false, true},
        {"a held F11 does not switch back and forth", SDLK_F11, KMOD_NONE, true, true},
        {"Enter alone is the game's", SDLK_RETURN, KMOD_NONE, false, true},
        {"Alt+Enter comes back", SDLK_RETURN, KMOD_LALT, false, false},
        {"right Alt and the keypad's Enter too", SDLK_KP_ENTER, KMOD_RALT, false, true},
        {"F11 with Shift still switches", SDLK_F11, KMOD_LSHIFT, false, false},
    };
    std::vector<bool> expected;
    bool was = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.key, c.mod, c.repeat);
        front.PumpEvents();
        EXPECT_EQ(front.Device().Fullscreen(), c.after);
        if (c.after != was) expected.push_back(c.after);
        was = c.after;
        EXPECT_EQ(told, expected);
    }
    front.Close();
}

TEST(Fullscreen, AWindowOpensOverTheScreenWhenAskedWithoutTellingIt) {
    std::vector<bool> told;
    FrontEnd front;
    FrontEndOptions o;
    o.mFontPath = "";
    o.mEmojiPath = "";
    o.mFullscreen = true;
    o.mOnFullscreen = [&](bool on) { told.push_back(on); };
    ASSERT_TRUE(front.Open(o)) << front.Error();
    EXPECT_TRUE(front.Device().Fullscreen());
    EXPECT_TRUE(told.empty()) << "the choice was the app's own; nothing to keep";
    front.Close();

    // Headless there is no window to put anywhere.
    FrontEnd headless;
    o.mHeadless = true;
    ASSERT_TRUE(headless.Open(o)) << headless.Error();
    EXPECT_FALSE(headless.Device().Fullscreen());
    headless.Close();
}
