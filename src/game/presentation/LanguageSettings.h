// Where the language choice is kept and what the device says its language is. The game installs
// the stored-settings store of the platform at start; tests install a fake.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LanguageSettings {
public:
    virtual ~LanguageSettings() = default;
    virtual std::optional<int> GetInt(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    // The device language as the platform names it ("English", "French").
    virtual std::string SystemLanguage() const = 0;
    // The names the device language may go by in the table, best first ("Portuguese (Brazil)",
    // "Portuguese", ...). By default just SystemLanguage().
    virtual std::vector<std::string> SystemLanguages() const { return {SystemLanguage()}; }

    // The store in use; an in-memory one until the game installs another.
    static LanguageSettings& Current();
    static void Install(std::unique_ptr<LanguageSettings> settings);
};

// Keeps the values for the run only; the stand-in when no stored-settings store is installed.
class MemoryLanguageSettings : public LanguageSettings {
public:
    explicit MemoryLanguageSettings(std::string systemLanguage = "English")
        : mSystemLanguage(std::move(systemLanguage)) {}
    std::optional<int> GetInt(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override { mValues[key] = value; }
    std::string SystemLanguage() const override { return mSystemLanguage; }
    bool Has(const std::string& key) const { return mValues.count(key) != 0; }

private:
    std::string mSystemLanguage;
    std::map<std::string, int> mValues;
};

// The platform's stored-settings store, and the device language from the locale the program runs
// under (LC_ALL, LC_MESSAGES, LANG: "fr_FR.UTF-8" reads as "French"). The default store.
class StoredLanguageSettings : public LanguageSettings {
public:
    std::optional<int> GetInt(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    std::string SystemLanguage() const override;
    std::vector<std::string> SystemLanguages() const override;
    // "fr_FR.UTF-8" -> "French"; "" for a locale it does not know ("C", "POSIX").
    static std::string LanguageOfLocale(const std::string& locale);
    // The locale that decides the language of messages: LC_ALL, else LC_MESSAGES, else LANG.
    static std::string MessagesLocale();
};
