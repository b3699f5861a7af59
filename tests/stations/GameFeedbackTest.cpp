// The game's own station feedback: station sounds reach the audio manager by role, and the vibration
// follows the player's setting.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "game/data/Modules.h"
#include "game/level/stations/GameStationFeedback.h"
#include "game/presentation/AudioManager.h"

namespace {
// A voice without sound: it stores what it was last told and gives it back through the getters, so
// the test can see which clip the manager chose and with which pitch and loop.
class FakeVoice : public AudioVoice {
public:
    // Nothing but Stop ends a clip here, so even a sound that is not looped still counts as
    // playing when the test looks for it.
    void Play(const std::string& clip, float volume, float pitch, bool loop, float) override {
        mClip = clip;
        mVolume = volume;
        mPitch = pitch;
        mLoop = loop;
        mPlaying = true;
    }
    void Stop() override { mPlaying = false; }
    void SetVolume(float volume) override { mVolume = volume; }
    bool IsPlaying() const override { return mPlaying; }
    const std::string& Clip() const override { return mClip; }
    float Volume() const override { return mVolume; }
    float Pitch() const override { return mPitch; }
    bool Loop() const override { return mLoop; }

    std::string mClip;
    float mVolume = 0, mPitch = 0;
    bool mLoop = false, mPlaying = false;
};
}  // namespace

TEST(GameStationFeedbackTest, SoundsGoToTheAudioManagerByRoleAndVibrationFollowsTheSetting) {
    Engine::Reset();
    Modules::ResetState();
    // Fixed full volumes, so the test does not hang on whatever sound settings are saved.
    AudioManager::sSavedSoundVolume = [] { return 1.0f; };
    AudioManager::sSavedMusicVolume = [] { return 1.0f; };
    SceneObject* holder = SceneObject::Create("Audio");
    auto* audio = holder->AddComponent<AudioManager>(4, 1, [] { return std::make_unique<FakeVoice>(); });
    audio->mClipDustbin = "Bin";
    audio->mClipReward = {"Coin", "Like", "Dish"};

    GameStationFeedback feedback;
    // Finds the voice that is playing the clip, or null. The test asserts that it is there before
    // reading its loop or pitch.
    auto playing = [&](const std::string& clip) -> const AudioVoice* {
        for (auto& v : audio->mComponentsSoundSfx)
            if (v->IsPlaying() && v->Clip() == clip) return v.get();
        return nullptr;
    };
    feedback.PlayClip("Sizzle", true);
    ASSERT_NE(playing("Sizzle"), nullptr);
    EXPECT_TRUE(playing("Sizzle")->Loop());
    feedback.StopClip("Sizzle");
    EXPECT_EQ(playing("Sizzle"), nullptr);
    feedback.PlayShared(StationSound::Dustbin);
    EXPECT_NE(playing("Bin"), nullptr);
    // The variant picks the entry of mClipReward: Likes gives "Like", while 7 lies beyond the
    // three clips set above.
    feedback.PlayShared(StationSound::Reward, ToInt(TargetType::Likes));
    ASSERT_NE(playing("Like"), nullptr);
    EXPECT_FLOAT_EQ(playing("Like")->Pitch(), AudioManager::minPitchCoin) << "collect sounds use the coin pitch";
    feedback.PlayShared(StationSound::Reward, 7);  // no such kind: nothing, no crash

    int buzzes = 0;
    // The hook stands in for the device's buzz and counts the calls that get past the setting:
    // none while it is off, one when it is on.
    GameStationFeedback::sMediumImpact = [&] { ++buzzes; };
    Modules::Save().mVibrationStatus = false;
    feedback.VibrateMedium();
    Modules::Save().mVibrationStatus = true;
    feedback.VibrateMedium();
    EXPECT_EQ(buzzes, 1);

    // These hooks are static and outlive the test, and this one holds a reference to the local
    // buzzes, so it must be cleared before the function returns.
    GameStationFeedback::sMediumImpact = nullptr;
    AudioManager::sSavedSoundVolume = nullptr;
    AudioManager::sSavedMusicVolume = nullptr;
    Engine::Reset();
    Modules::ResetState();
}
