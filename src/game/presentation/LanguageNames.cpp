/*
 * Answers questions about a language from its name, and turns a device locale into the language
 * names to look for. Name lookups first pass both sides through NormalizeLanguageName or compare
 * with upper-case literals, so case and outer spaces do not matter. Locale handling is separate:
 * the string is cut into a language and a region code, Portuguese and Chinese are ordered by
 * region, and other codes go through a table with one name each.
 */
#include "game/presentation/LanguageNames.h"

#include <cctype>

#include "game/presentation/Localization.h"

namespace LanguageNames {
namespace {
struct Known {
    const char* mName;
    const char* mEndonym;
};
const Known kKnown[] = {
    {"English", "English"},
    {"Spanish", "Español"},
    {"Portuguese", "Português"},
    {"Portuguese (Brazil)", "Português (Brasil)"},
    {"Portuguese (Portugal)", "Português (Portugal)"},
    {"French", "Français"},
    {"German", "Deutsch"},
    {"Italian", "Italiano"},
    {"Turkish", "Türkçe"},
    {"Russian", "Русский"},
    {"Ukrainian", "Українська"},
    {"Arabic", "العربية"},
    {"Hebrew", "עברית"},
    {"Hindi", "हिन्दी"},
    {"Indonesian", "Bahasa Indonesia"},
    {"Thai", "ไทย"},
    {"Japanese", "日本語"},
    {"Korean", "한국어"},
    {"Chinese", "中文"},
    {"Chinese (Simplified)", "简体中文"},
    {"Chinese (Traditional)", "繁體中文"},
    {"Dutch", "Nederlands"},
    {"Polish", "Polski"},
    {"Vietnamese", "Tiếng Việt"},
    {"Greek", "Ελληνικά"},
};
}  // namespace

std::string Endonym(const std::string& name) {
    const std::string wanted = Localization::NormalizeLanguageName(name);
    for (const Known& k : kKnown)
        if (Localization::NormalizeLanguageName(k.mName) == wanted) return k.mEndonym;
    // The caller gets back its own spelling, not the trimmed upper-case form.
    return name;
}

int HanVariant(const std::string& name) {
    const std::string n = Localization::NormalizeLanguageName(name);
    if (n == "KOREAN") return 1;
    // Must come before the prefix test below, which would also match this name and return 2.
    if (n == "CHINESE (TRADITIONAL)") return 3;
    // The prefix covers plain "Chinese" as well as "Chinese (Simplified)".
    if (n.rfind("CHINESE", 0) == 0) return 2;
    return 0;
}

bool IsRightToLeft(const std::string& name) {
    const std::string n = Localization::NormalizeLanguageName(name);
    return n == "ARABIC" || n == "HEBREW" || n == "PERSIAN" || n == "URDU";
}

std::vector<std::string> CandidatesOfLocale(const std::string& locale) {
    // "ll_RR.codeset@modifier": the language and region codes, lower case.
    std::string lang, region;
    size_t i = 0;
    for (; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i)
        lang += char(std::tolower(static_cast<unsigned char>(locale[i])));
    // Reading stops at the first character that is not a letter or digit: "pt_BR.UTF-8" gives "pt"
    // and "BR", and "zh-Hant-TW" gives "zh" and "HANT", with TW never read. Without a separator
    // the region stays empty.
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-'))
        for (++i; i < locale.size() && std::isalnum(static_cast<unsigned char>(locale[i])); ++i)
            region += char(std::toupper(static_cast<unsigned char>(locale[i])));
    static const struct {
        const char* code;
        const char* name;
    } plain[] = {{"en", "English"},    {"fr", "French"},     {"de", "German"},   {"es", "Spanish"},
                 {"it", "Italian"},    {"ru", "Russian"},    {"uk", "Ukrainian"}, {"ja", "Japanese"},
                 {"ko", "Korean"},     {"tr", "Turkish"},    {"ar", "Arabic"},   {"he", "Hebrew"},
                 {"hi", "Hindi"},      {"id", "Indonesian"}, {"nl", "Dutch"},    {"pl", "Polish"},
                 {"th", "Thai"},       {"vi", "Vietnamese"}, {"el", "Greek"}};
    if (lang == "pt") {
        if (region == "BR") return {"Portuguese (Brazil)", "Portuguese", "Portuguese (Portugal)"};
        // Also the answer for a bare "pt" and for regions other than BR.
        return {"Portuguese (Portugal)", "Portuguese", "Portuguese (Brazil)"};
    }
    if (lang == "zh") {
        // HANT is a script code, but it stands where the region is read, so it is tested with the
        // regions.
        const bool traditional = region == "TW" || region == "HK" || region == "MO" || region == "HANT";
        if (traditional) return {"Chinese (Traditional)", "Chinese", "Chinese (Simplified)"};
        return {"Chinese (Simplified)", "Chinese", "Chinese (Traditional)"};
    }
    // Has to happen before the search, since the table lists only "id".
    if (lang == "in") lang = "id";  // the old code some systems still use
    for (const auto& p : plain)
        if (lang == p.code) return {p.name};
    // "C" and "POSIX" end here, as "c" and "posix" match no code.
    return {};
}
}  // namespace LanguageNames
