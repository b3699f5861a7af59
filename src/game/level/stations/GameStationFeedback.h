// The feedback the stations use in the game unless something else is installed: sounds through the
// audio manager (silent while there is none, as in a bare test scene) and the medium impact through a
// haptics hook that the platform sets where the device can vibrate. The player's vibration setting is
// honoured here, so no station has to know about it.
#pragma once

#include <functional>

#include "game/level/stations/StationFeedback.h"

class GameStationFeedback : public StationFeedback {
public:
    void PlayClip(const std::string& clip, bool loop) override;
    void StopClip(const std::string& clip) override;
    void PlayShared(StationSound sound, int variant = 0) override;
    void VibrateMedium() override;

    // The device's medium impact; empty on desktop.
    static inline std::function<void()> sMediumImpact;
};
