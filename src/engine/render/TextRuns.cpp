/*
 * Classifies code points by fixed Unicode ranges and uses that for two jobs: ordering one line's
 * text for display, and finding where a line may wrap. Visual decodes the UTF-8, gives each code
 * point a script, settles digits and neutrals from their neighbours, merges equal neighbours into
 * runs and reorders those runs by bidi level. BreakOpportunities works on the same decoded units
 * but looks only at adjacent pairs. Both rest on ScriptOf, so changing a range there shifts fonts,
 * direction and wrapping together. The functions keep no state between calls.
 */
#include "engine/render/TextRuns.h"

#include "engine/Utf8.h"

#include <algorithm>

namespace TextRuns {
namespace {
using Cp = Utf8::Unit;
using Utf8::DecodeWithOffsets;

bool InRange(char32_t c, char32_t a, char32_t b) { return c >= a && c <= b; }

// Covers only marks shared between scripts, plus the joiners and variation selectors. Arabic,
// Hebrew or Thai marks need no entry, as ScriptOf already puts them in their letters' script.
bool IsMark(char32_t c) {
    return InRange(c, 0x300, 0x36F) || InRange(c, 0x1AB0, 0x1AFF) || InRange(c, 0x20D0, 0x20FF) ||
           InRange(c, 0xFE20, 0xFE2F) || c == 0x200C || c == 0x200D || InRange(c, 0xFE00, 0xFE0F);
}

// Thai vowels and tone marks written above or below their consonant: never a line start.
bool IsThaiMark(char32_t c) { return c == 0xE31 || InRange(c, 0xE34, 0xE3A) || InRange(c, 0xE47, 0xE4E); }

// Closing punctuation of CJK text that may not start a line.
bool IsCjkCloser(char32_t c) {
    return c == 0x3001 || c == 0x3002 || c == 0xFF01 || c == 0xFF0C || c == 0xFF1F || c == 0x300D || c == 0x300F ||
           c == 0xFF09 || c == 0x30FC || c == 0x3009 || c == 0x300B;
}

enum class Dir { L, R, None };

// Digits have no direction here, so they never decide a line's direction. The dirOf lambda in
// Visual differs on purpose: there a remaining Number counts as right-to-left.
Dir DirOf(TextScript s) {
    if (s == TextScript::Common || s == TextScript::Number) return Dir::None;
    return IsRightToLeftScript(s) ? Dir::R : Dir::L;
}

// A base code point with the marks that follow it, as a byte range of the source text. mNeutral
// keeps its first value even after step 2 has given the neutral a script.
struct Char {
    TextScript mScript;
    size_t mBegin, mEnd;
    bool mNeutral;
};
}  // namespace

TextScript ScriptOf(char32_t c) {
    // Must come before the Arabic test: 0x660 to 0x669 and 0x6F0 to 0x6F9 lie inside 0x600 to
    // 0x6FF and would otherwise count as letters.
    if (InRange(c, '0', '9') || InRange(c, 0x660, 0x669) || InRange(c, 0x6F0, 0x6F9)) return TextScript::Number;
    if (InRange(c, 'A', 'Z') || InRange(c, 'a', 'z') || InRange(c, 0xC0, 0x24F) || InRange(c, 0x1E00, 0x1EFF)) {
        // The multiplication and division signs sit among the accented Latin letters but are
        // neutral.
        if (c == 0xD7 || c == 0xF7) return TextScript::Common;
        return TextScript::Latin;
    }
    if (InRange(c, 0x370, 0x3FF) || InRange(c, 0x1F00, 0x1FFF)) return TextScript::Greek;
    if (InRange(c, 0x400, 0x52F) || InRange(c, 0x1C80, 0x1C8F) || InRange(c, 0xA640, 0xA69F)) return TextScript::Cyrillic;
    if (InRange(c, 0x591, 0x5FF) || InRange(c, 0xFB1D, 0xFB4F)) return TextScript::Hebrew;
    if (InRange(c, 0x600, 0x6FF) || InRange(c, 0x750, 0x77F) || InRange(c, 0x8A0, 0x8FF) || InRange(c, 0xFB50, 0xFDFF) ||
        InRange(c, 0xFE70, 0xFEFF)) {
        // The Arabic comma, semicolon and question mark are punctuation of the line's direction.
        if (c == 0x60C || c == 0x61B || c == 0x61F) return TextScript::Common;
        return TextScript::Arabic;
    }
    if (InRange(c, 0x900, 0x97F) || InRange(c, 0xA8E0, 0xA8FF)) return TextScript::Devanagari;
    if (InRange(c, 0xE00, 0xE7F)) return TextScript::Thai;
    if (InRange(c, 0x1100, 0x11FF) || InRange(c, 0x2E80, 0x2FDF) || InRange(c, 0x3000, 0x9FFF) ||
        InRange(c, 0xA960, 0xA97F) || InRange(c, 0xAC00, 0xD7FF) || InRange(c, 0xF900, 0xFAFF) ||
        InRange(c, 0xFF00, 0xFFEF) || InRange(c, 0x20000, 0x3FFFF))
        return TextScript::Cjk;
    return TextScript::Common;
}

bool IsRightToLeftScript(TextScript s) { return s == TextScript::Arabic || s == TextScript::Hebrew; }

// Shares the joiners and variation selectors with IsMark: they stay in their base's run but need
// no glyph.
bool IsInvisible(char32_t c) {
    return c <= 0x20 || c == 0x7F || c == 0xA0 || InRange(c, 0x200B, 0x200F) || InRange(c, 0x2028, 0x202F) ||
           InRange(c, 0x2060, 0x2064) || InRange(c, 0xFE00, 0xFE0F) || c == 0xFEFF;
}

// Text without a strong letter, such as "12:30", counts as left to right.
bool IsRightToLeft(const std::string& utf8) {
    for (const Cp& c : DecodeWithOffsets(utf8)) {
        const Dir d = DirOf(ScriptOf(c.mCode));
        if (d != Dir::None) return d == Dir::R;
    }
    return false;
}

std::vector<TextRun> Visual(const std::string& utf8, int direction) {
    const std::vector<Cp> cps = DecodeWithOffsets(utf8);
    if (cps.empty()) return {};
    const bool rtlLine = direction < 0 ? IsRightToLeft(utf8) : direction == 1;
    const Dir line = rtlLine ? Dir::R : Dir::L;

    // 1. Strong letters keep their script; marks follow their base; digits read left to right and
    //    join a left-to-right letter before them, else stand on their own among right-to-left text.
    std::vector<Char> chars;
    chars.reserve(cps.size());
    // Starting from the line's direction decides leading digits: in a left-to-right line they
    // become Latin, in a right-to-left one they stay Number.
    Dir lastStrong = line;
    TextScript lastScript = TextScript::Latin;
    for (const Cp& c : cps) {
        TextScript s = ScriptOf(c.mCode);
        // A mark at the very start has no base to extend, so it goes on as a character of its own.
        if (IsMark(c.mCode) && !chars.empty()) {
            chars.back().mEnd = c.mEnd;
            continue;
        }
        bool neutral = s == TextScript::Common;
        if (s == TextScript::Number) {
            // In "abc 12" the digits become Latin, so the whole text can form one run. Neutrals
            // leave lastStrong alone, so the space between does not matter.
            if (lastStrong == Dir::L) s = lastScript;
        } else if (!neutral) {
            lastStrong = DirOf(s);
            lastScript = s;
        }
        chars.push_back({s, c.mBegin, c.mEnd, neutral});
    }
    // 2. Neutrals: between two sides of one direction they join them; between two directions they
    //    take the line's; at the ends they join their only neighbour.
    auto dirOf = [&](const Char& c) { return c.mScript == TextScript::Number ? Dir::R : DirOf(c.mScript); };
    for (size_t i = 0; i < chars.size();) {
        if (!chars[i].mNeutral) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < chars.size() && chars[j].mNeutral) ++j;
        const Char* prev = i > 0 ? &chars[i - 1] : nullptr;
        const Char* next = j < chars.size() ? &chars[j] : nullptr;
        TextScript s = TextScript::Latin;
        if (!prev && !next) {
            s = rtlLine ? TextScript::Arabic : TextScript::Latin;
        } else if (!prev || !next) {
            s = (prev ? prev : next)->mScript;
        } else if (prev->mScript == TextScript::Number && next->mScript == TextScript::Number) {
            // Keeps "10:30" in right-to-left text as one run. As three runs, step 4 would swap the
            // two halves.
            s = TextScript::Number;
        } else if (dirOf(*prev) == dirOf(*next)) {
            // A Number yields to a letter here: the space between an Arabic word and digits goes
            // to the Arabic run.
            s = prev->mScript != TextScript::Number ? prev->mScript : next->mScript;
        } else {
            // For Latin, space, Hebrew, the space goes to the Latin run in a left-to-right line
            // and to the Hebrew run in a right-to-left one.
            s = dirOf(*prev) == line && prev->mScript != TextScript::Number ? prev->mScript : next->mScript;
            if (s == TextScript::Number) s = prev->mScript;
        }
        for (size_t k = i; k < j; ++k) chars[k].mScript = s;
        i = j;
    }
    // 3. Runs in logical order, each with its bidi level: the line's level, one up for letters
    //    against it, two up for digits inside right-to-left text.
    struct Level {
        TextRun mRun;
        int mLevel;
    };
    std::vector<Level> runs;
    const int base = rtlLine ? 1 : 0;
    for (const Char& c : chars) {
        const bool rtl = IsRightToLeftScript(c.mScript);
        if (!runs.empty() && runs.back().mRun.mScript == c.mScript) {
            runs.back().mRun.mText.append(utf8, c.mBegin, c.mEnd - c.mBegin);
            continue;
        }
        int level = c.mScript == TextScript::Number ? 2 : rtl ? 1 : (rtlLine ? 2 : 0);
        level = std::max(level, base);
        runs.push_back({{utf8.substr(c.mBegin, c.mEnd - c.mBegin), c.mScript, rtl}, level});
    }
    // 4. Reverse every stretch at each level from the highest down to the lowest odd one.
    int maxLevel = 0;
    for (const Level& r : runs) maxLevel = std::max(maxLevel, r.mLevel);
    // Only whole runs move; the text inside each stays in logical order. Arabic, Latin, Greek in a
    // right-to-left line have levels 1, 2, 2: pass 2 gives Arabic, Greek, Latin, and pass 1 turns
    // that into Latin, Greek, Arabic.
    for (int lv = maxLevel; lv >= 1; --lv) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].mLevel < lv) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < runs.size() && runs[j].mLevel >= lv) ++j;
            std::reverse(runs.begin() + long(i), runs.begin() + long(j));
            i = j;
        }
    }
    std::vector<TextRun> out;
    out.reserve(runs.size());
    for (Level& r : runs) out.push_back(std::move(r.mRun));
    return out;
}

