#include "platform/AppInfo.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/Log.h"

namespace {
std::mutex gMutex;
std::string gOverride;
std::set<std::string> gToldCannotCreate;

std::string DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/sizzle-street";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/sizzle-street";
    return "./sizzle-street-data";
}
}  // namespace

std::string AppInfo::DataPath() {
    std::string path;
    {
        std::lock_guard lock(gMutex);
        path = gOverride.empty() ? DefaultDataPath() : gOverride;
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        // Every file of the folder asks for it, so one failure would be told a dozen times a run; once
        // per folder says it all.
        std::lock_guard lock(gMutex);
        if (gToldCannotCreate.insert(path).second)
            Log::Error("data folder %s cannot be created: %s", path.c_str(), ec.message().c_str());
    }
    return path;
}

void AppInfo::SetDataPath(const std::string& path) {
    std::lock_guard lock(gMutex);
    gOverride = path;
}
