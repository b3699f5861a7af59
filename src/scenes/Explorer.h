// A random player that looks for the places a player can get stuck or be paid twice. Each step it taps
// a random shown control that takes taps, presses back, drags or scrolls, taps the kitchen, types into a
// focused field, waits, leaves the game and comes back (focus), or moves the wall clock: minutes to days
// forward, sometimes back. It goes through whatever the game shows: the login, the title, the map,
// every page and levels. Half the levels it plays as a player who knows the kitchen (the autoplayer's
// choices, between its random steps), or a random walk would hardly ever win one.
//
//   sizzle --headless --explore 20000 --seed 7 --data-dir /tmp/x [--online]
//
// After every step the checks run (ExplorerChecks): within 5 s of game time some control answers; the
// map, when nothing covers it, takes taps within 5 s; something changes the screen within 400 steps; no
// currency or stock below zero; nothing granted twice for one event (the day's bonus on one date, an
// achievement's reward, a locker, a level's ticket); the save on disk reads back and, after the game lost
// focus, holds what the game held at that moment; no error line in the log. The first violation ends the run
// with exit code 1 and the session is written as a replay file (SessionTape), whose replay runs the same
// checks at the same frames.
//
// Offline the service layer has no host; online it runs against scripted doubles: an ad network that
// fills or fails and a social network that logs in or refuses, each drawing its answers from its own
// seeded source, so a replay meets the same answers.
//
// The explorer sends input between frames only (the app's frame driver calls BeforeFrame and
// AfterFrame), so a recording of it replays exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/InputTape.h"
#include "engine/Math.h"

class Autoplayer;
class GameManager;
struct SaveData;

// A small random source of the explorer's own: the game's Random must draw exactly what it would in a
// replay, where no explorer runs.
class ExploreRandom {
public:
    explicit ExploreRandom(uint64_t seed) : mState(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    uint64_t Next() {
        mState ^= mState >> 12;
        mState ^= mState << 25;
        mState ^= mState >> 27;
        return mState * 0x2545F4914F6CDD1Dull;
    }
    int Below(int n) { return n <= 0 ? 0 : int(Next() % uint64_t(n)); }
    float Unit() { return float(Next() >> 40) / float(1 << 24); }
    bool Chance(float p) { return Unit() < p; }

private:
    uint64_t mState;
};

// What the game holds, as the checks compare it from step to step.
class ExplorerChecks {
public:
    // Installs the log watch; the checks need the game's modules loaded.
    void Begin();
    void End();
    // The checks of a finished step; an empty string when all hold. `afterFocusLoss`: the game has just
    // written its save, so the file must hold what the HUD shows.
    std::string AfterStep(bool afterFocusLoss);
    // True when some shown control would take a tap now.
    static bool SomeControlAnswers();
    // The game has just lost focus and written its save: the file is compared with what the game holds
    // now, and the step's check reports the outcome, whatever the frames between changed or wrote since.
    void FocusLost();
    // The wall clock moved back: the day's bonus may legitimately be due again on a date seen before.
    void ClockMovedBack() { mBonusDates.clear(); }
    static inline bool sOnline = false;
    static constexpr const char* kNoAnswer = "no control answers for 5 s in ";
    // Lines the log wrote as errors since the last step.
    std::vector<std::string> mErrors;

private:
    std::string FPillsAgree(bool strict);
    struct Held {
        int mCoins = 0, mDiamonds = 0, mEnergy = 0, mTickets = 0;
    };
    static Held HeldNow();
    // Empty when the file holds what the game holds now.
    static std::string FocusSaveFault(const SaveData& disk);
    std::optional<std::string> mFocusLossFault;  // read at the focus loss, reported at the step's end
    bool mBegun = false;
    int mBonusDay = -1;
    int mBonusWeeks = -1;
    std::optional<std::string> mBonusTime;
    std::map<std::string, int64_t> mBonusDates;  // date -> the bonus count its payment reached
    std::vector<int> mAchievementTiers;
    int mLockers = -1;
    float mPillMismatchSince = -1;
    double mMapDeadSince = -1;
    std::string mSignature;
    int mSameScreenSteps = 0;
    static constexpr double kMapDeadSeconds = 5.0;
    static constexpr int kFrozenSteps = 400;
};

// The explorer's checks in a replay of its recording: at each step mark the same checks, and the same
// count of frames while a step waits for a control.
class ExploreVerifier {
public:
    void OnInput(const TapeEvent& e);
    std::string OnStep();
    void OnAwait();
    // After the entries of a frame were given: a violation when the wait for a control ran out.
    std::string FrameDone();
    void End();

private:
    void Begin();
    ExplorerChecks mChecks;
    bool mBegun = false;
    bool mFocusLost = false;
    int mAwaiting = -1;
    bool mArmedNow = false;
};

class Explorer {
public:
    struct Options {
        long long mSteps = 1000;
        uint32_t mSeed = 1;
        bool mOnline = false;
    };
    // Sets up what both an exploring run and its replay need before the first scene: the online doubles.
    static void Prepare(uint32_t seed, bool online);
    // After the registrars: the game's quit only counts (a player who quits starts the game again; the
    // explorer plays on from the same state).
    static void ArmQuit();
    static int QuitRequests();

    explicit Explorer(Options o);
    ~Explorer();

    // Called by the frame driver. `mark` notes a finished step on the recording.
    void BeforeFrame(long long frame);
    void AfterFrame(long long frame, float dt);
    std::function<void(long long step)> mMarkStep;
    // Notes that the step waits for some control to answer.
    std::function<void()> mMarkAwait;
    // The run is over: exit code 0 (all steps, no violation) or 1.
    std::function<void(int code, const std::string& why)> mFinish;

    long long StepsDone() const { return mStep; }
    // Counts of what the walk met, for the summary line.
    std::map<std::string, long long> mSeen;
    // The summary of what the walk reached: the scenes, the pages met, the pages of the scenes met that
    // never showed, and the levels won and lost.
    std::vector<std::string> Coverage() const;

private:
    struct Planned {
        int mAfterFrames = 0;  // frames to wait before this input goes out
        TapeEvent mEvent;
    };
    void FPlanNext();
    void FPlanTap(Vec2 canvas, int holdFrames);
    void FPlanDrag(Vec2 from, Vec2 to, int frames, int holdFrames = 1);
    bool FPlanAdvice();
    void FWait(int frames) { mWaitFrames += frames; }
    bool FTapControl();
    bool FTapWorld();
    void FNoteScene();
    void FEnd(int code, const std::string& why);

    Options mOptions;
    ExploreRandom mRandom;
    ExplorerChecks mChecks;
    std::vector<Planned> mPlan;
    size_t mPlanAt = 0;
    int mWaitFrames = 0;
    long long mStep = 0;
    bool mStarted = false;
    bool mFinished = false;
    bool mFocusStep = false;
    int mAwaitingControl = -1;  // frames waited for a control to answer, -1 when not waiting
    std::string mLastScene;
    std::set<std::string> mOpenPages;
    std::set<std::string> mAllPages;  // every page of the scenes met, as scene/page
    int mHighestLevel = 0;            // 1-based
    // Half the levels are played by a player who knows the kitchen (the autoplayer's choices, sent as
    // the explorer's own recorded input, between the random steps), or a walk would hardly ever win one.
    const GameManager* mLevelMet = nullptr;
    bool mSkilled = false;
    float mAdviceDt = 0;
    std::unique_ptr<Autoplayer> mAdviser;
    bool mTrace = false;  // SIZZLE_EXPLORE_TRACE: a line for each tap, scene and page
};
