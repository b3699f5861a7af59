// Recording and replaying a session, and the explorer that records itself.
//
//   sizzle --record run.session                                  # play; written when the game closes
//   sizzle --headless --replay run.session --data-dir /tmp/empty  # the same frames, ending in the same save
//   sizzle --headless --explore 20000 --seed 7 --data-dir /tmp/x [--online]   # a random player with checks
//
// A recorded run keeps the wall clock under its own hand: it starts at the time the recording began and
// moves with the frames (and with every clock move on the tape), so a replay reads the same times.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/App.h"
#include "engine/Clock.h"
#include "engine/InputTape.h"
#include "engine/Random.h"
#include "platform/AppInfo.h"
#include "platform/FileStore.h"
#include "scenes/Explorer.h"
#include "scenes/SessionTape.h"

namespace {

// Records, replays and explores sessions by hanging frame drivers on the app's loop. The preparer
// picks the mode from the options before scenes are registered: a player fed from a tape, a
// recorder, or a recorder together with the explorer. Recorder and player share one convention: an
// entry is stamped with the number of frames already done, and the player feeds it at that same
// count. Both start the fake clock from the tape's start time and move it by each frame's length,
// so the game reads the same times in both runs.
std::chrono::system_clock::duration Seconds(float dt) {
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(dt));
}

// Reads the real system clock rather than Clock, so it still gives wall time once StartClock has
// put the fake one in place.
int64_t MicrosNow() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void StartClock(int64_t us) {
    Clock::SetFake(Clock::TimePoint(std::chrono::duration_cast<Clock::TimePoint::duration>(std::chrono::microseconds(us))));
}

// ---------------------------------------------------------------- recording

class SessionRecorder : public FrameDriver {
public:
    Session mSession;
    std::string mPath;
    bool mWrite = true;  // false: the explorer keeps its tape only for a violation
    bool mWritten = false;

    // The real time is read once and used for both the tape and the fake clock, so a replay starts
    // at exactly the same microsecond. The sink captures `this`, so the recorder must stay at one
    // address until LoopEnded takes the sink away; moving the unique_ptr that owns it does not
    // move the object.
    void Start() {
        mSession.mClockStartUs = MicrosNow();
        StartClock(mSession.mClockStartUs);
        InputTape::SetSink([this](const TapeEvent& e) {
            SessionEntry s;
            s.mFrame = mFrame;
            s.mEvent = e;
            mSession.mEntries.push_back(std::move(s));
        });
    }
    // Steps and awaits go into the same list as the inputs, which keeps their order within a
    // frame; the player runs its checks at these marks.
    void Mark(SessionEntry::Kind kind, long long step) {
        SessionEntry s;
        s.mKind = kind;
        s.mFrame = mFrame;
        s.mStep = step;
        mSession.mEntries.push_back(s);
    }
    // Writes an entry only when the length changes. With frames of 1/60, 1/60 and 1/30 the tape
    // gets one entry at frame 0 and one at frame 2, and the player, having fed frame 2, uses 1/30
    // for the third.
    float FrameDt(float dt) override {
        if (dt != mLastDt) {
            SessionEntry s;
            s.mKind = SessionEntry::Kind::Dt;
            s.mFrame = mFrame;
            s.mDt = dt;
            mSession.mEntries.push_back(s);
            mLastDt = dt;
        }
        return dt;
    }
    void AfterFrame(long long frame, float dt) override {
        // Moves on before anything else happens, so whatever arrives from here until the next
        // AfterFrame is stamped with this finished frame.
        mFrame = frame;
        Clock::Pass(Seconds(dt));
    }
    void LoopEnded(long long frames) override {
        // The sink goes first: the closing loss of focus comes after this call and must not land
        // on the tape as an input.
        InputTape::SetSink(nullptr);
        mSession.mEndFrame = frames;
        // Read only now, so the explorer can still turn writing on when a check fails late in the
        // run.
        if (!mWrite) return;
        std::string error;
        if (SessionTape::WriteFile(mPath, mSession, error)) {
            mWritten = true;
            std::printf("record: %lld frames, %zu entries written to %s\n", frames, mSession.mEntries.size(), mPath.c_str());
        } else {
            std::fprintf(stderr, "sizzle: the recording could not be written: %s\n", error.c_str());
        }
    }

private:
    long long mFrame = 0;
    // No real frame length equals -1, so the first frame always puts its length on the tape.
    float mLastDt = -1;
};

