/*
 * Turns UTF-8 bytes into code points and back. Decode drops the byte ranges from
 * DecodeWithOffsets, so both treat malformed input alike, and the vector form of Encode joins the
 * results of the single-code form. No state is kept between calls.
 */
#include "engine/ui/Utf8.h"

namespace Utf8 {
std::vector<Unit> DecodeWithOffsets(const std::string& s) {
    std::vector<Unit> out;
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes the lead byte announces, or -1 when it cannot
        // start a character; 0xE2 >> 4 is 14, which gives n = 2.
        const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        bool ok = n >= 0 && i + size_t(n) < s.size();
        char32_t cp = n == 0 ? c : ok ? char32_t(c & (0x3F >> n)) : 0;
        for (int k = 1; ok && k <= n; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Stepping a single byte after a failure lets a valid character right behind the bad byte
        // still decode.
        const size_t len = ok ? size_t(n) + 1 : 1;
        out.push_back({ok ? cp : char32_t(0xFFFD), i, i + len});
        i += len;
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
