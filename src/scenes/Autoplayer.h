// Plays levels by itself through the same pointer path a player's finger takes: it presses stations,
// plates and cookers at their positions on screen and drags the squeeze bottles onto plates. It reads
// the game's state (orders, plates, cookers, the tutorial step) only to decide what to press next, so
// a level it wins is a level a quick player can win.
//
//   Autoplayer::Start({first, last}, [](int code) { app.RequestQuit(code); });
//
// It plays every sub-level of the levels in order, one line per sub-level on stdout, and reports 0
// when all were won, 1 at the first loss (the later ones could not be opened anyway).
#pragma once

#include <memory>

#include <functional>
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
    // Where the CSV report goes (`--report FILE`); closed means none.
    std::shared_ptr<AutoplayReport> mReport;
    // A sub-level taking longer than this is reported lost (the game would be stuck).
    float mGiveUpAfter = 420.0f;

    void OnFrame(float dt) override;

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
        std::string mNote;
    };
    const std::vector<Result>& Results() const { return mResults; }
    // "1-1 won   target 4 dishes   reached 5   time 41.2 s"
    static std::string FormatResult(const Result& r);

private:
    enum class Phase { Opening, Menu, Playing, Ending, Done };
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

    Phase mPhase = Phase::Opening;
    int mLevel = 0;  // 0-based level being played
    int mSubLevel = 0;
    float mElapsed = 0;
    float mThink = 0;
    float mEndWait = 0;
    bool mBusy = false;  // a gesture is running
    bool mPlayStarted = false;
    int mStarsBefore = 0;
    int mReportedRestaurant = -1;  // the restaurant whose holdings the report has written
    AutoplayHoldings mHoldings;    // what the player held when the current restaurant opened
    std::vector<Result> mResults;
    int mTraceTick = -1;
    // Since when each plate has held food that no open order can use.
    std::map<const DishServeController*, float> mUnclaimed;
};