// ---------------------------------------------------------------- replay

class SessionPlayer : public FrameDriver {
public:
    Session mSession;

    // Entries stamped 0 have no AfterFrame ahead of them, so they are fed here, once; those of
    // later frames are fed from AfterFrame.
    void BeforeFrame(long long frame) override {
        if (frame == 0 && !mFedFirst) {
            mFedFirst = true;
            // As the explorer did on its first frame, once the scenes have set the game's own.
            if (mSession.mExplore) Explorer::ArmQuit();
            Feed(0);
        }
    }
    // The loop's own choice is ignored: the recorded length decides, or physics and timers would
    // drift from the recording.
    float FrameDt(float) override { return mDt; }
    void AfterFrame(long long frame, float dt) override {
        // The clock moves before the feed, as in the recording, where inputs after a frame already
        // saw the time that frame had added.
        Clock::Pass(Seconds(dt));
        Feed(frame);
        if (frame >= mSession.mEndFrame) {
            std::printf("replay: %lld frames played%s\n", frame, mCode ? ", the explorer's check failed again" : "");
            mVerifier.End();
            if (App* a = App::Current()) a->RequestQuit(mCode);
        }
    }

private:
    // Hands out the entries stamped `frame`, in recorded order. mNext only moves forward and the
    // match is exact, so entries must be sorted by frame and no frame may be skipped. With stamps
    // 0, 0, 2, Feed(0) takes two, Feed(1) none and Feed(2) the last.
    void Feed(long long frame) {
        const auto& entries = mSession.mEntries;
        while (mNext < entries.size() && entries[mNext].mFrame == frame) {
            const SessionEntry& e = entries[mNext++];
            switch (e.mKind) {
                case SessionEntry::Kind::Dt: mDt = e.mDt; break;
                case SessionEntry::Kind::Step:
                    if (mSession.mExplore) Violation(e.mStep, mVerifier.OnStep());
                    break;
                case SessionEntry::Kind::Await:
                    if (mSession.mExplore) mVerifier.OnAwait();
                    break;
                case SessionEntry::Kind::Input:
                    SessionTape::Dispatch(e.mEvent);
                    // After the input went out, as the explorer notes it: a focus loss has written the save.
                    if (mSession.mExplore) mVerifier.OnInput(e.mEvent);
                    break;
            }
            if (e.mKind == SessionEntry::Kind::Step) mLastStep = e.mStep;
        }
        // Runs once per fed frame, even one without entries; a failure here is reported against
        // the last step seen.
        if (mSession.mExplore) Violation(mLastStep, mVerifier.FrameDone());
    }
    // Keeps the first failure only. The replay still plays on to mEndFrame, and mCode becomes the
    // exit code there.
    void Violation(long long step, const std::string& why) {
        if (why.empty() || mCode) return;
        mCode = 1;
        std::printf("replay: violation at step %lld: %s\n", step, why.c_str());
    }

    size_t mNext = 0;
    // Holds only until the first Dt entry is fed.
    float mDt = 1.0f / 60.0f;
    bool mFedFirst = false;
    int mCode = 0;
    long long mLastStep = 0;
    ExploreVerifier mVerifier;
};

// The explorer as a frame driver.
class ExploreDriver : public FrameDriver {
public:
    explicit ExploreDriver(Explorer::Options o) : mExplorer(o) {}
    Explorer mExplorer;
    void BeforeFrame(long long frame) override { mExplorer.BeforeFrame(frame); }
    void AfterFrame(long long frame, float dt) override { mExplorer.AfterFrame(frame, dt); }
};

// The app keeps plain pointers to its drivers, so these own them and keep them alive for the whole
// run.
std::unique_ptr<SessionRecorder> gRecorder;
std::unique_ptr<SessionPlayer> gPlayer;
std::unique_ptr<ExploreDriver> gExplore;

// Returns false so a preparer can refuse in one statement; the app then ends with exit code 2.
bool Refuse(const char* why) {
    std::fprintf(stderr, "sizzle: %s\n", why);
    return false;
}

