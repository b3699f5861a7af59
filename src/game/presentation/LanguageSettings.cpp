#include "game/presentation/LanguageSettings.h"

namespace {
std::unique_ptr<LanguageSettings>& Slot() {
    static std::unique_ptr<LanguageSettings> s = std::make_unique<MemoryLanguageSettings>();
    return s;
}
}  // namespace

LanguageSettings& LanguageSettings::Current() { return *Slot(); }

void LanguageSettings::Install(std::unique_ptr<LanguageSettings> settings) {
    Slot() = settings ? std::move(settings) : std::make_unique<MemoryLanguageSettings>();
}

std::optional<int> MemoryLanguageSettings::GetInt(const std::string& key) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return std::nullopt;
    return it->second;
}
