#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

/// One sound, loaded from a WAV file. Its length is known even without a sound device, so silent
/// players still finish on time. Other pitches are resampled from the original once and kept.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// Null when the file is missing or not a WAV file we can read.
    static std::unique_ptr<AudioClip> Load(const std::string& path, const std::string& name);

    const std::string& Name() const { return mName; }
    /// Seconds at pitch 1.
    float Length() const { return mLength; }
    /// The mixer chunk at `pitch` (0.25..4), or null without a sound device.
    Mix_Chunk* Chunk(float pitch = 1.f);

private:
    AudioClip() = default;
    std::string mName;
    std::string mPath;
    float mLength = 0;
    Mix_Chunk* mBase = nullptr;
    bool mTriedBase = false;
    std::map<int, Mix_Chunk*> mPitched;  // keyed by pitch x 100
};

/// The game's clips by name ("ui_button", "music_bbq"), loaded from the sounds folder on first use.
class AudioLibrary {
public:
    static void SetDirectory(const std::string& dir);
    static const std::string& Directory();
    /// Null for a clip that does not exist: the caller plays nothing.
    static AudioClip* Get(const std::string& name);
    static void Clear();
};
