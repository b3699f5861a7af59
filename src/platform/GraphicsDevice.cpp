#include "platform/GraphicsDevice.h"

#include <filesystem>

bool GraphicsDevice::MayBePresent() {
#if defined(__linux__) && !defined(__ANDROID__)
    // Every Linux graphics driver shows itself as a DRM node, or as the NVIDIA driver's own devices.
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}
