/*
 * Turns UTF-8 bytes into code points and back. Both decoders share one loop that takes its
 * sequence lengths from Utf8Repair, so ranges and plain code points agree on damaged text too.
 */
#include "engine/Utf8.h"

#include "engine/Utf8Repair.h"

namespace Utf8 {
std::vector<Unit> DecodeWithOffsets(const std::string& s) {
    std::vector<Unit> out;
    size_t i = 0;
    while (i < s.size()) {
        const size_t n = Utf8Repair::SequenceLength(s, i);
        if (n == 0) {
            // The range covers the one bad byte in `s`, though U+FFFD itself encodes to three, so
            // offsets still index the original string.
            out.push_back({char32_t(0xFFFD), i, i + 1});
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The mask drops the lead byte's length bits: for E2 82 AC, n = 3 keeps 0x2, and the loop
        // makes 0x82, then 0x20AC.
        char32_t cp = n == 1 ? c : char32_t(c & (0x7F >> n));
        // No bounds check is needed, since SequenceLength returns 0 for a sequence cut short.
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back({cp, i, i + n});
        i += n;
    }
    return out;
}

std::vector<char32_t> Decode(const std::string& s) {
    std::vector<char32_t> out;
    for (const Unit& u : DecodeWithOffsets(s)) out.push_back(u.mCode);
    return out;
}

std::string Encode(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

std::string Encode(const std::vector<char32_t>& cps) {
    std::string s;
    for (char32_t c : cps) s += Encode(c);
    return s;
}
}  // namespace Utf8
