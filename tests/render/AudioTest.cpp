/*
 * Tests clip loading and player timing with no sound device open. The fixture writes one good and
 * one broken WAV into a folder of its own and points AudioLibrary there. Players then take their
 * clips from the library, and Engine::RunFrames moves their time on at 60 frames a second, so the
 * expected ends can be counted in frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "RenderFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"

namespace {
// A mono 16-bit WAV of `seconds` of silence.
void WriteWav(const std::filesystem::path& p, float seconds) {
    std::ofstream f(p, std::ios::binary);
    // Numbers go out in the host's byte order, and WAV wants little-endian, so this needs a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t rate = 8000, n = uint32_t(seconds * rate);
    // The RIFF size leaves out its own first 8 bytes: for 0.5 s, n is 4000, the data takes 8000
    // bytes and the field says 8036 in a file of 8044.
    f.write("RIFF", 4); u32(36 + n * 2); f.write("WAVE", 4);
    f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    f.write("data", 4); u32(n * 2);
    for (uint32_t i = 0; i < n; ++i) u16(0);
}

class AudioTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // One folder per test process: ctest runs the tests of this file side by side.
        mDir = std::filesystem::temp_directory_path() /
               ("sizzle_audio_test_" + std::to_string(getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mDir);
        WriteWav(mDir / "blip.wav", 0.5f);
        std::ofstream(mDir / "broken.wav") << "not a wav file";
        AudioLibrary::SetDirectory(mDir.string());
        ASSERT_FALSE(AudioDevice::Open(true)) << "headless opens no device";
    }
    void TearDown() override {
        // Players point at clips they got from the library, so the scene's teardown runs before
        // the library is cleared.
        UITest::TearDown();
        AudioLibrary::Clear();
        std::filesystem::remove_all(mDir);
    }
    std::filesystem::path mDir;
};
}  // namespace

TEST_F(AudioTest, ClipsLoadByNameAndBadOnesPlayNothing) {
    AudioClip* blip = AudioLibrary::Get("blip");
    ASSERT_NE(blip, nullptr);
    EXPECT_NEAR(blip->Length(), 0.5f, 1e-3);
    EXPECT_EQ(blip->Chunk(), nullptr) << "no device, no mixer data";
    EXPECT_EQ(AudioLibrary::Get("missing"), nullptr);
    EXPECT_EQ(AudioLibrary::Get("broken"), nullptr);
    // The path leads back to the real blip.wav, so null here means the name was refused, not that
    // the file was absent.
    EXPECT_EQ(AudioLibrary::Get("../" + mDir.filename().string() + "/blip"), nullptr) << "names never leave the sounds folder";
    EXPECT_EQ(AudioLibrary::Get(""), nullptr);
}

TEST_F(AudioTest, SilentPlayersKeepTheClipsTimingDelayPitchAndLoop) {
    SceneObject* o = SceneObject::Create("Sfx");
    auto* p = o->AddComponent<AudioPlayer>();
    p->Play();
    EXPECT_FALSE(p->IsPlaying()) << "no clip: nothing plays";

    p->mClip = AudioLibrary::Get("blip");
    p->Play();
    EXPECT_TRUE(p->IsPlaying());
    Engine::RunFrames(27);  // 0.45 s
    EXPECT_TRUE(p->IsPlaying());
    // 31 frames in all, about 0.517 s.
    Engine::RunFrames(4);
    EXPECT_FALSE(p->IsPlaying()) << "over after the clip's 0.5 s";

    p->mPitch = 2;  // twice as fast: half as long
    p->PlayDelayed(0.25f);
    Engine::RunFrames(12);
    EXPECT_TRUE(p->IsPlaying()) << "waiting out its delay counts as playing";
    EXPECT_FLOAT_EQ(p->Elapsed(), 0.f);
    // The delay takes 15 frames and the clip at double pitch another 15. After 12 + 3 + 15 = 30
    // frames the player is right at its end and still counts as playing; two more frames take it
    // past.
    Engine::RunFrames(3 + 15);
    EXPECT_TRUE(p->IsPlaying());
    Engine::RunFrames(2);
    EXPECT_FALSE(p->IsPlaying());

    p->mPitch = 1;
    p->mLoop = true;
    p->PlayDelayed(0);
    // Two seconds, four times the clip's length, so only looping can keep it playing.
    Engine::RunFrames(120);
    EXPECT_TRUE(p->IsPlaying());
    // Volume is capped at 1.
    p->SetVolume(3.f);
    EXPECT_FLOAT_EQ(p->mVolume, 1.f);
    o->SetActive(false);
    EXPECT_FALSE(p->IsPlaying()) << "a hidden player stops";
    p->Stop();  // harmless twice
}
