#pragma once

#include <string>

// The stored-settings key/value store: small values that outlive the run (language, download dates,
// notification ids, login choice). Each key holds an int or a string; asking for the other kind gives the
// default, as does a missing key. Every change is written at once, atomically, to "settings.json" in the
// data folder, so a crash never loses or half-writes it. Thread-safe.
class Settings {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Forgets what is in memory; the next access reads the file in the (possibly changed) data folder.
    static void Reload();
    static std::string FilePath();
};
