#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;
class AudioStream;

/// The sound output. Without a device (a headless run, a machine with no sound card, or a failed open)
/// every call is a harmless no-op and the players keep their timing by the clock instead, so the game
/// behaves the same with and without sound.
class AudioDevice {
public:
    /// Opens the mixer unless `headless`. Returns whether sound is audible.
    static bool Open(bool headless);
    static void Close();
    static bool Available();
    static const std::string& Error();

    /// Starts a chunk on a free channel; returns a handle (0 = not playing).
    static uint64_t Play(Mix_Chunk* chunk, float volume, bool loop);
    /// Plays sound as `stream` delivers it (in the device's rate and channels) until stopped; the
    /// device holds the stream only while it plays. Same handles as Play (volume, Stop, IsPlaying).
    static uint64_t PlayStream(std::shared_ptr<AudioStream> stream, float volume);
    /// The volume a playing sound was given (0 when not playing).
    static float Volume(uint64_t handle);
    static void Stop(uint64_t handle);
    static void SetVolume(uint64_t handle, float volume);
    /// False once the sound ended, was stopped, or its channel went to another sound.
    static bool IsPlaying(uint64_t handle);

    /// The format chunks are converted to (for pitch variants).
    static int SampleRate();
    static int Channels();
};
