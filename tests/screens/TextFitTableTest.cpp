// Every text of a table, in every language of it, drawn with the real fonts into the box its key
// gets on screen: it must fit (shrunk to no less than 60 % and wrapped onto two lines at most) and
// every character must have a font. The box of a key is the space its English text takes at the
// label size, which is what the pages are laid out for, and never narrower than a short button's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/RenderDevice.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextFit.h"
#include "engine/render/TextRuns.h"
#include "game/presentation/Localization.h"

namespace {
constexpr int kSize = 48;
constexpr int kMinSize = kSize * 3 / 5;
constexpr int kNarrowest = 260;  // a short button's caption

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Hex(const std::vector<char32_t>& cps) {
    std::string s;
    char buf[16];
    for (char32_t c : cps) {
        std::snprintf(buf, sizeof buf, " U+%04X", unsigned(c));
        s += buf;
    }
    return s;
}

class TextFitTable : public ::testing::Test {
protected:
    void SetUp() override {
        mDevice = std::make_unique<RenderDevice>();
        ASSERT_TRUE(mDevice->Open(true, "test")) << mDevice->Error();
        ASSERT_TRUE(mDevice->Texts().Open("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"));
    }
    void TearDown() override { mDevice.reset(); }

    // Fails for each text of `table` that overflows its box or has a character without a font.
    void CheckTable(const std::string& name, const std::string& text) {
        Localization::TextReader reader;
        ASSERT_TRUE(reader.Parse(text)) << name;
        ASSERT_FALSE(reader.allLanguages.empty()) << name;
        TextCache& cache = mDevice->Texts();
        const Localization::Language& english = reader.allLanguages.front();
        int checked = 0;
        for (const auto& [key, englishText] : english.keyValuePair) {
            int w = 0, h = 0;
            cache.Measure(englishText, kSize, w, h);
            const float boxW = float(std::max(w, kNarrowest));
            // One line for a label, two for a sentence that the pages already wrap.
            const float boxH = float(h) * (w > kNarrowest * 3 ? 3.2f : 2.2f);
            for (const auto& lang : reader.allLanguages) {
                const std::string value = lang.ValueOfKey(key);
                if (value.empty()) continue;
                const std::vector<char32_t> missing = cache.Missing(value);
                EXPECT_TRUE(missing.empty()) << name << " " << lang.name << " \"" << key << "\": no font for" << Hex(missing);
                const TextFit fit = FitText(cache, value, kSize, kMinSize, boxW, boxH, 0);
                EXPECT_FALSE(fit.mOverflow) << name << " " << lang.name << " \"" << key << "\" = \"" << value
                                            << "\" needs " << fit.mW << "x" << fit.mH << " in " << boxW << "x" << boxH;
                ++checked;
            }
        }
        EXPECT_GT(checked, 0) << name;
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