// A missing folder counts as empty, since the replay creates it; a path that names a file does
// not.
bool FolderEmpty(const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::exists(dir, ec)) return true;
    return std::filesystem::is_directory(dir, ec) && std::filesystem::is_empty(dir, ec);
}

// The options, folder, tape and content hash are all checked before the first write, so a replay
// refused for one of them leaves the data folder as it was.
bool PrepareReplay(App& app) {
    const CommandLine& cl = app.Options();
    for (const char* other : {"record", "explore", "autoplay", "online"})
        if (cl.Has(other)) {
            std::fprintf(stderr, "sizzle: --replay plays a recording as it was: --%s does not go with it\n", other);
            return false;
        }
    if (app.DataDir().empty())
        return Refuse("--replay needs --data-dir, an empty or new folder: the recording brings its own save files");
    if (!FolderEmpty(app.DataDir()))
        return Refuse("--replay never plays over a data folder that holds files: give an empty or new --data-dir");
    auto player = std::make_unique<SessionPlayer>();
    std::string error;
    if (!SessionTape::ReadFile(cl.Get("replay"), player->mSession, error)) {
        std::fprintf(stderr, "sizzle: cannot replay %s\n", error.c_str());
        return false;
    }
    const Session& s = player->mSession;
    const uint64_t here = SessionTape::ContentHash(app.ContentDir());
    if (here != s.mContentHash) {
        std::fprintf(stderr,
                     "sizzle: the recording was made with other content (hash %016llx, here %016llx): it would not "
                     "play the same, so it is not replayed\n",
                     static_cast<unsigned long long>(s.mContentHash), static_cast<unsigned long long>(here));
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(app.DataDir(), ec);
    for (const SessionFile& f : s.mFiles) {
        // SafeFileName held at parsing: a plain name, so the file lands in the folder and nowhere else.
        const std::string path = app.DataDir() + "/" + f.mName;
        if (!FileStore::WriteAtomically(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(f.mBytes.data()), f.mBytes.size()), &error)) {
            std::fprintf(stderr, "sizzle: cannot put %s in place: %s\n", path.c_str(), error.c_str());
            return false;
        }
    }
    // Seed, clock and explorer setup must be in place before the scenes are registered, since
    // building them may already draw random numbers or read the time.
    Random::Seed(s.mSeed);
    StartClock(s.mClockStartUs);
    if (s.mExplore) Explorer::Prepare(s.mExploreSeed, s.mExploreOnline);
    // In a window, real input would mix with the tape's and change the outcome.
    if (!app.Headless()) InputTape::SetLiveShut(true);
    gPlayer = std::move(player);
    app.AddDriver(gPlayer.get());
    return true;
}

// The folder is copied onto the tape before the game runs, so it holds the state the session
// starts from. gRecorder is set and the driver added only when that worked.
bool PrepareRecorder(App& app, uint32_t seed, const std::string& path) {
    auto rec = std::make_unique<SessionRecorder>();
    rec->mSession.mSeed = seed;
    rec->mSession.mContentHash = SessionTape::ContentHash(app.ContentDir());
    std::string error;
    if (!SessionTape::SnapshotFolder(AppInfo::DataPath(), rec->mSession.mFiles, error)) {
        std::fprintf(stderr, "sizzle: cannot record: %s\n", error.c_str());
        return false;
    }
    rec->mPath = path;
    rec->Start();
    gRecorder = std::move(rec);
    app.AddDriver(gRecorder.get());
    return true;
}

