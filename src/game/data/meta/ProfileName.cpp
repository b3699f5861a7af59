/*
 * Turns typed text into a name that can be stored, or a reason for refusing it. Check decodes the
 * UTF-8 to code points, trims spaces at both ends, refuses unwanted characters, tests the length
 * and encodes the rest again. Working on code points lets the limit count characters instead of
 * bytes.
 */
#include "game/data/meta/ProfileName.h"

#include <optional>
#include <vector>

namespace {

// Strict decoding: overlong forms, surrogates, values past U+10FFFF and cut sequences are all refused.
std::optional<std::vector<char32_t>> DecodeStrict(std::string_view s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t cp, min;
        if (b < 0x80) { out.push_back(b); ++i; continue; }
        // min is the smallest value that needs this many bytes. The bytes C0 80 decode to 0, below
        // 0x80, and are refused as overlong further down.
        if ((b & 0xE0) == 0xC0) { extra = 1; cp = b & 0x1F; min = 0x80; }
        else if ((b & 0xF0) == 0xE0) { extra = 2; cp = b & 0x0F; min = 0x800; }
        else if ((b & 0xF8) == 0xF0) { extra = 3; cp = b & 0x07; min = 0x10000; }
        else return std::nullopt;
        // A lone C3 at the end needs one more byte: 0 + 1 >= 1, so it is refused before the loop
        // reads past the text.
        if (i + static_cast<size_t>(extra) >= s.size()) return std::nullopt;  // cut short
        for (int k = 1; k <= extra; ++k) {
            const unsigned char c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Expects a valid code point, which DecodeStrict has ensured for the names passed here.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsSpace(char32_t c) { return c == U' ' || c == 0x00A0 || c == 0x3000; }

bool Refused(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;        // control characters
    if (c == 0x2028 || c == 0x2029) return true;                   // line and paragraph separators
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F)
        return true;                                                // direction marks and overrides
    if (c == 0xFEFF || c == 0xFFFD) return true;                    // byte-order mark, replacement char
    // The mask catches the last two code points of each plane, such as 0x1FFFF.
    if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) return true;  // noncharacters
    return false;
}

}  // namespace

ProfileName::Result ProfileName::Check(std::string_view text) {
    Result r;
    auto cps = DecodeStrict(text);
    if (!cps) {
        r.mVerdict = Verdict::BadEncoding;
        return r;
    }
    size_t begin = 0, end = cps->size();
    while (begin < end && IsSpace((*cps)[begin])) ++begin;
    while (end > begin && IsSpace((*cps)[end - 1])) --end;
    // Runs before the length test, so a long name with a control character reports BadCharacter.
    // Tabs are not trimmed as spaces and are refused even at the ends.
    for (size_t i = begin; i < end; ++i)
        if (Refused((*cps)[i])) {
            r.mVerdict = Verdict::BadCharacter;
            return r;
        }
    if (begin == end) return r;  // Empty
    // Counts code points, so a flag emoji made of two uses up two of the 16.
    if (end - begin > static_cast<size_t>(kMaxLength)) {
        r.mVerdict = Verdict::TooLong;
        return r;
    }
    for (size_t i = begin; i < end; ++i) AppendUtf8(r.mName, (*cps)[i]);
    r.mVerdict = Verdict::Ok;
    return r;
}

const char* ProfileName::Message(Verdict v) {
    switch (v) {
        case Verdict::Ok: return "";
        case Verdict::Empty: return "Please enter a name";
        case Verdict::TooLong: return "Names can have at most 16 letters";
        case Verdict::BadCharacter:
        case Verdict::BadEncoding: return "That name has letters that cannot be used";
    }
    return "";
}
