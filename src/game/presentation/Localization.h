// The packaged text table: one row per English key, one column per language, tab-separated.
//
//   Localization::TextReader::Instance()->allLanguages[i].ValueOfKey("LEVEL")
//
// The reader is tolerant of hand-edited tables: rows shorter than the header leave the missing
// languages without that key (so the lookup yields the empty string), empty rows are skipped and a
// carriage return left by a Windows editor at the end of a row is not part of the last text.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"

namespace Localization {

class Language {
public:
    explicit Language(std::string languageName = {}) : name(std::move(languageName)) {}

    // The text of key, or the empty string when this language has none.
    std::string ValueOfKey(const std::string& key) const;
    bool HasKey(const std::string& key) const { return keyValuePair.count(key) != 0; }
    // Keeps the first value given for a key: a key listed twice keeps its first row.
    void SetKeyValue(const std::string& key, const std::string& value);

    std::string name;
    std::unordered_map<std::string, std::string> keyValuePair;
};

// One per app; kept across scene loads. Parse() can also be used on its own (tools, tests).
class TextReader : public Component {
public:
    static TextReader* Instance();

    void OnCreate() override;
    void OnDestroy() override;

    // Replaces the languages with those of the table text. Returns false on a table without a
    // header row, and on one that is not well-formed UTF-8 (no languages then; parseError says where:
    // a damaged byte would otherwise reach every page that shows its row).
    bool Parse(const std::string& tableText);
    // Reads <contentDir>/<resourceFileName>.tsv; false (and an error line) if it cannot be read.
    bool LoadResource(const std::string& contentDir);

    std::string resourceFileName = "MultiLanguageData";
    std::string multiLanguageTextAsset;  // path of the loaded resource
    std::string allLangCombinedText;
    std::vector<std::string> splitTextsIntoLines;
    std::vector<Language> allLanguages;
    std::string parseError;  // why the last Parse refused its text, empty when it did not
    static inline int numberOfLanguages = 0;

private:
    static inline TextReader* sInstance = nullptr;
};

// Trimmed, upper-cased language name, as languages are compared.
std::string NormalizeLanguageName(const std::string& name);

}  // namespace Localization
