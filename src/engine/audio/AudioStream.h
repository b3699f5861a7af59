#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

/// Sound made while it plays (a video's track): one thread appends interleaved 16-bit samples in the
/// output's rate and channel count, the sound device takes them as it plays. Bounded: what does not fit
/// is dropped rather than waited for, so a producer never stalls on a device that is not listening;
/// a device that finds the queue short plays silence.
///
///   auto s = std::make_shared<AudioStream>(AudioDevice::SampleRate(), AudioDevice::Channels());
///   s->Push(samples, frames);                   // decoder thread
///   AudioDevice::PlayStream(s, 0.8f);           // game thread
class AudioStream {
public:
    AudioStream(int rate, int channels, double capacitySeconds = 2.0);
    int Rate() const { return mRate; }
    int Channels() const { return mChannels; }

    /// Appends `frames` frames (frames x channels samples); returns the frames kept.
    size_t Push(const int16_t* samples, size_t frames);
    /// Fills `frames` frames of `out`, silence past what is queued; returns the frames that were sound.
    size_t Pull(int16_t* out, size_t frames);
    size_t QueuedFrames() const;
    /// Frames pushed since made (kept or not).
    uint64_t PushedFrames() const;
    void Clear();

private:
    const int mRate;
    const int mChannels;
    mutable std::mutex mMutex;
    std::vector<int16_t> mRing;
    size_t mHead = 0;  // next sample to play
    size_t mCount = 0; // samples queued
    uint64_t mPushed = 0;
};
