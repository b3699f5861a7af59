#pragma once
#include <string>
#include <vector>

/// The writing systems the UI fonts are chosen by. `Number` is a run of digits (European or
/// Arabic-Indic) that sits among right-to-left text and keeps its own left-to-right order.
enum class TextScript { Latin, Greek, Cyrillic, Arabic, Hebrew, Devanagari, Thai, Cjk, Number, Common };

/// One stretch of a line in one script and direction: a substring of the original UTF-8 text.
struct TextRun {
    std::string mText;
    TextScript mScript = TextScript::Latin;
    bool mRightToLeft = false;
    bool operator==(const TextRun&) const = default;
};

/// Splits a line into script runs and puts them in visual (left to right) order: a small bidi step
/// for the game's labels. The line reads right to left when its first strong letter does; spaces and
/// punctuation take the side of their neighbours, or the line's direction between two directions;
/// digits after right-to-left letters form a left-to-right run of their own. Each run is shaped in
/// its own direction afterwards, so an Arabic run is still handed over in logical order.
namespace TextRuns {
TextScript ScriptOf(char32_t cp);
bool IsRightToLeftScript(TextScript s);
/// True when the first strong letter of `utf8` is Arabic or Hebrew.
bool IsRightToLeft(const std::string& utf8);
/// `direction`: -1 from the text itself, 0 left to right, 1 right to left (a wrapped line of a
/// paragraph keeps the paragraph's direction).
std::vector<TextRun> Visual(const std::string& utf8, int direction = -1);
/// Places where a line may break, as byte offsets where the next line would start: after spaces,
/// and between two ideographs or Thai letters (which are written without spaces).
std::vector<size_t> BreakOpportunities(const std::string& utf8);
/// Code points that take no glyph of their own (spaces, joiners, controls, variation selectors).
bool IsInvisible(char32_t cp);
}  // namespace TextRuns
