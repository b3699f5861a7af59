/*
 * Checks a parsed text table against its first language, which serves as the English reference.
 * Check walks the sorted English keys and looks each one up in every language, English included. A
 * missing text gets that one problem, while a text that is present can collect several, for
 * placeholders, fonts and fit.
 */
#include "game/presentation/TextTableCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/TextCache.h"
#include "engine/render/TextFit.h"
#include "game/presentation/Localization.h"

namespace TextTableCheck {
namespace {
std::string Hex(const std::vector<char32_t>& cps) {
    std::string s;
    char buf[16];
    for (char32_t c : cps) {
        std::snprintf(buf, sizeof buf, " U+%04X", unsigned(c));
        s += buf;
    }
    return s;
}
}  // namespace

// The text "{1} of 50 {0}" gives "0 5 {0} {1} ". Sorting lets a translation reorder its places,
// and taking digits outside braces singly makes "1,000" and "1 000" equal.
std::string Fillers(const std::string& text) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{') {
            const size_t end = text.find('}', i);
            if (end != std::string::npos) {
                parts.push_back(text.substr(i, end - i + 1));
                i = end;
                continue;
            }
        }
        if (c >= '0' && c <= '9') parts.emplace_back(1, c);
    }
    std::sort(parts.begin(), parts.end());
    std::string out;
    for (const std::string& p : parts) out += p + " ";
    return out;
}

TextTableReport Check(TextCache& cache, const Localization::TextReader& table) {
    TextTableReport report;
    if (table.allLanguages.empty()) return report;
    const Localization::Language& english = table.allLanguages.front();
    std::vector<std::string> keys;
    for (const auto& kv : english.keyValuePair) keys.push_back(kv.first);
    // keyValuePair is unordered, so sorting is what gives the report a stable order.
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        const std::string englishText = english.ValueOfKey(key);
        int w = 0, h = 0;
        cache.Measure(englishText, kSize, w, h);
        const float boxW = float(std::max(w, kNarrowest));
        // An English width of 300 gives 2.2 times the measured height, room for two lines; above
        // 780 the factor is 3.2, for three.
        const float boxH = float(h) * (w > kNarrowest * 3 ? 3.2f : 2.2f);
        // Taken from the key rather than the English text, so the English text is checked against
        // it too.
        const std::string fillers = Fillers(key);
        for (const Localization::Language& lang : table.allLanguages) {
            const std::string value = lang.ValueOfKey(key);
            auto problem = [&](std::string what) {
                report.mProblems.push_back({lang.name, key, value, std::move(what)});
            };
            ++report.mChecked;
            if (value.empty()) {
                problem("missing");
                continue;
            }
            if (Fillers(value) != fillers) problem("placeholders: wants [" + fillers + "] has [" + Fillers(value) + "]");
            const std::vector<char32_t> missing = cache.Missing(value);
            if (!missing.empty()) problem("no font for" + Hex(missing));
            const TextFit fit = FitText(cache, value, kSize, kMinSize, boxW, boxH, 0);
            if (fit.mOverflow)
                problem("needs " + std::to_string(fit.mW) + "x" + std::to_string(fit.mH) + " in " +
                        std::to_string(int(boxW)) + "x" + std::to_string(int(boxH)));
        }
    }
    return report;
}
}  // namespace TextTableCheck
