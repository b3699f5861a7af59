// A recorded session: what a run needs to play again frame for frame. The seed of the random source, a
// hash of the content it ran on, the wall-clock time it started at, the files of the data folder as
// they were, and every input with the frame it came before (InputTape), each frame's length where it
// changed, and the frame count at the end.
//
//   sizzle --record run.session                       # play; the file is written when the game closes
//   sizzle --headless --replay run.session --data-dir /tmp/empty   # the same frames, the same save
//
// The file is text, one line an entry:
//
//   sizzle-session 1
//   seed 42
//   content 5c1f0e2a9b7d3e11
//   clock 1798891200000000            # microseconds since the epoch, the fake clock's start
//   explore 7 online                  # only in an explorer's recording: its seed and mode
//   file SaveData.sd <base64>         # a data-folder file as the run found it
//   0 dt 0.0166666675
//   120 down -310 -240                # before frame 121: a press at canvas (-310, -240)
//   122 up -310 -240
//   130 step 1                        # the explorer finished a step here (its checks run again)
//   131 await                         # the explorer waits for some control to answer
//   9000 end
//
// A replay file is outside input: Parse refuses anything malformed or past its limits with a line
// that names the line number, and never trusts a count, a size or a name from the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/InputTape.h"

struct SessionEntry {
    enum class Kind : uint8_t { Input, Dt, Step, Await };
    Kind mKind = Kind::Input;
    int64_t mFrame = 0;  // frames stepped before this entry
    TapeEvent mEvent;    // Input
    float mDt = 0;       // Dt: the length of every frame from here on
    int64_t mStep = 0;   // Step
};

struct SessionFile {
    std::string mName;
    std::string mBytes;
};

struct Session {
    uint32_t mSeed = 0;
    uint64_t mContentHash = 0;
    int64_t mClockStartUs = 0;
    bool mExplore = false;
    uint32_t mExploreSeed = 0;
    bool mExploreOnline = false;
    std::vector<SessionFile> mFiles;
    std::vector<SessionEntry> mEntries;
    int64_t mEndFrame = 0;
};

class SessionTape {
public:
    // Limits of what a replay file may hold.
    static constexpr size_t kMaxFileBytes = 64u << 20;
    static constexpr size_t kMaxLineBytes = 3u << 20;
    static constexpr size_t kMaxDataFiles = 16;
    static constexpr size_t kMaxDataBytes = 2u << 20;  // each data-folder file, decoded
    static constexpr size_t kMaxTextBytes = 256;
    static constexpr size_t kMaxEntries = 30'000'000;
    static constexpr int64_t kMaxFrames = 2'000'000'000;

    static std::string Write(const Session& s);
    // False with `error` ("line 12: ...") on anything it does not accept.
    static bool Parse(const std::string& text, Session& out, std::string& error);
    static bool ReadFile(const std::string& path, Session& out, std::string& error);
    static bool WriteFile(const std::string& path, const Session& s, std::string& error);

    // FNV-1a over every file of the folder, by sorted relative path, name and bytes.
    static uint64_t ContentHash(const std::string& dir);
    // The data folder's regular files at its top level (the save, settings, service flags); false when
    // there are more or larger ones than a session carries.
    static bool SnapshotFolder(const std::string& dir, std::vector<SessionFile>& out, std::string& error);
    // Only a data-folder file name the game itself writes: letters, digits, '.', '_' and '-'.
    static bool SafeFileName(const std::string& name);

    static std::string Base64(const std::string& bytes);
    static bool FromBase64(const std::string& text, std::string& out, size_t maxBytes);

    // Sends one recorded input back the way it came in.
    static void Dispatch(const TapeEvent& e);
};