// The value itself is of no interest: initialising it runs the registrations before main does its
// work.
const bool kRegistered = [] {
    App::AddOptions([](CommandLine& cl) {
        cl.AddOption("record", "FILE", "write the session (seed, content hash, every input and clock move by frame) to FILE when the game closes");
        cl.AddOption("replay", "FILE", "play a recorded session again, frame for frame (needs an empty --data-dir)");
        cl.AddOption("explore", "STEPS", "a random player takes STEPS steps and checks the game after each; a violation exits 1 and writes a replay file");
        cl.AddFlag("online", "with --explore: the service layer runs online against scripted ads and social network");
    });
    App::AddPreparer([](App& app) {
        const CommandLine& cl = app.Options();
        // Comes first, so a mix such as --replay with --explore gets the replay's own refusal.
        if (cl.Has("replay")) return PrepareReplay(app);
        if (cl.Has("online") && !cl.Has("explore")) return Refuse("--online sets how the explorer runs: give it with --explore");
        if ((cl.Has("record") || cl.Has("explore")) && (cl.Has("autoplay") || cl.Has("page") || cl.Has("showcase")))
            return Refuse("--record and --explore go with the game itself, not with --autoplay, --page or --showcase");
        long long seedValue = 0;
        uint32_t seed;
        if (cl.GetInt("seed", seedValue)) {
            seed = uint32_t(seedValue);  // App checked the range
        } else {
            // The seed is picked here rather than inside Random because the tape and the
            // explorer's file name need its value. The cast keeps the low 32 bits.
            seed = uint32_t(MicrosNow() ^ (MicrosNow() >> 32));
            Random::Seed(seed);
        }
        // Without --explore: no --record means an ordinary run with no driver added; otherwise
        // success depends on the recorder.
        if (!cl.Has("explore")) return !cl.Has("record") || PrepareRecorder(app, seed, cl.Get("record"));

        long long steps = 0;
        if (!cl.GetInt("explore", steps) || steps < 1 || steps > 1'000'000'000LL)
            return Refuse("--explore needs a number of steps from 1");
        std::error_code ec;
        if (std::filesystem::exists(AppInfo::SaveDataPath(), ec)) {
            std::fprintf(stderr, "sizzle: --explore starts from a fresh save; %s already holds one (use --data-dir)\n",
                         AppInfo::DataPath().c_str());
            return false;
        }
        const bool online = cl.Has("online");
        // The same two values go onto the tape below, so PrepareReplay can repeat this call.
        Explorer::Prepare(seed, online);
        // The tape is kept whatever happens; without --record it is written only when a check fails.
        std::string path = cl.Get("record");
        const bool keep = !path.empty();
        if (!keep) {
            char name[64];
            // Seed 7 without --online gives explore-7-offline.session, a relative path in the
            // working directory. The longest such name is 34 characters, so it fits the buffer.
            std::snprintf(name, sizeof name, "explore-%u-%s.session", seed, online ? "online" : "offline");
            path = name;
        }
        // Adds the recorder ahead of the explorer. Drivers run in that order, so mFrame is already
        // up to date when the explorer's AfterFrame makes a mark.
        if (!PrepareRecorder(app, seed, path)) return false;
        gRecorder->mWrite = keep;
        gRecorder->mSession.mExplore = true;
        gRecorder->mSession.mExploreSeed = seed;
        gRecorder->mSession.mExploreOnline = online;
        gExplore = std::make_unique<ExploreDriver>(Explorer::Options{steps, seed, online});
        Explorer& ex = gExplore->mExplorer;
        ex.mMarkStep = [](long long step) { gRecorder->Mark(SessionEntry::Kind::Step, step); };
        ex.mMarkAwait = [] { gRecorder->Mark(SessionEntry::Kind::Await, 0); };
        const auto started = std::chrono::steady_clock::now();
        // Holds `ex` by reference, which works because the explorer lives inside gExplore. On a
        // failure it only switches writing on; the file itself is written by the recorder's
        // LoopEnded after the quit requested here. The 1e-9 floor keeps a run of no measurable
        // length from dividing by zero.
        ex.mFinish = [started, seed, online, &ex](int code, const std::string& why) {
            const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::printf("explore: seed %u, %s, %lld steps in %.1f s, %.0f steps/s, %d quit requests\n", seed,
                        online ? "online" : "offline", ex.StepsDone(), secs, double(ex.StepsDone()) / std::max(secs, 1e-9),
                        Explorer::QuitRequests());
            for (const std::string& line : ex.Coverage()) std::printf("explore: %s\n", line.c_str());
            if (code != 0) {
                std::printf("explore: violation at step %lld: %s\n", ex.StepsDone(), why.c_str());
                gRecorder->mWrite = true;
                std::printf("explore: the steps that led to it are in %s (sizzle --replay FILE --data-dir EMPTY)\n",
                            gRecorder->mPath.c_str());
            }
            std::fflush(stdout);
            if (App* a = App::Current()) a->RequestQuit(code);
        };
        app.AddDriver(gExplore.get());
        return true;
    });
    return true;
}();

}  // namespace
