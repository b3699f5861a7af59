#pragma once

#include <string>

// App and device facts the game asks the platform for. The private data folder holds the save file,
// the service flags file and the stored settings.
class AppInfo {
public:
    // $XDG_DATA_HOME/sizzle-street, else ~/.local/share/sizzle-street, unless SetDataPath chose another
    // (the --data-dir option, tests). The folder is created on first use; no trailing slash.
    static std::string DataPath();
    static void SetDataPath(const std::string& path);  // empty restores the default
    static std::string SaveDataPath() { return DataPath() + "/SaveData.sd"; }
};
