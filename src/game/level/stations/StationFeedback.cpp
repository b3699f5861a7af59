#include "game/level/stations/StationFeedback.h"

namespace {
StationFeedback gSilent;
StationFeedback* gCurrent = &gSilent;
}  // namespace

StationFeedback& StationFeedback::Current() { return *gCurrent; }

void StationFeedback::Install(StationFeedback* feedback) { gCurrent = feedback ? feedback : &gSilent; }
