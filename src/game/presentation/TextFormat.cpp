/*
 * Fills numbered places in one pass over the pattern, copying whatever is not a valid place.
 */
#include "game/presentation/TextFormat.h"

std::string FormatText(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t j = i + 1;
            size_t n = 0;
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 3) n = n * 10 + size_t(pattern[j++] - '0');
            if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && n < args.size()) {
                out += args[n];
                // Continues after the closing brace in the pattern, so a "{0}" inside an argument
                // is not expanded.
                i = j;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}