std::vector<size_t> BreakOpportunities(const std::string& utf8) {
    const std::vector<Cp> cps = DecodeWithOffsets(utf8);
    std::vector<size_t> out;
    for (size_t i = 1; i < cps.size(); ++i) {
        const char32_t a = cps[i - 1].mCode, b = cps[i].mCode;
        // No break before a space, so a row of spaces stays on the earlier line: "a  b" gives only
        // offset 3, and trailing spaces give none.
        if (b == ' ' || b == 0x3000) continue;
        if (a == ' ' || a == 0x3000) {
            out.push_back(cps[i].mBegin);
            continue;
        }
        const TextScript sa = ScriptOf(a), sb = ScriptOf(b);
        // One CJK side is enough, so a line may also break between a Latin letter and an
        // ideograph.
        const bool cjk = (sa == TextScript::Cjk || sb == TextScript::Cjk) && !IsCjkCloser(b);
        // Not a dictionary split: it only keeps Thai clusters whole. Vowels 0xE30 to 0xE33 stay
        // with the letter before them, and 0xE40 to 0xE44, written ahead of their consonant, stay
        // with the letter after.
        const bool thai = sa == TextScript::Thai && sb == TextScript::Thai && !IsThaiMark(b) && !(b >= 0xE30 && b <= 0xE33) &&
                          !(a >= 0xE40 && a <= 0xE44);
        if (cjk || thai) out.push_back(cps[i].mBegin);
    }
    return out;
}
}  // namespace TextRuns
