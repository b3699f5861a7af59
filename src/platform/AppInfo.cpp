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
    // A variable that is set but empty counts as unset.
    if (xdg && *xdg) return std::string(xdg) + "/sizzle-street";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/sizzle-street";
    return "./sizzle-street-data";
}
}  // namespace

std::string AppInfo::DataPath() {
    std::string path;
    bool isDefault = false;
    {
        std::lock_guard lock(gMutex);
        isDefault = gOverride.empty();
        path = isDefault ? DefaultDataPath() : gOverride;
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    namespace fs = std::filesystem;
    std::error_code ec;
    // The folder holds the settings with the client token and keys and the social token: the player's
    // account alone may enter it. One the game makes is made so; the default folder, which is ours by
    // name, is closed too when an older version left it open. A folder the player named and made is
    // left as they set it (the secret files in it are private anyway).
    const fs::perms open = fs::perms::group_all | fs::perms::others_all;
    if (!fs::is_directory(path, ec)) {
        fs::create_directories(path, ec);
        if (ec) {
            // Every file of the folder asks for it, so one failure would be told a dozen times a run; once
            // per folder says it all.
            std::lock_guard lock(gMutex);
            if (gToldCannotCreate.insert(path).second)
                Log::Error("data folder %s cannot be created: %s", path.c_str(), ec.message().c_str());
        } else {
            fs::permissions(path, fs::perms::owner_all, ec);
        }
    } else if (isDefault && (fs::status(path, ec).permissions() & open) != fs::perms::none) {
        fs::permissions(path, fs::perms::owner_all, ec);
    }
    return path;
}

namespace {
// Resolved once: the program does not move while it runs, and every scene asks.
const std::string& Installed() {
    static const std::string dir = [] {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::string() : AppInfo::InstalledDataDir(exe.string());
    }();
    return dir;
}
}  // namespace

std::string AppInfo::InstalledDataDir(const std::string& exePath) {
    namespace fs = std::filesystem;
    if (exePath.empty()) return {};
    const fs::path dir = (fs::path(exePath).parent_path() / ".." / "share" / "sizzle-street").lexically_normal();
    std::error_code ec;
    // The content folder is what makes it ours: a share/sizzle-street left over without it (or a
    // stray folder of that name) must not take the build tree's place.
    if (!fs::is_directory(dir / "content", ec)) return {};
    std::string s = dir.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string AppInfo::ContentDir() {
    const std::string& installed = Installed();
    return installed.empty() ? std::string(SIZZLE_CONTENT_DIR) : installed + "/content";
}

std::string AppInfo::AssetDir() {
    const std::string& installed = Installed();
    return installed.empty() ? std::string(SIZZLE_ASSET_DIR) : installed;
}

void AppInfo::SetDataPath(const std::string& path) {
    std::lock_guard lock(gMutex);
    gOverride = path;
}
