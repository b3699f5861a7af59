#pragma once
#include <string>
#include <vector>

/// What the game knows about a language beyond its column in the text table: its name in its own
/// language (what the language chooser shows), whether it reads right to left, and which table
/// names a device locale stands for.
namespace LanguageNames {
/// "Русский" for "Russian", "Português (Brasil)" for "Portuguese (Brazil)"; `name` itself for a
/// language the game does not know. Compared as language names are (trimmed, upper case).
std::string Endonym(const std::string& name);
/// The regional form of Han characters the language wants: 0 Japanese (and every language without
/// Han), 1 Korean, 2 Simplified Chinese, 3 Traditional Chinese.
int HanVariant(const std::string& name);
/// Arabic, Hebrew, Persian and Urdu.
bool IsRightToLeft(const std::string& name);
/// The table names a POSIX locale ("pt_BR.UTF-8", "zh_TW", "fr") may stand for, best first:
/// the regional variant, the plain language, then the nearest other variant ("pt_PT" falls back to
/// Brazilian Portuguese, "zh_HK" to Traditional, then Simplified Chinese). Empty for "C" or unknown.
std::vector<std::string> CandidatesOfLocale(const std::string& locale);
}  // namespace LanguageNames
