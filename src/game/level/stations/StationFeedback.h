// Sounds and vibration asked for by the kitchen stations and the pay flights.
//
// The stations decide *when* something sounds or buzzes; the implementation decides *how*. By default
// GameStationFeedback routes to the audio manager and the haptics hook; tests install a recorder.
//
//   StationFeedback::Current().PlayClip(mClipCooking, true);
//   StationFeedback::Current().PlayShared(StationSound::Dustbin);
//   StationFeedback::Current().VibrateMedium();
#pragma once

#include <string>

// The clips every station shares (the audio manager holds them by role).
enum class StationSound {
    DishClick,  // a station, cooker or plate was tapped
    DishReady,  // an item finished preparing or cooking
    Dustbin,    // food landed in the dustbin
    Squeeze,    // a squeeze bottle added its sauce
    Reward,     // a pay icon reached its HUD counter; variant = the TargetType, rising coin pitch
};

class StationFeedback {
public:
    virtual ~StationFeedback() = default;

    // A station's own authored clip (a pan's sizzle, a machine's hum), by clip name. An empty name is a
    // station authored without that sound and plays nothing.
    virtual void PlayClip(const std::string& clip, bool loop) {}
    virtual void StopClip(const std::string& clip) {}
    virtual void PlayShared(StationSound sound, int variant = 0) {}
    // A medium impact. The implementation honours the player's vibration setting.
    virtual void VibrateMedium() {}

    static StationFeedback& Current();
    // Not owned; null restores the game's default (GameStationFeedback).
    static void Install(StationFeedback* feedback);
};
