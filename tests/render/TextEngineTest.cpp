// The text engine with the real fonts: script runs in visual order, the font chain's coverage,
// shaping, wrapping and fitting labels into their boxes.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/Utf8.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextFit.h"
#include "engine/render/TextRuns.h"
#include "engine/ui/Text.h"

namespace {
const char* kQuicksand = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

std::string Describe(const std::vector<TextRun>& runs) {
    std::string s;
    for (const TextRun& r : runs) s += "[" + r.mText + (r.mRightToLeft ? "|rtl" : "") + "]";
    return s;
}
}  // namespace

TEST(TextRuns, LinesComeApartIntoRunsInVisualOrder) {
    struct Case {
        const char* text;
        const char* visual;
    } cases[] = {
        {"Hello 42", "[Hello 42]"},
        {"Уровень 5", "[Уровень 5]"},
        {"レベル 4-2", "[レベル 4-2]"},
        {"مرحبا", "[مرحبا|rtl]"},
        // A right-to-left line: the number keeps its own order and stands at the left end.
        {"المستوى 4-2", "[4-2][المستوى |rtl]"},
        {"3 دقائق", "[ دقائق|rtl][3]"},
        // Arabic inside a left-to-right line: its words and the number between them swap sides.
        {"A مرحبا 12 عالم B", "[A ][ عالم|rtl][12][مرحبا |rtl][ B]"},
        // Latin inside an Arabic line keeps reading left to right.
        {"مرحبا OK", "[OK][مرحبا |rtl]"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(TextRuns::Visual(c.text)), c.visual) << c.text;
    // A wrapped line of an Arabic paragraph that starts with Latin still reads right to left.
    EXPECT_EQ(Describe(TextRuns::Visual("OK مرحبا", 1)), "[ مرحبا|rtl][OK]");
    EXPECT_EQ(Describe(TextRuns::Visual("OK مرحبا", -1)), "[OK ][مرحبا|rtl]");
    EXPECT_TRUE(TextRuns::IsRightToLeft("12 مرحبا"));
    EXPECT_FALSE(TextRuns::IsRightToLeft("12 OK مرحبا"));
}

TEST(TextRuns, BreaksFallBetweenWordsIdeographsAndThaiLettersButNotBeforeMarks) {
    EXPECT_EQ(TextRuns::BreakOpportunities("ab cd  ef"), (std::vector<size_t>{3, 7}));
    EXPECT_EQ(TextRuns::BreakOpportunities("日本語"), (std::vector<size_t>{3, 6}));
    // "。" closes a sentence and stays on its line.
    EXPECT_EQ(TextRuns::BreakOpportunities("本。"), (std::vector<size_t>{}));
    const std::string thai = "กำลังโหลด";
    for (size_t b : TextRuns::BreakOpportunities(thai)) {
        const char32_t next = Utf8::Decode(thai.substr(b))[0];
        EXPECT_FALSE(next == 0xE31 || (next >= 0xE33 && next <= 0xE3A) || (next >= 0xE47 && next <= 0xE4E))
            << "break before a mark at byte " << b;
    }
    // Malformed bytes never run past the end.
    EXPECT_EQ(Utf8::Decode("a\xE3\x81"), (std::vector<char32_t>{'a', 0xFFFD, 0xFFFD}));
}

class TextEngineTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        ASSERT_TRUE(mDevice->Texts().Open(kQuicksand));
    }
    TextCache& T() { return mDevice->Texts(); }
};

TEST_F(TextEngineTest, EveryScriptOfTheGamesLanguagesHasAFont) {
    const char* samples[] = {"Hello Tiếng Việt", "Привет, мир", "Γειά σου", "مرحبا بالعالم ١٢", "नमस्ते दुनिया",
                             "สวัสดีชาวโลก", "こんにちは世界", "안녕하세요", "你好，世界", "שלום", "Ça va? Straße Türkçe"};
    for (const char* s : samples) EXPECT_TRUE(T().Missing(s).empty()) << s;
    // A script no font of the chain has is reported, once per character.
    EXPECT_EQ(T().Missing("ༀༀ a"), (std::vector<char32_t>{0xF00}));
}

