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

    // The read-only files the game ships with. An installed game keeps them beside its program, in
    // ../share/sizzle-street (content/ and sounds/), wherever it was installed to, so a package or a
    // copied prefix runs without being told where; a program in the build tree finds none there and
    // reads the source checkout's content and the build's own sounds instead. No trailing slash.
    static std::string ContentDir();
    static std::string AssetDir();  // holds sounds/
    // The installed data folder for a program at `exePath` (its .../share/sizzle-street), or empty
    // when there is no installed content beside it.
    static std::string InstalledDataDir(const std::string& exePath);
};
