// Plays levels by itself through the same pointer path a player's finger takes: it presses stations,
// plates and cookers at their positions on screen and drags the squeeze bottles onto plates. It reads
// the game's state (orders, plates, cookers, the tutorial step) only to decide what to press next, so
// a level it wins is a level a quick player can win.
//
//   Autoplayer::Start({first, last}, [](int code) { app.RequestQuit(code); });
//
// It plays every sub-level of the levels in order, one line per sub-level on stdout, and reports 0
// when all were won, 1 at the first loss (the later ones could not be opened anyway). With
// mRetryLost it takes a lost sub-level home through the fail page and plays it again until won, as a
// person would, so a whole run can measure how often a pace of play wins at the first try; it reports
// 0 when the range was finished and 1 when a sub-level was lost mMaxTries times.
//
// mPace models a person's reaction: the player looks, waits that long, then taps (or starts a drag),
// on what it saw; it makes no new decision until that gesture is done. 0 is the quick default.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/data/Enums.h"

class CustomerController;
class DishCookingController;
class DishRawController;
class DishServeController;
#include "scenes/AutoplayReport.h"

class GameManager;
class SceneObject;
class SqueezeController;

class Autoplayer : public Component {
public:
    struct Range {
        int mFirst = 1;  // 1-based levels, inclusive
        int mLast = 1;
    };
    // Parses "A-B" or "A" (1-based); false on anything else or an empty range.
    static bool ParseRange(const std::string& text, Range& out);
    // Creates the player (kept across scene loads) and opens the first sub-level.
    static Autoplayer* Start(Range range, std::function<void(int exitCode)> onFinished);

    Range mRange;
    std::function<void(int)> mOnFinished;
    // Seconds between two decisions: quick, but no faster than a nimble thumb.
    float mThinkInterval = 0.12f;
    // Reaction delay in seconds before each gesture (`--pace`); above 0 it replaces the interval above.
    float mPace = 0.0f;
    // A lost sub-level is played again (`--retry-lost`), up to mMaxTries plays, before the run stops.
    bool mRetryLost = false;
    int mMaxTries = 12;
    // Largest accepted --pace: slower than this no level can be won, and a typo should not hang a run.
    static constexpr float kMaxPace = 5.0f;
    // Parses a --pace value: seconds, 0 to kMaxPace; false on anything else.
    static bool ParsePace(const std::string& text, float& out);
    // Where the CSV report goes (`--report FILE`); closed means none.
    std::shared_ptr<AutoplayReport> mReport;
    // A sub-level taking longer than this is reported lost (the game would be stuck).
    float mGiveUpAfter = 420.0f;

    void OnFrame(float dt) override;

    // A gesture the player chose, in world units: a tap, a double tap, or a drag held a moment at its end.
    struct Gesture {
        enum class Kind { Tap, DoubleTap, Drag } mKind = Kind::Tap;
        Vec2 mFrom, mTo;
        float mHold = 0;
    };
    // An adviser: a player never added to a scene that only says what it would do, for a caller that
    // plays the gesture through its own input (the explorer, whose input is recorded). `dt` is the game
    // time since the last question. False when nothing is worth doing now.
    bool FSuggest(GameManager& gm, float dt, Gesture& out);

    // When set, each sub-level is opened through the menu (map, target page, Play) by this call instead
    // of loading the level scene directly; the menu driver calls FLevelOpened once the level scene runs.
    std::function<void(int level)> mOpenThroughMenu;
    void FLevelOpened() { if (mPhase == Phase::Menu) mPhase = Phase::Playing; }
    // Ends the run from outside (the menu driver got stuck): prints the total and reports the code.
    void FAbort(const std::string& why);

    // One finished sub-level.
    struct Result {
        int mLevel = 0, mSubLevel = 0;  // 0-based
        bool mWon = false;
        TargetType mTargetType = TargetType::Coins;
        int mTarget = 0, mReached = 0;
        float mSeconds = 0;
        int mTry = 1;  // 1 for the first play of the sub-level
        int mBoosters = 0;  // power-ups taken from stock into it
        std::string mNote;
    };
    const std::vector<Result>& Results() const { return mResults; }
    // "1-1 won   target 4 dishes   reached 5   time 41.2 s"
    static std::string FormatResult(const Result& r);

private:
    enum class Phase { Opening, Menu, Playing, Ending, Leaving, Done };
    void FOpenNext();
    void FPlay(float dt);
    void FFinishSubLevel(bool won, const std::string& note);
    bool FDecide(GameManager& gm);
    // Pointer gestures, in world units, sent as window pixels through the UI input.
    void FTap(Vec2 world);
    void FDoubleTap(Vec2 world);
    void FDrag(Vec2 from, Vec2 to, float hold);
    Sequence FGesture(std::vector<std::pair<int, Vec2>> steps, float hold);
    void FSendPointer(int kind, Vec2 world);
    // After a loss with retries: declines the offers, takes the fail page home (or quits from the pause
    // page when no page comes), then opens the sub-level again.
    Sequence FLeaveLevel();
    // Where a page's named button is, in window pixels; false when the page has none.
    bool FPageButtonAt(int page, const char* name, Vec2& window) const;
    void OnCreate() override;
    void OnDestroy() override;

    Phase mPhase = Phase::Opening;
    int mLevel = 0;  // 0-based level being played
    int mSubLevel = 0;
    int mTry = 1;  // plays of the current sub-level so far, this one included
    float mElapsed = 0;
    float mThink = 0;
    float mEndWait = 0;
    bool mBusy = false;  // a gesture is running
    bool mPlayStarted = false;
    int mBoosters = 0;  // power-ups from stock in the sub-level being played
    int mStarsBefore = 0;
    int mReportedRestaurant = -1;  // the restaurant whose holdings the report has written
    AutoplayHoldings mHoldings;    // what the player held when the current restaurant opened
    std::vector<Result> mResults;
    int mTraceTick = -1;
    bool mBackPending = false;  // the back key goes out at the frame's end, as the front end gives keys
    uint64_t mFrameEndToken = 0;
    // Since when each plate has held food that no open order can use.
    std::map<const DishServeController*, float> mUnclaimed;
    Gesture* mSuggestion = nullptr;  // set while FSuggest asks: the gesture goes there, not to the pointer
};