// A player's name may hold emoji: they come from the colour emoji face, as tall as the type around
// them, never as the empty boxes of a text face without them.
TEST_F(TextEngineTest, EmojiDrawInColourAtTheSizeOfTheirLine) {
    EXPECT_TRUE(T().Missing("Anna 😀🍕 ❤️ 👩🏽‍🍳 🇯🇵").empty());
    int plainW = 0, plainH = 0, withW = 0, withH = 0;
    ASSERT_TRUE(T().Measure("Anna", 60, plainW, plainH));
    ASSERT_TRUE(T().Measure("Anna😀", 60, withW, withH));
    EXPECT_GT(withW - plainW, 40) << "an emoji takes about a letter's em";
    EXPECT_LT(withW - plainW, 100);
    EXPECT_LE(withH, plainH * 1.3) << "the line keeps the height of its type, not the emoji strike's";
    // Drawn in white type with an outline: a yellow face can only come from the emoji's own colours.
    Text* t = Add<Text>("Name", {0, 0}, {600, 200});
    t->mText = "😀";
    t->mFontSize = 100;
    t->mOutlineWidth = 4;
    Engine::Step(1.f / 60);
    SceneRenderer::RenderFrame(*mDevice);
    int yellow = 0;
    for (int y = 540 - 80; y < 540 + 80; ++y)
        for (int x = 960 - 80; x < 960 + 80; ++x) {
            const Rgba8 p = mDevice->ReadPixel(x, y);
            if (p.r > 200 && p.g > 150 && p.b < 90) ++yellow;
        }
    EXPECT_GT(yellow, 2000) << "the face is drawn in its own yellow";
}

TEST_F(TextEngineTest, ArabicIsShapedIntoJoinedLetters) {
    int joined = 0, h = 0;
    ASSERT_TRUE(T().Measure("مرحبا", 40, joined, h));
    int apart = 0;
    for (const char* letter : {"م", "ر", "ح", "ب", "ا"}) {
        int w = 0;
        T().Measure(letter, 40, w, h);
        apart += w;
    }
    EXPECT_GT(joined, 0);
    EXPECT_LT(joined, apart) << "joined forms are narrower than the isolated letters";
}

TEST_F(TextEngineTest, MixedScriptsDrawAsOneTextureWithTheOutlineAroundIt) {
    TextStyle plain;
    plain.mSize = 40;
    TextureRegion a = T().Get("LEVEL レベル المستوى 4", plain);
    ASSERT_TRUE(a);
    TextStyle outlined = plain;
    outlined.mOutlineWidth = 5;
    TextureRegion b = T().Get("LEVEL レベル المستوى 4", outlined);
    ASSERT_TRUE(b);
    EXPECT_EQ(b.mW, a.mW + 10);
    EXPECT_EQ(b.mH, a.mH + 10);
    int w = 0, h = 0;
    T().Measure("LEVEL レベル المستوى 4", 40, w, h);
    EXPECT_EQ(a.mW, w);
}

// Damaged bytes (a flipped bit in a saved name, a broken table) draw as U+FFFD, one per bad byte, in
// every script: never an exception, never a text cut short.
TEST_F(TextEngineTest, DamagedBytesDrawAsReplacementCharacters) {
    TextStyle plain;
    plain.mSize = 40;
    const char* damaged[] = {"You\xFF", "\xE0\x80\x80" "abc", "Y\xC3ou", "\xF0\x9F\x8D", "مرحبا\xED\xA0\x80",
                             "\xC0\xAF\xC0\xAF\xC0\xAF\xC0\xAF", "レベル\x80\x80\x80\x80\x80\x80"};
    for (const char* text : damaged) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        int w = 0, h = 0;
        ASSERT_NO_THROW(T().Measure(text, 40, w, h));
        int repaired = 0;
        T().Measure(Utf8::Encode(Utf8::Decode(text)), 40, repaired, h);
        EXPECT_EQ(w, repaired) << "drawn as its repaired text";
        EXPECT_GT(w, 0);
        ASSERT_NO_THROW(EXPECT_TRUE(T().Get(text, plain)));
        EXPECT_NO_THROW(T().WrapLines(text, 40, 60));
    }
}

