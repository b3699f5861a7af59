#include "game/presentation/LanguageSettings.h"

#include <cctype>
#include <cstdlib>

#include "platform/Settings.h"

namespace {
std::unique_ptr<LanguageSettings>& Slot() {
    static std::unique_ptr<LanguageSettings> s = std::make_unique<StoredLanguageSettings>();
    return s;
}
}  // namespace

LanguageSettings& LanguageSettings::Current() { return *Slot(); }

void LanguageSettings::Install(std::unique_ptr<LanguageSettings> settings) {
    Slot() = settings ? std::move(settings) : std::make_unique<StoredLanguageSettings>();
}

std::optional<int> MemoryLanguageSettings::GetInt(const std::string& key) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return std::nullopt;
    return it->second;
}

std::optional<int> StoredLanguageSettings::GetInt(const std::string& key) const {
    if (!Settings::HasKey(key)) return std::nullopt;
    return Settings::GetInt(key);
}

void StoredLanguageSettings::SetInt(const std::string& key, int value) { Settings::SetInt(key, value); }

std::string StoredLanguageSettings::LanguageOfLocale(const std::string& locale) {
    static const struct {
        const char* code;
        const char* name;
    } names[] = {{"en", "English"},    {"fr", "French"},  {"de", "German"},    {"es", "Spanish"},
                 {"it", "Italian"},    {"pt", "Portuguese"}, {"ru", "Russian"}, {"ja", "Japanese"},
                 {"ko", "Korean"},     {"zh", "Chinese"}, {"tr", "Turkish"},   {"ar", "Arabic"},
                 {"hi", "Hindi"},      {"id", "Indonesian"}, {"nl", "Dutch"},  {"pl", "Polish"},
                 {"th", "Thai"},       {"vi", "Vietnamese"}};
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& n : names)
        if (code == n.code) return n.name;
    return {};
}

std::string StoredLanguageSettings::SystemLanguage() const {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return LanguageOfLocale(v);
    return {};
}
