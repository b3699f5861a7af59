// The game's one sound component, kept across scene loads. Two fixed pools of players (effects and
// music); clips are named by role. A repeated effect restarts instead of doubling; collection sounds
// (coins, likes, dishes reaching the HUD) overlap and rise in pitch while they follow each other.
//
//   if (auto* a = AudioManager::Instance()) a->FPlayAudioSfx(a->mClipButton);
//   a->FPlayAudioSfx(a->mClipReward[int(TargetType::Coins)], false, 0, true);   // rising pitch
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "game/presentation/AudioVoice.h"

class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr float maxPitchCoin = 0.95f;
    static constexpr float minPitchCoin = 0.75f;
    static constexpr float numChangePith = 0.04f;
    static constexpr float kCollectWindow = 0.5f;

    // Pools of the given sizes; voices come from factory (the audio device when empty).
    explicit AudioManager(int sfxPlayers = 10, int musicPlayers = 2, AudioVoice::Factory factory = {});

    void OnCreate() override;
    void OnFrame(float dt) override;

    void FPlayAudioSfx(const std::string& audioClip, bool loop = false, float delay = 0, bool typeCoins = false);
    void FPlayAudioMusic(const std::string& audioClip, bool loop = true, float delay = 0);
    void FStopAudioSfx(const std::string& audioClip);
    void FStopAudioMusic(const std::string& audioClip);
    void FStopAllSfx();
    void FStopAllMusic();
    void FAdjustVolumeMusic();
    void FSetAllSfxVolume(float volume);
    void FSetAllMusicVolume(float volume);
    void FPlayMaleSfx(bool happy);
    void FPlayFemaleSfx(bool happy);

    // Where the volumes come from; the save record when unset (tests set their own).
    static inline std::function<float()> sSavedSoundVolume;
    static inline std::function<float()> sSavedMusicVolume;

    std::vector<std::unique_ptr<AudioVoice>> mComponentsSoundSfx;
    std::vector<std::unique_ptr<AudioVoice>> mComponentsSoundMusic;

    float pitchCoin = minPitchCoin;
    float oldTime = 0;

    // Clip roles (names of the synthesised clips; an empty name plays nothing).
    std::vector<std::string> mClipGamePlayBG;  // by Restaurant
    std::string mClipMenuBG;
    std::vector<std::string> mClipMaleHappy, mClipMaleUnHappy, mClipFemaleHappy, mClipFemaleUnHappy;
    std::vector<std::string> mClipReward;  // by TargetType
    std::string mClipButton, mClipIntro, mClipLevelComplete, mClipLevelFail, mClipNewOrder,
        mClipOrderCompleted, mClipDustbin, mClipPenalty, mClipDishClick, mClipDishReady, mClipSqueeze, mClipChestBox,
        mClipDailyBonus, mClipDailyTaskActivate, mClipDailyTaskSwitch, mClipUpgrade, mClipUpgradeMax,
        mClipTargetPage, mClipWelcomePopup, mClipPowerUpActive, mClipPowerUpBigMagicPudding,
        mClipPowerUpCupCake;

    // Every clip role with the clip it plays ("mClipReward[1]" for list entries), in a fixed order.
    struct Role {
        std::string mName;
        std::string mClip;
    };
    std::vector<Role> Roles() const;

    // The sound volume setting in force (0 = sound off), for sound the pools do not play.
    static float FSoundVolumeSetting();
    // Plays the click of a handled button press when a manager exists (pages call this).
    static void PlayButtonClick();
    // Plays clip (a role of the live manager) when a manager exists.
    static void PlaySfx(std::string AudioManager::* role);

private:
    void AssignClipRoles();
    float SoundVolume() const;
    float MusicVolume() const;
    AudioVoice* FirstFree(std::vector<std::unique_ptr<AudioVoice>>& pool);
    void PlayRandom(const std::vector<std::string>& clips);

    bool mHasCollected = false;
};
