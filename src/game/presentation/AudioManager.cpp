/*
 * Plays clips through two pools of voices, one for effects and one for music, whose sizes are set
 * in the constructor. A normal play call stops the voices already holding that clip, takes the
 * first idle voice and gives it the volume setting read at that moment; when none is idle, nothing
 * starts. Collection sounds skip the stop and share a pitch that climbs from one to the next.
 * Volume changes reach sounding voices only through the volume setters. The frame update drives
 * both pools, which delayed clips need in order to start.
 */
#include "game/presentation/AudioManager.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/presentation/RestaurantMusic.h"

AudioManager::AudioManager(int sfxPlayers, int musicPlayers, AudioVoice::Factory factory) {
    // Must come before the loops: calling an empty std::function throws.
    if (!factory) factory = [] { return AudioVoice::CreateDeviceVoice(); };
    for (int i = 0; i < sfxPlayers; ++i) mComponentsSoundSfx.push_back(factory());
    for (int i = 0; i < musicPlayers; ++i) mComponentsSoundMusic.push_back(factory());
    // Roles are filled here rather than on creation in the scene, so they can be read as soon as
    // the object exists.
    AssignClipRoles();
}

void AudioManager::OnCreate() {
    Singleton<AudioManager>::OnCreate();
    // An object already destroyed after the base call must not be carried over to the next scene.
    if (IsDestroyed()) return;
    SceneManager::DontDestroyOnLoad(Object());
}

void AudioManager::OnFrame(float) {
    for (auto& v : mComponentsSoundSfx) v->Update();
    for (auto& v : mComponentsSoundMusic) v->Update();
}

void AudioManager::AssignClipRoles() {
    // Every role has a clip of its own: a sound played again stops each player still playing the same
    // clip, so two roles sharing one would cut each other off (a button press silencing a dish tap).
    mClipGamePlayBG.assign(kRestaurantMusic.begin(), kRestaurantMusic.end());
    mClipMenuBG = kMenuMusic;
    mClipMaleHappy = {"voice_male_happy_1", "voice_male_happy_2"};
    mClipMaleUnHappy = {"voice_male_unhappy_1", "voice_male_unhappy_2"};
    mClipFemaleHappy = {"voice_female_happy_1", "voice_female_happy_2"};
    mClipFemaleUnHappy = {"voice_female_unhappy_1", "voice_female_unhappy_2"};
    // Callers index this list with the TargetType value, so its order must follow that enum.
    mClipReward = {"reward_coin", "reward_like", "reward_dish"};  // by TargetType
    mClipButton = "ui_button";
    mClipIntro = "tutorial_intro";
    mClipLevelComplete = "level_complete";
    mClipLevelFail = "level_fail";
    mClipNewOrder = "order_new";
    mClipOrderCompleted = "order_completed";
    mClipDustbin = "dish_dustbin";
    mClipPenalty = "level_penalty";
    mClipDishClick = "dish_click";
    mClipDishReady = "dish_ready";
    mClipSqueeze = "dish_squeeze";
    mClipChestBox = "map_chest";
    mClipDailyBonus = "daily_bonus";
    mClipDailyTaskActivate = "daily_task_activate";
    mClipDailyTaskSwitch = "daily_task_switch";
    mClipUpgrade = "upgrade";
    mClipUpgradeMax = "upgrade_max";
    mClipTargetPage = "ui_target_page";
    mClipWelcomePopup = "ui_welcome";
    mClipPowerUpActive = "power_up_active";
    mClipPowerUpBigMagicPudding = "power_up_pudding";
    mClipPowerUpCupCake = "power_up_cupcake";
}

