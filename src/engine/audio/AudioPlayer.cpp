/*
 * Runs one sound through the phases Idle, Delayed and Playing, driven by OnFrame on unscaled time,
 * so a frozen game clock does not hold it up. Begin asks the device for a handle; when it gets 0,
 * elapsed time decides when the sound ends.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

void AudioPlayer::Play() { PlayDelayed(mDelay); }

void AudioPlayer::PlayDelayed(float delay) {
    Stop();
    if (!mClip) return;
    mDelay = std::max(0.f, delay);
    mWait = mDelay;
    mElapsed = 0;
    mPhase = Phase::Delayed;
    if (mWait <= 0) Begin();
}

void AudioPlayer::Begin() {
    mPhase = Phase::Playing;
    mElapsed = 0;
    mHandle = AudioDevice::Play(mClip ? mClip->Chunk(mPitch) : nullptr, StartVolume(), mLoop);
}

void AudioPlayer::Stop() {
    AudioDevice::Stop(mHandle);
    mHandle = 0;
    mPhase = Phase::Idle;
    mElapsed = 0;
}

bool AudioPlayer::IsPlaying() const {
    if (mPhase == Phase::Delayed) return true;
    if (mPhase != Phase::Playing || !mClip) return false;
    if (AudioDevice::Available() && mHandle != 0) return AudioDevice::IsPlaying(mHandle);
    if (mLoop) return true;
    // Higher pitch plays faster: a 2 second clip at pitch 2 ends after 1 second.
    const float length = mClip->Length() / std::max(0.25f, mPitch);
    return mElapsed < length;
}

void AudioPlayer::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.f, 1.f);
    AudioDevice::SetVolume(mHandle, mVolume);
}

void AudioPlayer::OnFrame(float) {
    const float dt = Time::UnscaledDeltaTime();
    if (mPhase == Phase::Delayed) {
        mWait -= dt;
        if (mWait <= 0) Begin();
    } else if (mPhase == Phase::Playing) {
        mElapsed += dt;
        if (!IsPlaying()) {
            mPhase = Phase::Idle;
            mHandle = 0;
        }
    }
}

void Music::OnFrame(float dt) {
    AudioPlayer::OnFrame(dt);
    // Set again each frame from the player's own volume: with mFadeIn 2, an Elapsed() of 0.5 gives
    // a quarter of mVolume.
    if (IsPlaying() && mFadeIn > 0) AudioDevice::SetVolume(mHandle, mVolume * std::min(1.f, Elapsed() / mFadeIn));
}
