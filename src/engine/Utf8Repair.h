// Well-formed UTF-8 and the repair of text that is not. Text reaches the game from files a player or a
// disk can damage (a save's name, a language table, a server answer); every reader agrees on one rule so
// that what is shown, measured, saved and sent is the same text: a byte that does not start a
// well-formed sequence (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short) stands
// for U+FFFD on its own, and decoding goes on at the next byte.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8Repair {

inline constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed sequence starting at `i`, or 0 when the byte there starts none.
inline size_t SequenceLength(std::string_view s, size_t i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    if (c < 0x80) return 1;
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c == 0xE0) n = 3, lo = 0xA0;
    else if (c == 0xED) n = 3, hi = 0x9F;  // no surrogates
    else if (c >= 0xE1 && c <= 0xEF) n = 3;
    else if (c == 0xF0) n = 4, lo = 0x90;
    else if (c == 0xF4) n = 4, hi = 0x8F;  // nothing beyond U+10FFFF
    else if (c >= 0xF1 && c <= 0xF3) n = 4;
    else return 0;
    if (i + n > s.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if ((at(i + k) & 0xC0) != 0x80) return 0;
    return n;
}

// The byte offset of the first byte that starts no well-formed sequence, or npos when `s` is well formed.
inline size_t FirstInvalid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t n = SequenceLength(s, i);
        if (n == 0) return i;
        i += n;
    }
    return std::string_view::npos;
}

inline bool IsValid(std::string_view s) { return FirstInvalid(s) == std::string_view::npos; }

// `s` with each bad byte replaced by U+FFFD; well-formed text comes back unchanged.
inline std::string Repaired(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const size_t n = SequenceLength(s, i);
        if (n == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

// `s` for a message line: whole when it has at most `maxBytes` bytes, else its first characters up to
// that many bytes, "..." and its size. A damaged file can hold a value of any length (a 10 MB name);
// a line about it must stay a line. The result is well-formed UTF-8 either way.
inline std::string Excerpt(std::string_view s, size_t maxBytes = 80) {
    if (s.size() <= maxBytes) return Repaired(s);
    size_t cut = 0;
    while (cut < s.size()) {
        const size_t n = std::max<size_t>(SequenceLength(s, cut), 1);
        if (cut + n > maxBytes) break;
        cut += n;
    }
    return Repaired(s.substr(0, cut)) + "... (" + std::to_string(s.size()) + " bytes)";
}

}  // namespace Utf8Repair
