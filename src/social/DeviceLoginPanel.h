// What the player sees while a social login waits for them: the address to open on a phone or
// computer, the short code to type there, and a way to give up. It lies over every page and survives
// scene loads while shown.
#pragma once

#include "platform/social/SocialNetwork.h"

namespace DeviceLoginPanel {
// Shows the code (null hides the panel). Fits FacebookHandler_Torvane::sDeviceCodeView.
void View(const DeviceLoginCode* code);
bool IsShown();
}
