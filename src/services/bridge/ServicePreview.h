// Shows one of the service layer's pages a moment after start-up, for looking at them headless:
//   sizzle --headless --service-preview rewarded --at 3 --screenshot shot.png
// The ad pages are played as the desktop's house ads would be, whatever the connectivity.
#pragma once

#include <string>

namespace ServicePreview {
void Arm(const std::string& page);
}
