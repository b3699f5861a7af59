/*
 * Holds the one language store in use and reads the device language from the environment. The slot
 * starts with a StoredLanguageSettings, which passes values on to the platform Settings and
 * derives language names from the locale.
 */
#include "game/presentation/LanguageSettings.h"

#include <cstdlib>

#include "game/presentation/LanguageNames.h"
#include "platform/Settings.h"

namespace {
std::unique_ptr<LanguageSettings>& Slot() {
    static std::unique_ptr<LanguageSettings> s = std::make_unique<StoredLanguageSettings>();
    return s;
}
}  // namespace

LanguageSettings& LanguageSettings::Current() { return *Slot(); }

void LanguageSettings::Install(std::unique_ptr<LanguageSettings> settings) {
    // The previous store is destroyed here, so references from Current() must not be kept across
    // this call. Null brings back the stored settings.
    Slot() = settings ? std::move(settings) : std::make_unique<StoredLanguageSettings>();
}

std::optional<int> MemoryLanguageSettings::GetInt(const std::string& key) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return std::nullopt;
    return it->second;
}

std::optional<int> StoredLanguageSettings::GetInt(const std::string& key) const {
    // Keeps a stored 0, the first language, distinct from no choice yet.
    if (!Settings::HasKey(key)) return std::nullopt;
    return Settings::GetInt(key);
}

void StoredLanguageSettings::SetInt(const std::string& key, int value) { Settings::SetInt(key, value); }

std::string StoredLanguageSettings::LanguageOfLocale(const std::string& locale) {
    std::vector<std::string> names = LanguageNames::CandidatesOfLocale(locale);
    return names.empty() ? std::string() : names.front();
}

std::string StoredLanguageSettings::MessagesLocale() {
    // A variable set to an empty string is passed over like an unset one.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return {};
}

std::string StoredLanguageSettings::SystemLanguage() const { return LanguageOfLocale(MessagesLocale()); }

std::vector<std::string> StoredLanguageSettings::SystemLanguages() const {
    return LanguageNames::CandidatesOfLocale(MessagesLocale());
}