TEST_F(TextEngineTest, WrappedLinesStayInsideTheirWidth) {
    struct Case {
        const char* text;
        int width;
    } cases[] = {{"Tap the patties to put one on the grill.", 300},
                 {"バンズをタップしてトレーにのせよう。", 260},
                 {"แตะขนมปังเพื่อวางบนถาด แล้วเสิร์ฟให้ลูกค้า", 260},
                 {"انقر على الخبز لتضع رغيفًا على الصينية.", 300}};
    for (const Case& c : cases) {
        const auto lines = T().WrapLines(c.text, 40, c.width);
        EXPECT_GT(lines.size(), 1u) << c.text;
        for (const std::string& l : lines) {
            int w = 0, h = 0;
            T().Measure(l, 40, w, h);
            EXPECT_LE(w, c.width) << c.text << " line \"" << l << "\"";
            EXPECT_FALSE(l.empty()) << c.text;
        }
    }
    // A word wider than the box stands alone on its line rather than being lost.
    EXPECT_EQ(T().WrapLines("Supercalifragilistic ok", 40, 100).front(), "Supercalifragilistic");
    EXPECT_EQ(T().WrapLines("one\ntwo", 40, 0), (std::vector<std::string>{"one", "two"}));
}

TEST_F(TextEngineTest, LabelsShrinkToTheirMinimumThenWrap) {
    int w1 = 0, h1 = 0;
    T().Measure("COINS EARNED", 60, w1, h1);
    struct Case {
        const char* name;
        const char* text;
        float boxW, boxH;
        bool shrinks, wraps, overflows;
    } cases[] = {
        {"fits", "COINS EARNED", float(w1 + 20), 0, false, false, false},
        {"a little too long", "COINS EARNED", float(w1) * 0.8f, 0, true, false, false},
        {"far too long", "ЗАРАБОТАНО МОНЕТ ЗА УРОВЕНЬ", float(w1) * 0.6f, 200, true, true, false},
        {"no room at all", "ЗАРАБОТАНО МОНЕТ ЗА УРОВЕНЬ", 120, 40, true, true, true},
        // Arabic's font reserves more height than a label box of 1.4 × the size; one line still fits.
        {"tall script on one line", "فشل المستوى", 1000, 84, false, false, false},
    };
    for (const Case& c : cases) {
        const TextFit fit = FitText(T(), c.text, 60, 36, c.boxW, c.boxH, 0);
        EXPECT_EQ(fit.mSize < 60, c.shrinks) << c.name;
        EXPECT_GE(fit.mSize, 36) << c.name;
        EXPECT_EQ(fit.mWrapWidth > 0, c.wraps) << c.name;
        EXPECT_EQ(fit.mOverflow, c.overflows) << c.name;
        if (!c.overflows) {
            EXPECT_LE(fit.mW, c.boxW) << c.name;
            if (c.boxH > 0 && fit.mWrapWidth > 0) { EXPECT_LE(fit.mH, c.boxH) << c.name; }
        }
    }
    // A paragraph that always wraps shrinks until it is no taller than its box.
    const TextFit para = FitWrapped(T(), "Tap the patties to put one on the grill. Do not wait too long!", 48, 24, 400, 120, 0);
    EXPECT_LT(para.mSize, 48);
    EXPECT_LE(para.mH, 120);
    EXPECT_FALSE(para.mOverflow);
}

TEST(TextMirroring, SideAnchoredLabelsSwapSidesForRightToLeft) {
    Text::sRightToLeft = false;
    EXPECT_EQ(Text::Mirrored(TextAlign::Left), TextAlign::Left);
    Text::sRightToLeft = true;
    EXPECT_EQ(Text::Mirrored(TextAlign::Left), TextAlign::Right);
    EXPECT_EQ(Text::Mirrored(TextAlign::Right), TextAlign::Left);
    EXPECT_EQ(Text::Mirrored(TextAlign::Center), TextAlign::Center);
    Text::sRightToLeft = false;
}

TEST_F(TextEngineTest, HanTakesTheRegionalFormTheLanguageAsksFor) {
    auto cjkIndex = [&] {
        for (size_t i = 0; i < T().Fonts().FaceCount(); ++i)
            if (T().Fonts().FaceAt(int(i)).mPath.find("CJK") != std::string::npos) return T().Fonts().FaceAt(int(i)).mIndex;
        return -1;
    };
    TextStyle st;
    ASSERT_TRUE(T().Get("关卡 骨", st));
    EXPECT_EQ(cjkIndex(), 0);
    TextCache::sCjkFace = 2;
    ASSERT_TRUE(T().Get("关卡 骨", st));
    EXPECT_EQ(cjkIndex(), 2);
    EXPECT_TRUE(T().Missing("关卡 骨 한국어 ひらがな").empty());
    TextCache::sCjkFace = 0;
    int w = 0, h = 0;
    T().Measure("骨", 40, w, h);
    EXPECT_EQ(cjkIndex(), 0);
}
