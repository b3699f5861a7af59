#pragma once
#include <cstdint>
#include <string>
#include "engine/Component.h"

class AudioClip;

/// Plays one clip at a time with its own volume, loop flag, start delay and pitch. Without a sound
/// device it plays silently but keeps time: it reports playing for the clip's length (divided by the
/// pitch), so pools of players behave the same in a headless run as with sound.
class AudioPlayer : public Component {
public:
    AudioClip* mClip = nullptr;
    float mVolume = 1;
    bool mLoop = false;
    float mPitch = 1;
    /// Seconds of real time between Play() and the sound starting (Play(delay) sets it).
    float mDelay = 0;

    /// Starts the clip (after mDelay); restarts it if already playing. A missing clip plays nothing.
    void Play();
    void PlayDelayed(float delay);
    void Stop();
    /// Waiting out its delay or sounding.
    bool IsPlaying() const;
    /// Changes the volume of a sound already playing, too.
    void SetVolume(float volume);
    /// Seconds since the sound started (0 while delayed or stopped).
    float Elapsed() const { return mElapsed; }

    void OnFrame(float dt) override;
    void OnHidden() override { Stop(); }
    void OnDestroy() override { Stop(); }

protected:
    /// The volume a sound starts at (music starts silent and fades in).
    virtual float StartVolume() const { return mVolume; }
    uint64_t mHandle = 0;

private:
    void Begin();
    enum class Phase { Idle, Delayed, Playing } mPhase = Phase::Idle;
    float mWait = 0;
    float mElapsed = 0;
};

/// Background music: a looping player that fades in when it starts.
class Music : public AudioPlayer {
public:
    Music() { mLoop = true; }
    float mFadeIn = 0.6f;
    void OnFrame(float dt) override;

protected:
    float StartVolume() const override { return mFadeIn > 0 ? 0.f : mVolume; }
};
