/*
 * Passes station feedback on to the audio manager and the haptics hook. Each sound call looks up
 * the audio manager afresh and drops the sound when there is none, so stations can call without
 * checking.
 */
#include "game/level/stations/GameStationFeedback.h"

#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"

void GameStationFeedback::PlayClip(const std::string& clip, bool loop) {
    if (clip.empty()) return;
    if (auto* audio = AudioManager::Instance()) audio->FPlayAudioSfx(clip, loop);
}

void GameStationFeedback::StopClip(const std::string& clip) {
    if (clip.empty()) return;
    if (auto* audio = AudioManager::Instance()) audio->FStopAudioSfx(clip);
}

void GameStationFeedback::PlayShared(StationSound sound, int variant) {
    auto* audio = AudioManager::Instance();
    if (!audio) return;
    switch (sound) {
    case StationSound::DishClick: audio->FPlayAudioSfx(audio->mClipDishClick); break;
    case StationSound::DishReady: audio->FPlayAudioSfx(audio->mClipDishReady); break;
    case StationSound::Dustbin: audio->FPlayAudioSfx(audio->mClipDustbin); break;
    case StationSound::Squeeze: audio->FPlayAudioSfx(audio->mClipSqueeze); break;
    case StationSound::Reward:
        // A variant without a clip is silent: with three reward clips, 0 to 2 play while -1 and 3
        // do nothing.
        if (variant >= 0 && static_cast<size_t>(variant) < audio->mClipReward.size())
            audio->FPlayAudioSfx(audio->mClipReward[static_cast<size_t>(variant)], false, 0.0f, true);
        break;
    }
}

void GameStationFeedback::VibrateMedium() {
    if (!sMediumImpact || !Modules::Save().mVibrationStatus) return;
    sMediumImpact();
}
