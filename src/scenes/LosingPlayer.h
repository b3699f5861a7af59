// Plays one sub-level badly on purpose, through the same pointer and back key a player uses, so every
// way of losing runs end to end: it lets the customers go (too little served, in a customers or a
// timer sub-level), lets food burn, throws food away, lets a customer go angry, or quits from the
// pause page. It takes the first offer and declines the next one, takes the fail page home and stops
// once the menu is up. One "lose: ..." line per step on stdout; exit code 0 when the menu was reached.
//
//   sizzle --headless --autoplay --lose burn --data-dir /tmp/fresh
//
// It starts from a fresh save, jumps to the first sub-level of the range that fits its kind (marking
// the earlier sub-levels of that level done and its tutorial seen), and gives itself the 60 diamonds
// one second chance costs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/ui/framework/Pages.h"

class SceneObject;

class LosingPlayer : public Component {
public:
    enum class Kind { ShortCustomers, ShortTime, Burn, Throw, Angry, Quit };
    // "short-customers", "short-time", "burn", "throw", "angry", "quit"; false on anything else.
    static bool ParseKind(const std::string& text, Kind& out);
    static const char* KindNames();

    // Creates the player (kept across scene loads) for 0-based levels first..last.
    static LosingPlayer* Start(Kind kind, int firstLevel, int lastLevel, std::function<void(int)> onFinished);

    Kind mKind = Kind::ShortCustomers;
    int mFirstLevel = 0, mLastLevel = 14;
    std::function<void(int)> mOnFinished;
    // Real seconds any one step may take before the run counts as stuck.
    float mStepLimit = 400.0f;

    void OnCreate() override;
    void OnDestroy() override;

private:
    Sequence FRun();
    void FBack();
    // Waits until pred holds (checked every frame, on real time so a paused game still counts);
    // false, with the step named on stdout, when it never did.
    Sequence FAwait(std::function<bool()> pred, const char* step);
    Sequence FPause(float seconds);
    bool FPickSubLevel(int& level, int& sub) const;
    void FSay(const std::string& line);
    void FFinish(int code);

    // Input as the player gives it: taps on screen objects (world or page) and the back key.
    void FTapWorld(Vec2 world, bool twice = false);
    void FTapButton(PagesMain page, const char* name);
    void FPointer(Vec2 window, int count);
    Sequence FTaps(Vec2 window, int count);
    bool FPageOpen(PagesMain page) const;
    // Puts food on a cooker (a tap on the first raw station that cooks); false with nothing to tap.
    bool FCookSomething();
    // Double taps the burned food on the first cooker holding some: only burned food can be thrown.
    bool FThrowBurned();

    bool mFailed = false;
    bool mDone = false;
    bool mBusy = false;  // a gesture is under way
    bool mBackPending = false;
    uint64_t mFrameEndToken = 0;
};
