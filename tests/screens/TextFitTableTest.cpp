// Every text of a table, in every language of it, drawn with the real fonts into the box its key
// gets on screen (TextTableCheck): present, its placeholders kept, every character with a font, and
// inside its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/RenderDevice.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextFit.h"
#include "engine/render/TextRuns.h"
#include "game/presentation/Localization.h"
#include "game/presentation/TextTableCheck.h"

namespace {
using TextTableCheck::kMinSize;
using TextTableCheck::kNarrowest;
using TextTableCheck::kSize;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class TextFitTable : public ::testing::Test {
protected:
    void SetUp() override {
        mDevice = std::make_unique<RenderDevice>();
        ASSERT_TRUE(mDevice->Open(true, "test")) << mDevice->Error();
        ASSERT_TRUE(mDevice->Texts().Open("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"));
    }
    void TearDown() override { mDevice.reset(); }

    // Fails once for each text of `table` that is missing, loses a placeholder, has a character
    // without a font or overflows its box.
    void CheckTable(const std::string& name, const std::string& text) {
        Localization::TextReader reader;
        ASSERT_TRUE(reader.Parse(text)) << name;
        ASSERT_FALSE(reader.allLanguages.empty()) << name;
        const TextTableReport report = TextTableCheck::Check(mDevice->Texts(), reader);
        for (const TextTableProblem& p : report.mProblems)
            ADD_FAILURE() << name << " " << p.mLanguage << " \"" << p.mKey << "\" = \"" << p.mValue << "\": " << p.mWhat;
        EXPECT_GT(report.mChecked, 0) << name;
    }
    std::unique_ptr<RenderDevice> mDevice;
};
}  // namespace

TEST_F(TextFitTable, ThePackagedTableFitsInEveryLanguage) {
    CheckTable("MultiLanguageData", ReadFile(std::string(SIZZLE_CONTENT_DIR) + "/MultiLanguageData.tsv"));
}

TEST_F(TextFitTable, SampleTranslationsInEveryScriptFit) {
    const auto dir = std::filesystem::path(__FILE__).parent_path();
    CheckTable("SampleTranslations", ReadFile((dir / "fixtures" / "SampleTranslations.tsv").string()));
}

TEST_F(TextFitTable, ATranslationTooLongForItsBoxIsCaught) {
    TextCache& cache = mDevice->Texts();
    int w = 0, h = 0;
    cache.Measure("HOME", kSize, w, h);
    const TextFit fit = FitText(cache, "ВЕРНУТЬСЯ НА ГЛАВНУЮ СТРАНИЦУ ИГРЫ СЕЙЧАС", kSize, kMinSize, float(kNarrowest),
                                float(h) * 2.2f, 0);
    EXPECT_TRUE(fit.mOverflow);
}

TEST_F(TextFitTable, ATranslationThatLosesWhatCodeFillsInOrIsMissingIsCaught) {
    const std::string table =
        "KEY\tEnglish\tFrench\n"
        "LEVEL {0}-{1}\tLEVEL {0}-{1}\tNIVEAU {0}\n"            // {1} lost: the sub-level never shows
        "0 Coins Added Successfully\t0 Coins Added Successfully\t10 pièces ajoutées\n"  // a zero too many
        "Open level 0-1 to unlock\tOpen level 0-1 to unlock\tOuvre le niveau 0-1\n"      // kept: fine
        "COMBO x{0}\tCOMBO x{0}\n";                            // no French at all
    Localization::TextReader reader;
    ASSERT_TRUE(reader.Parse(table));
    const TextTableReport report = TextTableCheck::Check(mDevice->Texts(), reader);
    std::vector<std::string> faults;
    for (const TextTableProblem& p : report.mProblems) faults.push_back(p.mLanguage + " " + p.mKey + ": " + p.mWhat.substr(0, 12));
    std::sort(faults.begin(), faults.end());
    EXPECT_EQ(faults, (std::vector<std::string>{"FRENCH 0 Coins Added Successfully: placeholders",
                                                "FRENCH COMBO x{0}: missing",
                                                "FRENCH LEVEL {0}-{1}: placeholders"}));
}
