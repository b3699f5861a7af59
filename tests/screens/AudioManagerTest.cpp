#include <cmath>

#include "ScreensFixture.h"
#include "game/presentation/AudioManager.h"

namespace {

// A voice that plays for a fixed second of real time after its delay and logs starts.
struct FakeVoice : AudioVoice {
    std::string mClip;
    float mVolume = 0, mPitch = 0;
    bool mLoop = false, mPlaying = false;
    int mStarts = 0;
    void Play(const std::string& clip, float volume, float pitch, bool loop, float) override {
        mClip = clip, mVolume = volume, mPitch = pitch, mLoop = loop, mPlaying = true;
        ++mStarts;
    }
    void Stop() override { mPlaying = false; }
    void SetVolume(float v) override { mVolume = v; }
    bool IsPlaying() const override { return mPlaying; }
    const std::string& Clip() const override { return mClip; }
    float Volume() const override { return mVolume; }
    float Pitch() const override { return mPitch; }
    bool Loop() const override { return mLoop; }
};

class AudioTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        AudioManager::sSavedSoundVolume = [this] { return mSound; };
        AudioManager::sSavedMusicVolume = [this] { return mMusic; };
        mAudio = SceneObject::Create("Audio")->AddComponent<AudioManager>(
            4, 2, [] { return std::make_unique<FakeVoice>(); });
    }
    void TearDown() override {
        AudioManager::sSavedSoundVolume = nullptr;
        AudioManager::sSavedMusicVolume = nullptr;
        ScreensTest::TearDown();
    }
    FakeVoice& Sfx(size_t i) { return static_cast<FakeVoice&>(*mAudio->mComponentsSoundSfx[i]); }
    FakeVoice& Music(size_t i) { return static_cast<FakeVoice&>(*mAudio->mComponentsSoundMusic[i]); }
    int PlayingSfx() {
        int n = 0;
        for (size_t i = 0; i < mAudio->mComponentsSoundSfx.size(); ++i) n += Sfx(i).mPlaying;
        return n;
    }
    float mSound = 1, mMusic = 1;
    AudioManager* mAudio = nullptr;
};

}  // namespace

TEST_F(AudioTest, CollectPitchRisesByStepsCapsAndResetsAfterAPause) {
    const float expected[] = {0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f};
    for (float want : expected) {
        for (size_t i = 0; i < 4; ++i) Sfx(i).mPlaying = false;  // keep players free
        mAudio->FPlayAudioSfx("coin", false, 0, true);
        EXPECT_NEAR(Sfx(0).mPitch, want, 1e-4f);
        Run(0.2f);
    }
    Run(0.4f);  // 0.6 s after the last one
    Sfx(0).mPlaying = false;
    mAudio->FPlayAudioSfx("coin", false, 0, true);
    EXPECT_NEAR(Sfx(0).mPitch, 0.75f, 1e-4f);
    // Other sounds keep pitch 1.
    mAudio->FPlayAudioSfx("click");
    EXPECT_FLOAT_EQ(Sfx(1).mPitch, 1.0f);
}

TEST_F(AudioTest, FirstCollectionAtTimeZeroStartsTheRun) {
    mAudio->FPlayAudioSfx("coin", false, 0, true);  // game time 0
    Run(0.1f);
    mAudio->FPlayAudioSfx("coin", false, 0, true);
    EXPECT_NEAR(Sfx(1).mPitch, 0.79f, 1e-4f);
}

TEST_F(AudioTest, RepeatedEffectRestartsButCollectionSoundsOverlap) {
    mAudio->FPlayAudioSfx(mAudio->mClipButton);
    mAudio->FPlayAudioSfx(mAudio->mClipButton);  // two buttons in one frame
    EXPECT_EQ(PlayingSfx(), 1);
    mAudio->FPlayAudioSfx("coin", false, 0, true);
    mAudio->FPlayAudioSfx("coin", false, 0, true);
    EXPECT_EQ(PlayingSfx(), 3);
}

TEST_F(AudioTest, BusyPoolDropsTheSoundAndMissingClipsPlayNothing) {
    for (const char* c : {"a", "b", "c", "d"}) mAudio->FPlayAudioSfx(c);
    EXPECT_EQ(PlayingSfx(), 4);
    mAudio->FPlayAudioSfx("e");
    for (size_t i = 0; i < 4; ++i) EXPECT_NE(Sfx(i).mClip, "e");
    EXPECT_EQ(PlayingSfx(), 4);
    mAudio->FStopAllSfx();
    mAudio->FPlayAudioSfx("");
    mAudio->FPlayAudioMusic("");
    EXPECT_EQ(PlayingSfx(), 0);
    EXPECT_FALSE(Music(0).mPlaying);
}

TEST_F(AudioTest, SavedVolumesApplyAtStartAndMusicFollowsAdjustments) {
    mSound = 0;
    mMusic = 0;
    mAudio->FPlayAudioSfx("click");
    mAudio->FPlayAudioMusic(mAudio->mClipMenuBG);
    EXPECT_EQ(Sfx(0).mVolume, 0);
    EXPECT_EQ(Music(0).mVolume, 0);
    EXPECT_TRUE(Music(0).mLoop);
    mMusic = 0.6f;
    mAudio->FAdjustVolumeMusic();
    EXPECT_FLOAT_EQ(Music(0).mVolume, 0.6f);
    // Starting the same music again restarts it on one player.
    mAudio->FPlayAudioMusic(mAudio->mClipMenuBG);
    EXPECT_TRUE(Music(0).mPlaying);
    EXPECT_FALSE(Music(1).mPlaying);
    mAudio->FSetAllSfxVolume(0.25f);
    EXPECT_FLOAT_EQ(Sfx(0).mVolume, 0.25f);
    mAudio->FStopAudioMusic(mAudio->mClipMenuBG);
    EXPECT_FALSE(Music(0).mPlaying);
}