// Built by hand from copies of the current names: a role added to the class appears here only once
// it is listed too. Single roles come first, then the lists.
std::vector<AudioManager::Role> AudioManager::Roles() const {
    std::vector<Role> r = {
        {"mClipMenuBG", mClipMenuBG},
        {"mClipButton", mClipButton},
        {"mClipIntro", mClipIntro},
        {"mClipLevelComplete", mClipLevelComplete},
        {"mClipLevelFail", mClipLevelFail},
        {"mClipNewOrder", mClipNewOrder},
        {"mClipOrderCompleted", mClipOrderCompleted},
        {"mClipDustbin", mClipDustbin},
        {"mClipPenalty", mClipPenalty},
        {"mClipDishClick", mClipDishClick},
        {"mClipDishReady", mClipDishReady},
        {"mClipSqueeze", mClipSqueeze},
        {"mClipChestBox", mClipChestBox},
        {"mClipDailyBonus", mClipDailyBonus},
        {"mClipDailyTaskActivate", mClipDailyTaskActivate},
        {"mClipDailyTaskSwitch", mClipDailyTaskSwitch},
        {"mClipUpgrade", mClipUpgrade},
        {"mClipUpgradeMax", mClipUpgradeMax},
        {"mClipTargetPage", mClipTargetPage},
        {"mClipWelcomePopup", mClipWelcomePopup},
        {"mClipPowerUpActive", mClipPowerUpActive},
        {"mClipPowerUpBigMagicPudding", mClipPowerUpBigMagicPudding},
        {"mClipPowerUpCupCake", mClipPowerUpCupCake},
    };
    auto list = [&r](const char* name, const std::vector<std::string>& clips) {
        for (size_t i = 0; i < clips.size(); ++i) r.push_back({std::string(name) + "[" + std::to_string(i) + "]", clips[i]});
    };
    list("mClipGamePlayBG", mClipGamePlayBG);
    list("mClipMaleHappy", mClipMaleHappy);
    list("mClipMaleUnHappy", mClipMaleUnHappy);
    list("mClipFemaleHappy", mClipFemaleHappy);
    list("mClipFemaleUnHappy", mClipFemaleUnHappy);
    list("mClipReward", mClipReward);
    return r;
}

float AudioManager::SoundVolume() const { return FSoundVolumeSetting(); }
// Static, so the setting can be read without a manager. An installed hook wins over the save
// record.
float AudioManager::FSoundVolumeSetting() {
    return sSavedSoundVolume ? sSavedSoundVolume() : Modules::Save().mVolumeSound;
}
float AudioManager::MusicVolume() const {
    return sSavedMusicVolume ? sSavedMusicVolume() : Modules::Save().mVolumeMusic;
}

// The pool keeps ownership of the returned voice. One still waiting out its delay is not free.
AudioVoice* AudioManager::FirstFree(std::vector<std::unique_ptr<AudioVoice>>& pool) {
    for (auto& v : pool)
        if (!v->IsPlaying()) return v.get();
    return nullptr;
}

void AudioManager::FPlayAudioSfx(const std::string& audioClip, bool loop, float delay, bool typeCoins) {
    if (typeCoins) {
        // Quick collections step the pitch 0.75, 0.79, 0.83, 0.87, 0.91, 0.95 and then hold at
        // 0.95. The gap is measured from the previous collection, and one of exactly 0.5 s starts
        // again at 0.75.
        float t = Time::GameTime();
        // Tracked with its own flag: a first collection at game time 0 must still start the run.
        if (!mHasCollected) pitchCoin = minPitchCoin;
        else if (t - oldTime < kCollectWindow) pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
        else pitchCoin = minPitchCoin;
        // Recorded before a voice is sought, so a collection dropped for lack of one still
        // advances the run.
        oldTime = t;
        mHasCollected = true;
    } else {
        // Stopping first also frees that voice for the search below, so a repeat can restart even
        // when the pool was full.
        FStopAudioSfx(audioClip);
        if (audioClip.empty()) return;
    }
    if (audioClip.empty()) return;
    AudioVoice* v = FirstFree(mComponentsSoundSfx);
    if (!v) return;  // every player busy: the sound is dropped
    v->Play(audioClip, SoundVolume(), typeCoins ? pitchCoin : 1.f, loop, delay);
}

// Only the same clip is stopped. A different track plays alongside, and with the default two
// voices a third is dropped, so callers changing tracks stop the old one first.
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

// Call after the music setting changes; tracks already playing keep their old volume until then.
void AudioManager::FAdjustVolumeMusic() { FSetAllMusicVolume(MusicVolume()); }

// Idle voices are skipped because the next play hands them the saved setting, not this value.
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
    // Relies on the upper bound being exclusive: two clips must give index 0 or 1.
    FPlayAudioSfx(clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
}

void AudioManager::FPlayMaleSfx(bool happy) { PlayRandom(happy ? mClipMaleHappy : mClipMaleUnHappy); }
void AudioManager::FPlayFemaleSfx(bool happy) { PlayRandom(happy ? mClipFemaleHappy : mClipFemaleUnHappy); }

void AudioManager::PlayButtonClick() { PlaySfx(&AudioManager::mClipButton); }

// Taking a member pointer lets callers name a role without holding a manager; it is read only
// after the null check.
void AudioManager::PlaySfx(std::string AudioManager::* role) {
    if (auto* a = Instance()) a->FPlayAudioSfx(a->*role);
}
