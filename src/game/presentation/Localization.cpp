/*
 * Turns a tab-separated text table into one key-to-text map per language. LoadResource reads the
 * bytes from disk and hands them to Parse, which cuts them into rows, refuses malformed UTF-8,
 * makes the languages from the header and spreads the cells of each later row over them. Column 0
 * holds the key, so cell j + 1 of a row belongs to allLanguages[j]. One reader stays registered
 * across scene loads, but numberOfLanguages is static: a Parse on any other reader changes it too.
 */
#include "game/presentation/Localization.h"

#include "game/presentation/TextCase.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Utf8Repair.h"

namespace Localization {

namespace {

// Empty pieces are kept, so "a\t\tb" gives "a", "", "b" and later columns stay under their
// language. Even an empty text gives one empty piece, which is why cells[0] and the first row can
// be read without a size check.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

std::string NormalizeLanguageName(const std::string& name) {
    size_t b = 0, e = name.size();
    while (b < e && std::isspace(static_cast<unsigned char>(name[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(name[e - 1]))) --e;
    return UnicodeUpper(name.substr(b, e - b));
}

std::string Language::ValueOfKey(const std::string& key) const {
    auto it = keyValuePair.find(key);
    return it == keyValuePair.end() ? std::string() : it->second;
}

void Language::SetKeyValue(const std::string& key, const std::string& value) {
    keyValuePair.emplace(key, value);
}

TextReader* TextReader::Instance() { return sInstance; }

void TextReader::OnCreate() {
    if (sInstance && sInstance != this) {
        // The table is read once per run; a second reader (a scene built twice) steps aside.
        Destroy();
        return;
    }
    sInstance = this;
    SceneManager::DontDestroyOnLoad(Object());
}

void TextReader::OnDestroy() {
    // A second reader that stepped aside also ends up here and must not clear the pointer to the
    // one in use.
    if (sInstance == this) sInstance = nullptr;
}

bool TextReader::Parse(const std::string& tableText) {
    allLangCombinedText = tableText;
    splitTextsIntoLines = Split(tableText, '\n');
    for (std::string& row : splitTextsIntoLines)
        if (!row.empty() && row.back() == '\r') row.pop_back();
    // Emptied before the first check, so a refused table leaves no languages of an earlier one
    // behind.
    allLanguages.clear();
    numberOfLanguages = 0;
    parseError.clear();
    if (const size_t bad = Utf8Repair::FirstInvalid(tableText); bad != std::string::npos) {
        size_t line = 1, lineStart = 0;
        for (size_t i = 0; i < bad; ++i)
            if (tableText[i] == '\n') ++line, lineStart = i + 1;
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(tableText[bad]));
        parseError = "line " + std::to_string(line) + ", byte " + std::to_string(bad - lineStart + 1) +
                     ": not UTF-8 text (" + byte + ")";
        splitTextsIntoLines.clear();
        return false;
    }
    if (splitTextsIntoLines.empty() || splitTextsIntoLines[0].empty()) {
        parseError = "no header row of languages";
        return false;
    }

    std::vector<std::string> header = Split(splitTextsIntoLines[0], '\t');
    numberOfLanguages = static_cast<int>(header.size()) - 1;
    for (size_t j = 1; j < header.size(); ++j) allLanguages.emplace_back(NormalizeLanguageName(header[j]));

    for (size_t r = 1; r < splitTextsIntoLines.size(); ++r) {
        const std::string& row = splitTextsIntoLines[r];
        if (row.empty()) continue;
        std::vector<std::string> cells = Split(row, '\t');
        const std::string& key = cells[0];
        if (key.empty()) continue;
        // The shorter of header and row sets the end: two cells under three languages fill only
        // the first, and cells past the header are dropped. An empty cell is still stored, so
        // HasKey is true for it.
        for (size_t j = 0; j < allLanguages.size() && j + 1 < cells.size(); ++j)
            allLanguages[j].SetKeyValue(key, cells[j + 1]);
    }
    return numberOfLanguages > 0;
}

bool TextReader::LoadResource(const std::string& contentDir) {
    multiLanguageTextAsset = contentDir + "/" + resourceFileName + ".tsv";
    std::ifstream in(multiLanguageTextAsset, std::ios::binary);
    if (!in) {
        Log::Error("localization: cannot read %s", multiLanguageTextAsset.c_str());
        // Parsing an empty text clears what an earlier load left, so the old languages do not
        // outlive a failed read.
        Parse("");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    if (!Parse(ss.str())) {
        Log::Error("localization: %s refused: %s", multiLanguageTextAsset.c_str(), parseError.c_str());
        return false;
    }
    return true;
}

}  // namespace Localization
