// The checks a translated text table must pass before it ships: every language has every key, keeps
// the key's placeholders and digits (code fills "{0}" and the zeros of "0 Coins Added Successfully"),
// has a font for every character, and fits the box its key gets on screen.
//
// The box of a key is the space its English text takes at the label size, which is what the pages
// are laid out for, and never narrower than a short button's caption; a text may shrink to 60 % and
// wrap (a label onto two lines, a sentence that the pages already wrap onto three).
#pragma once

#include <string>
#include <vector>

class TextCache;
namespace Localization {
class TextReader;
}

struct TextTableProblem {
    std::string mLanguage;
    std::string mKey;
    std::string mValue;
    std::string mWhat;  // "missing", "placeholders", "no font for U+...", "needs WxH in WxH"
};

struct TextTableReport {
    std::vector<TextTableProblem> mProblems;
    int mChecked = 0;  // texts looked at (a key in a language)
};

namespace TextTableCheck {
constexpr int kSize = 48;
constexpr int kMinSize = kSize * 3 / 5;
constexpr int kNarrowest = 260;

// The placeholders and ASCII digits of `text`, sorted: what a translation must keep of its key.
std::string Fillers(const std::string& text);

TextTableReport Check(TextCache& cache, const Localization::TextReader& table);
}  // namespace TextTableCheck
