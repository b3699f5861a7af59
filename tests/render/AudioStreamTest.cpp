// Sound made while it plays: the queue between a decoder and the sound device, and the device playing it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioStream.h"

namespace {

std::vector<int16_t> Ramp(size_t frames, int channels, int16_t from) {
    std::vector<int16_t> v(frames * size_t(channels));
    std::iota(v.begin(), v.end(), from);
    return v;
}

TEST(AudioStreamTest, KeepsOrderAcrossTheWrapDropsWhatDoesNotFitAndPlaysSilenceWhenShort) {
    AudioStream s(100, 2, 0.1);  // room for 10 frames
    const auto first = Ramp(7, 2, 1);
    EXPECT_EQ(s.Push(first.data(), 7), 7u);
    std::vector<int16_t> out(10 * 2, -1);
    EXPECT_EQ(s.Pull(out.data(), 5), 5u);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 10), Ramp(5, 2, 1));
    // 2 frames left, 8 of room: 9 pushed keeps 8, running over the end of the ring.
    const auto second = Ramp(9, 2, 100);
    EXPECT_EQ(s.Push(second.data(), 9), 8u);
    EXPECT_EQ(s.QueuedFrames(), 10u);
    EXPECT_EQ(s.PushedFrames(), 16u);
    std::fill(out.begin(), out.end(), -1);
    EXPECT_EQ(s.Pull(out.data(), 10), 10u);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 4), std::vector<int16_t>({11, 12, 13, 14}));
    EXPECT_EQ(std::vector<int16_t>(out.begin() + 4, out.end()), Ramp(8, 2, 100));
    // Empty: a pull is silence, not stale samples.
    std::fill(out.begin(), out.end(), -1);
    EXPECT_EQ(s.Pull(out.data(), 10), 0u);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t v) { return v == 0; }));
    EXPECT_EQ(s.Push(nullptr, 3), 0u);
}

// The real mixer on SDL's dummy driver (it plays into nothing, at real speed): what comes out of the
// mix follows the stream, the volume and Stop.
class AudioStreamDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!AudioDevice::Open(false)) GTEST_SKIP() << "no mixer: " << AudioDevice::Error();
        Mix_SetPostMix(
            [](void* self, Uint8* stream, int bytes) {
                auto* t = static_cast<AudioStreamDeviceTest*>(self);
                const auto* s = reinterpret_cast<const int16_t*>(stream);
                int peak = 0;
                for (int i = 0; i < bytes / 2; ++i) peak = std::max(peak, std::abs(int(s[i])));
                t->mPeak.store(std::max(t->mPeak.load(), peak));
                t->mMixes.fetch_add(1);
            },
            this);
    }
    void TearDown() override {
        Mix_SetPostMix(nullptr, nullptr);
        AudioDevice::Close();
    }
    // The loudest sample of the mixes made over the next ~0.3 s.
    int Listen(const std::shared_ptr<AudioStream>& feed) {
        mPeak = 0;
        const int start = mMixes.load();
        for (int i = 0; i < 300 && mMixes.load() < start + 4; ++i) {
            const auto tone = std::vector<int16_t>(size_t(2048 * feed->Channels()), 8000);
            if (feed->QueuedFrames() < 4096) feed->Push(tone.data(), 2048);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return mPeak.load();
    }
    std::atomic<int> mPeak{0};
    std::atomic<int> mMixes{0};
};

TEST_F(AudioStreamDeviceTest, TheStreamIsHeardAtItsVolumeAndReleasedWhenStopped) {
    auto feed = std::make_shared<AudioStream>(AudioDevice::SampleRate(), AudioDevice::Channels());
    EXPECT_EQ(AudioDevice::PlayStream(std::make_shared<AudioStream>(AudioDevice::SampleRate() / 2, AudioDevice::Channels()), 1), 0u)
        << "a stream in another shape is refused";
    const uint64_t h = AudioDevice::PlayStream(feed, 1.0f);
    ASSERT_NE(h, 0u);
    EXPECT_TRUE(AudioDevice::IsPlaying(h));
    EXPECT_GT(Listen(feed), 6000);
    AudioDevice::SetVolume(h, 0.0f);
    EXPECT_EQ(AudioDevice::Volume(h), 0.0f);
    Listen(feed);  // a mix already under way may still carry the old volume
    EXPECT_EQ(Listen(feed), 0) << "volume 0 is silence";
    AudioDevice::Stop(h);
    EXPECT_FALSE(AudioDevice::IsPlaying(h));
    EXPECT_EQ(feed.use_count(), 1) << "the device let go of the stream";
}

}  // namespace
