/*
 * Keeps one process-wide feedback target, which starts as the game's own implementation and can be
 * swapped through Install.
 */
#include "game/level/stations/StationFeedback.h"

#include "game/level/stations/GameStationFeedback.h"

namespace {
GameStationFeedback gGame;
StationFeedback* gCurrent = &gGame;
}  // namespace

StationFeedback& StationFeedback::Current() { return *gCurrent; }

void StationFeedback::Install(StationFeedback* feedback) { gCurrent = feedback ? feedback : &gGame; }
