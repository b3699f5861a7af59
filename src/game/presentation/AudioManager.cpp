#include "game/presentation/AudioManager.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"

AudioManager::AudioManager(int sfxPlayers, int musicPlayers, AudioVoice::Factory factory) {
    if (!factory) factory = [] { return AudioVoice::CreateDeviceVoice(); };
    for (int i = 0; i < sfxPlayers; ++i) mComponentsSoundSfx.push_back(factory());
    for (int i = 0; i < musicPlayers; ++i) mComponentsSoundMusic.push_back(factory());
    AssignClipRoles();
}

void AudioManager::OnCreate() {
    Singleton<AudioManager>::OnCreate();
    if (IsDestroyed()) return;
    SceneManager::DontDestroyOnLoad(Object());
}

void AudioManager::OnFrame(float) {
    for (auto& v : mComponentsSoundSfx) v->Update();
    for (auto& v : mComponentsSoundMusic) v->Update();
}

void AudioManager::AssignClipRoles() {
    // Roles share the synthesised clips: one music loop for every restaurant, chirps for voices.
    mClipGamePlayBG.assign(6, "music_loop");
    mClipMenuBG = "music_loop";
    mClipMaleHappy = mClipFemaleHappy = {"chirp_happy"};
    mClipMaleUnHappy = mClipFemaleUnHappy = {"chirp_sad"};
    mClipReward = {"coin", "chime", "pop"};
    mClipButton = "click";
    mClipIntro = "chime";
    mClipLevelComplete = "fanfare";
    mClipLevelFail = "chirp_sad";
    mClipNewOrder = "pop";
    mClipOrderCompleted = "chime";
    mClipDustbin = "pop";
    mClipDishClick = "click";
    mClipDishReady = "chime";
    mClipSqueeze = "pop";
    mClipChestBox = "fanfare";
    mClipDailyBonus = "fanfare";
    mClipDailyTaskActivate = "chime";
    mClipDailyTaskSwitch = "click";
    mClipUpgrade = "fanfare";
    mClipUpgradeMax = "chirp_sad";
    mClipTargetPage = "pop";
    mClipWelcomePopup = "fanfare";
    mClipPowerUpActive = "chime";
    mClipPowerUpBigMagicPudding = "fanfare";
    mClipPowerUpCupCake = "chime";
}

float AudioManager::SoundVolume() const {
    return sSavedSoundVolume ? sSavedSoundVolume() : Modules::Save().mVolumeSound;
}
float AudioManager::MusicVolume() const {
    return sSavedMusicVolume ? sSavedMusicVolume() : Modules::Save().mVolumeMusic;
}

AudioVoice* AudioManager::FirstFree(std::vector<std::unique_ptr<AudioVoice>>& pool) {
    for (auto& v : pool)
        if (!v->IsPlaying()) return v.get();
    return nullptr;
}

void AudioManager::FPlayAudioSfx(const std::string& audioClip, bool loop, float delay, bool typeCoins) {
    if (typeCoins) {
        float t = Time::GameTime();
        // Tracked with its own flag: a first collection at game time 0 must still start the run.
        if (!mHasCollected) pitchCoin = minPitchCoin;
        else if (t - oldTime < kCollectWindow) pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
        else pitchCoin = minPitchCoin;
        oldTime = t;
        mHasCollected = true;
    } else {
        FStopAudioSfx(audioClip);
        if (audioClip.empty()) return;
    }
    if (audioClip.empty()) return;
    AudioVoice* v = FirstFree(mComponentsSoundSfx);
    if (!v) return;  // every player busy: the sound is dropped
    v->Play(audioClip, SoundVolume(), typeCoins ? pitchCoin : 1.f, loop, delay);
}

void AudioManager::FPlayAudioMusic(const std::string& audioClip, bool loop, float delay) {
    FStopAudioMusic(audioClip);
    if (audioClip.empty()) return;
    AudioVoice* v = FirstFree(mComponentsSoundMusic);
    if (!v) return;
    v->Play(audioClip, MusicVolume(), 1.f, loop, delay);
}

void AudioManager::FStopAudioSfx(const std::string& audioClip) {
    for (auto& v : mComponentsSoundSfx)
        if (v->IsPlaying() && v->Clip() == audioClip) v->Stop();
}

void AudioManager::FStopAudioMusic(const std::string& audioClip) {
    for (auto& v : mComponentsSoundMusic)
        if (v->IsPlaying() && v->Clip() == audioClip) v->Stop();
}

void AudioManager::FStopAllSfx() {
    for (auto& v : mComponentsSoundSfx)
        if (v->IsPlaying()) v->Stop();
}

void AudioManager::FStopAllMusic() {
    for (auto& v : mComponentsSoundMusic)
        if (v->IsPlaying()) v->Stop();
}

void AudioManager::FAdjustVolumeMusic() { FSetAllMusicVolume(MusicVolume()); }

void AudioManager::FSetAllSfxVolume(float volume) {
    for (auto& v : mComponentsSoundSfx)
        if (v->IsPlaying()) v->SetVolume(volume);
}

void AudioManager::FSetAllMusicVolume(float volume) {
    for (auto& v : mComponentsSoundMusic)
        if (v->IsPlaying()) v->SetVolume(volume);
}

void AudioManager::PlayRandom(const std::vector<std::string>& clips) {
    if (clips.empty()) return;
    FPlayAudioSfx(clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
}

void AudioManager::FPlayMaleSfx(bool happy) { PlayRandom(happy ? mClipMaleHappy : mClipMaleUnHappy); }
void AudioManager::FPlayFemaleSfx(bool happy) { PlayRandom(happy ? mClipFemaleHappy : mClipFemaleUnHappy); }

void AudioManager::PlayButtonClick() { PlaySfx(&AudioManager::mClipButton); }

void AudioManager::PlaySfx(std::string AudioManager::* role) {
    if (auto* a = Instance()) a->FPlayAudioSfx(a->*role);
}
