/*
 * Upper-cases UTF-8 text one code point at a time, without using a locale. UnicodeUpper decodes
 * the text, sends each code point through Upper and encodes the result again. Upper returns at the
 * first test that matches, so single exceptions stand before the ranges that contain them.
 */
#include "game/presentation/TextCase.h"

#include "engine/Utf8.h"
#include "engine/render/TextRuns.h"

namespace {
bool In(char32_t c, char32_t a, char32_t b) { return c >= a && c <= b; }

char32_t Upper(char32_t c) {
    if (In(c, 'a', 'z')) return c - 32;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, which sits among the letters and has no capital.
    if ((In(c, 0xE0, 0xFE) && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;
    // Tested before the next range, where the odd 0x131 would become 0x130, the dotted capital.
    if (c == 0x131) return 'I';
    // Latin Extended-A alternates capital/small, with the run 0x139..0x148 and 0x179..0x17E shifted.
    if (In(c, 0x100, 0x137) || In(c, 0x14A, 0x177)) return (c & 1) ? c - 1 : c;
    // Capitals are odd here: 0x13A goes to 0x139.
    if (In(c, 0x139, 0x148) || In(c, 0x179, 0x17E)) return (c & 1) ? c : c - 1;
    if (c == 0x17F) return 'S';
    if (In(c, 0x1E00, 0x1E95) || In(c, 0x1EA0, 0x1EFF)) return (c & 1) ? c - 1 : c;
    // Greek: accented vowels, final sigma, then the plain alphabet.
    if (c == 0x3AC) return 0x386;
    if (In(c, 0x3AD, 0x3AF)) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (In(c, 0x3CD, 0x3CE)) return c - 63;
    // The general shift by 32 would give 0x3A2, which is no letter.
    if (c == 0x3C2) return 0x3A3;
    if (In(c, 0x3B1, 0x3CB)) return c - 32;
    // Cyrillic.
    if (In(c, 0x430, 0x44F)) return c - 32;
    if (In(c, 0x450, 0x45F)) return c - 80;
    if (In(c, 0x460, 0x481) || In(c, 0x48A, 0x4BF) || In(c, 0x4D0, 0x52F)) return (c & 1) ? c - 1 : c;
    if (In(c, 0x4C1, 0x4CE)) return (c & 1) ? c : c - 1;
    if (c == 0x4CF) return 0x4C0;
    // Fullwidth Latin.
    if (In(c, 0xFF41, 0xFF5A)) return c - 32;
    return c;
}
}  // namespace

std::string UnicodeUpper(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : Utf8::Decode(utf8)) {
        // Handled outside Upper, which can return only one code point.
        if (c == 0xDF) {
            out += "SS";
            continue;
        }
        out += Utf8::Encode(Upper(c));
    }
    return out;
}
