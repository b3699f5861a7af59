// One player of a sound pool: one clip at a time, with volume, pitch, loop and a start delay.
// The default voice plays through the engine's audio device and keeps time by the real clock, so a
// headless run (no device) still reports a clip as playing for as long as it would sound.
#pragma once

#include <functional>
#include <memory>
#include <string>

class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    // Starts clip after delay seconds of real time.
    virtual void Play(const std::string& clip, float volume, float pitch, bool loop, float delay) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    // Waiting for its delay counts as playing: the player is taken.
    virtual bool IsPlaying() const = 0;
    virtual const std::string& Clip() const = 0;
    virtual float Volume() const = 0;
    virtual float Pitch() const = 0;
    virtual bool Loop() const = 0;
    // Called every frame by the manager (starts delayed clips).
    virtual void Update() {}

    using Factory = std::function<std::unique_ptr<AudioVoice>()>;
    // A voice on the engine's audio device.
    static std::unique_ptr<AudioVoice> CreateDeviceVoice();
};
