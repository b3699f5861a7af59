/*
 * Keeps interleaved samples in a fixed ring, where mHead marks the oldest sample and mCount how
 * many are queued. Push copies in behind them and Pull copies out from mHead, both under mMutex,
 * so two threads can share one stream. Lengths are cut to whole frames, which keeps the channels
 * aligned.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <cstring>

AudioStream::AudioStream(int rate, int channels, double capacitySeconds)
    : mRate(std::max(rate, 1)), mChannels(std::clamp(channels, 1, 8)) {
    const double frames = std::clamp(capacitySeconds, 0.05, 10.0) * mRate;
    mRing.resize(static_cast<size_t>(frames) * size_t(mChannels));
}

size_t AudioStream::Push(const int16_t* samples, size_t frames) {
    if (!samples) return 0;
    std::lock_guard lock(mMutex);
    // Counted before the cut to the free room, so dropped frames are included.
    mPushed += frames;
    const size_t room = (mRing.size() - mCount) / size_t(mChannels);
    const size_t kept = std::min(frames, room);
    size_t tail = (mHead + mCount) % mRing.size();
    for (size_t left = kept * size_t(mChannels), from = 0; left > 0;) {
        // A copy stops at the ring's end and resumes at 0: with 8 slots and tail 6, four samples
        // go in as two runs of 2.
        const size_t run = std::min(left, mRing.size() - tail);
        std::memcpy(&mRing[tail], samples + from, run * sizeof(int16_t));
        from += run;
        left -= run;
        tail = (tail + run) % mRing.size();
    }
    mCount += kept * size_t(mChannels);
    return kept;
}

size_t AudioStream::Pull(int16_t* out, size_t frames) {
    if (!out) return 0;
    std::lock_guard lock(mMutex);
    const size_t real = std::min(frames, mCount / size_t(mChannels));
    for (size_t left = real * size_t(mChannels), to = 0; left > 0;) {
        const size_t run = std::min(left, mRing.size() - mHead);
        std::memcpy(out + to, &mRing[mHead], run * sizeof(int16_t));
        to += run;
        left -= run;
        mHead = (mHead + run) % mRing.size();
    }
    mCount -= real * size_t(mChannels);
    std::fill(out + real * size_t(mChannels), out + frames * size_t(mChannels), int16_t(0));
    return real;
}

size_t AudioStream::QueuedFrames() const {
    std::lock_guard lock(mMutex);
    return mCount / size_t(mChannels);
}

uint64_t AudioStream::PushedFrames() const {
    std::lock_guard lock(mMutex);
    return mPushed;
}

void AudioStream::Clear() {
    std::lock_guard lock(mMutex);
    // mPushed keeps its total.
    mHead = mCount = 0;
}
