// STAND-IN for the level map. Until the menu scene exists, "GameMenu" is this small scene: a card
// naming the newest playable level with a Play button that opens it through the loading page, so
// the result pages' Next, Retry and Home already lead somewhere. Replace it with the real menu scene.
#pragma once

// Registers "GameMenu" as the stand-in. Does nothing if a "GameMenu" scene is already registered.
void RegisterStandInMenu();

// The level the stand-in opens: the first level whose three sub-levels are not all complete.
int StandInFrontierLevel();
