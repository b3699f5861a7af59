// Texts that follow the language: format keys, observers that rewrite on a change, the device
// language by region, names compared in any script and shown in their own language.
#include <cstdlib>

#include "ScreensFixture.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/presentation/LanguageNames.h"
#include "game/presentation/LanguageSelection.h"
#include "game/presentation/Observers.h"
#include "game/presentation/TextCase.h"
#include "game/presentation/TextFormat.h"
#include "game/ui/widgets/PageBuilder.h"
#include "engine/ui/Button.h"

namespace {
// A device whose locale reads as the stored-settings layer would read it.
class LocaleSettings : public MemoryLanguageSettings {
public:
    explicit LocaleSettings(std::string locale) : mLocale(std::move(locale)) {}
    // The candidates come from the given locale, so the result does not depend on the environment
    // of the machine running the tests.
    std::vector<std::string> SystemLanguages() const override { return LanguageNames::CandidatesOfLocale(mLocale); }

private:
    std::string mLocale;
};
}  // namespace

TEST(TextFormat, PlacesAreFilledWhereverTheTranslationPutsThem) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {"LEVEL {0}-{1}", {"4", "2"}, "LEVEL 4-2"},
        {"第 {0}-{1} 关", {"4", "2"}, "第 4-2 关"},
        {"{1} / {0}", {"a", "b"}, "b / a"},
        {"{0}{0}", {"x"}, "xx"},
        // A place without a value, or braces that are no place, stay as written.
        {"LEVEL {0}-{1}", {"4"}, "LEVEL 4-{1}"},
        {"{x} {} { {0", {"v"}, "{x} {} { {0"},
        {"{12}", std::vector<std::string>(13, "z"), "z"},
    };
    // Places are found by number and not by order, so a value can move or repeat. The case "{12}"
    // passes 13 values to show that a number of two digits is read as a whole.
    for (const Case& c : cases) EXPECT_EQ(FormatText(c.pattern, c.args), c.out) << c.pattern;
}

TEST(TextCase, UpperCaseWorksInEveryCasedScript) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"français", "FRANÇAIS"}, {"türkçe", "TÜRKÇE"},  {"русский", "РУССКИЙ"},  {"українська", "УКРАЇНСЬКА"},
                 {"ελληνικά", "ΕΛΛΗΝΙΚΆ"}, {"straße", "STRASSE"}, {"tiếng việt", "TIẾNG VIỆT"}, {"polski ąłź", "POLSKI ĄŁŹ"},
                 {"日本語", "日本語"},      {"العربية", "العربية"},   {"", ""}};
    // The result can be longer than the input, as "ß" becomes "SS". Accents survive, and scripts
    // without upper case come back unchanged.
    for (const Case& c : cases) EXPECT_EQ(UnicodeUpper(c.in), c.out) << c.in;
    // Normalising a name trims the blanks and tabs around it as well as raising the case, so names
    // typed differently compare equal.
    EXPECT_EQ(Localization::NormalizeLanguageName("  Русский \t"), "РУССКИЙ");
}

TEST(DeviceLanguage, RegionPicksTheVariantAndFallsBackToItsNeighbours) {
    using V = std::vector<std::string>;
    struct Case {
        const char* locale;
        V names;
    } cases[] = {
        {"zh_CN.UTF-8", {"Chinese (Simplified)", "Chinese", "Chinese (Traditional)"}},
        {"zh_TW.UTF-8", {"Chinese (Traditional)", "Chinese", "Chinese (Simplified)"}},
        {"zh_HK", {"Chinese (Traditional)", "Chinese", "Chinese (Simplified)"}},
        {"zh", {"Chinese (Simplified)", "Chinese", "Chinese (Traditional)"}},
        {"pt_BR.UTF-8", {"Portuguese (Brazil)", "Portuguese", "Portuguese (Portugal)"}},
        {"pt_PT", {"Portuguese (Portugal)", "Portuguese", "Portuguese (Brazil)"}},
        {"fr_CA.UTF-8@euro", {"French"}},
        {"uk_UA", {"Ukrainian"}},
        {"C", {}},
        {"", {}},
    };
    // The order matters, because the first name found in the table wins: the region's own variant,
    // then the plain name, then the other variant. The encoding and anything after "@" play no
    // part, and "C" or an empty locale gives no candidates.
    for (const Case& c : cases) EXPECT_EQ(LanguageNames::CandidatesOfLocale(c.locale), c.names) << c.locale;
}

TEST(DeviceLanguage, LcAllThenLcMessagesThenLangDecide) {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[3];
    bool had[3];
    // The variables belong to the whole process, so their values are kept and put back for the
    // tests that follow. had tells a variable that was unset from one that was empty, and the text
    // is copied because the pointer from getenv may not survive the changes below.
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(vars[i]);
        had[i] = v != nullptr;
        if (v) saved[i] = v;
        unsetenv(vars[i]);
    }
    // The variables are set from the weakest to the strongest while the earlier ones stay in
    // place, so each check shows the new one overruling those before it.
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(StoredLanguageSettings::MessagesLocale(), "de_DE.UTF-8");
    setenv("LC_MESSAGES", "pt_BR.UTF-8", 1);
    EXPECT_EQ(StoredLanguageSettings().SystemLanguages().front(), "Portuguese (Brazil)");
    setenv("LC_ALL", "zh_TW", 1);
    EXPECT_EQ(StoredLanguageSettings().SystemLanguage(), "Chinese (Traditional)");
    for (int i = 0; i < 3; ++i) {
        if (had[i]) setenv(vars[i], saved[i].c_str(), 1);
        else unsetenv(vars[i]);
    }
}

TEST_F(ScreensTest, FirstStartTakesTheClosestVariantTheTableHas) {
    const char* table =
        "KEY\tEnglish\tPortuguese (Brazil)\tChinese (Simplified)\tChinese (Traditional)\n"
        "HOME\tHOME\tINÍCIO\t主页\t主頁\n";
    struct Case {
        const char* locale;
        const char* home;
    } cases[] = {{"pt_PT.UTF-8", "INÍCIO"}, {"pt_BR", "INÍCIO"}, {"zh_TW", "主頁"}, {"zh_CN", "主页"}, {"sv_SE", "HOME"}};
    for (const Case& c : cases) {
        // The settings have to be installed before SetLanguageIndex is called without an argument,
        // as that call picks the language from them.
        LanguageSettings::Install(std::make_unique<LocaleSettings>(c.locale));
        mReader->Parse(table);
        LanguageHandler::SetLanguageIndex();
        // For pt_PT the table has neither the Portugal variant nor plain Portuguese, so the third
        // candidate, Brazil, is taken. For sv_SE nothing matches and the first language, English,
        // is used.
        EXPECT_EQ(LanguageHandler::GetCurrentLanguageText("HOME"), c.home) << c.locale;
    }
}

TEST_F(ScreensTest, LanguagesAreChosenByTheirOwnNameAndShownInIt) {
    mReader->Parse("KEY\tEnglish\tRussian\tArabic\nHOME\tHOME\tДОМОЙ\tالرئيسية\n");
    SceneObject* o = SceneObject::Create("Chooser");
    auto* dd = o->AddComponent<Dropdown>();
    o->AddComponent<SelectLanguageHandler>();
    // The drop-down was given no options; the handler fills them from the table's languages, each
    // written in its own language and in table order.
    EXPECT_EQ(dd->mOptions, (std::vector<std::string>{"English", "Русский", "العربية"}));
    dd->SetValue(1);
    EXPECT_EQ(LanguageHandler::currentLanguageIndex(), 1);
    EXPECT_EQ(LanguageHandler::GetCurrentLanguageText("HOME"), "ДОМОЙ");
    // The language page's buttons name their languages the same way.
    SceneObject* page = SceneObject::Create("LanguagePage");
    SceneObject* board = SceneObject::Create("Board", page);
    std::vector<Text*> captions;
    // Each caption sits one level below its button, and the page has to find it there to write the
    // language's name.
    for (int i = 0; i < 3; ++i)
        captions.push_back(SceneObject::Create("Caption", SceneObject::Create("Button", board))->AddComponent<Text>());
    page->SetActive(false);
    auto* selection = page->AddComponent<LanguageSelection>();
    selection->Board = board;
    page->SetActive(true);
    EXPECT_EQ(captions[1]->mText, "Русский");
    EXPECT_EQ(captions[2]->mText, "العربية");
    // A language can be chosen by its own name, in any case: "русский" finds the column headed
    // Russian.
    LanguageHandler::SetLanguageIndex("русский");
    EXPECT_EQ(LanguageHandler::currentLanguageIndex(), 1);
    EXPECT_EQ(LanguageNames::Endonym("portuguese (brazil)"), "Português (Brasil)");
    struct Han {
        const char* name;
        int face;
    } han[] = {{"Japanese", 0}, {"Korean", 1}, {"Chinese (Simplified)", 2}, {"chinese", 2}, {"Chinese (Traditional)", 3}, {"Thai", 0}};
    // The number selects the form in which shared Han characters are drawn. Plain "chinese" counts
    // as simplified, and a language without a form of its own, such as Thai, gets 0.
    for (const Han& c : han) EXPECT_EQ(LanguageNames::HanVariant(c.name), c.face) << c.name;
    // A name that is not known comes back as it was given, so a table may hold a language the list
    // lacks.
    EXPECT_EQ(LanguageNames::Endonym("Klingon"), "Klingon");
}

TEST_F(ScreensTest, ALanguageChangeRewritesEveryShownTextAndMirrorsForArabic) {
    mReader->Parse(
        "KEY\tEnglish\tArabic\n"
        "HOME\tHOME\tالرئيسية\n"
        "LEVEL {0}-{1}\tLEVEL {0}-{1}\tالمستوى {0}-{1}\n");
    Text* caption = SceneObject::Create("Caption")->AddComponent<Text>();
    Text* level = SceneObject::Create("Level")->AddComponent<Text>();
    SceneObject* hidden = SceneObject::Create("Hidden");
    Text* later = hidden->AddComponent<Text>();
    // Hidden before its observer is attached, so this text is not on show when the language
    // changes.
    hidden->SetActive(false);
    // Attaching writes the text straight away, as the checks below read it without running a
    // frame.
    UITextObserver::Attach(caption, "HOME");
    UIFormatObserver::Attach(level, "LEVEL {0}-{1}", {"4", "2"});
    UIFormatObserver::Attach(later, "LEVEL {0}-{1}", {"1", "3"});
    EXPECT_EQ(caption->mText, "HOME");
    EXPECT_EQ(level->mText, "LEVEL 4-2");
    EXPECT_FALSE(Text::sRightToLeft);

    LanguageHandler::SetLanguageIndex(1);
    EXPECT_EQ(caption->mText, "الرئيسية");
    EXPECT_EQ(level->mText, "المستوى 4-2");
    // The direction is one setting for all texts and changes together with the language, in both
    // directions.
    EXPECT_TRUE(Text::sRightToLeft);
    // A text hidden during the change catches up when it is shown.
    hidden->SetActive(true);
    EXPECT_EQ(later->mText, "المستوى 1-3");
    // New values for the same label keep following the language.
    UIFormatObserver::Attach(level, "LEVEL {0}-{1}", {"5", "1"});
    LanguageHandler::SetLanguageIndex(0);
    EXPECT_EQ(level->mText, "LEVEL 5-1");
    EXPECT_FALSE(Text::sRightToLeft);
    // The Han form follows the language too.
    mReader->Parse("KEY\tEnglish\tChinese (Traditional)\nHOME\tHOME\t主頁\n");
    // The table was replaced, so index 1 now means Traditional Chinese, which uses face 3; going
    // back to English restores 0.
    LanguageHandler::SetLanguageIndex(1);
    EXPECT_EQ(TextCache::sCjkFace, 3);
    LanguageHandler::SetLanguageIndex(0);
    EXPECT_EQ(TextCache::sCjkFace, 0);
}

TEST_F(ScreensTest, ObserversRewriteOnlyWhatTheyWroteAndComposedTextsRefill) {
    mReader->Parse(
        "KEY\tEnglish\tFrench\n"
        "FULL\tFULL\tPLEIN\n"
        "Next energy in\tNext energy in\tProchaine énergie dans\n"
        "LEVEL {0}\tLEVEL {0}\tNIVEAU {0}\n"
        "PLAY\tPLAY\tJOUER\n");
    SceneObject* canvas = SceneObject::Create("Canvas");
    // A label that shows a key, then a countdown that code writes every second.
    Text* refill = PageBuilder::Label(canvas, "Refill", PageBuilder::TextKey{"FULL"}, {0, 0}, 40);
    EXPECT_EQ(refill->mText, "FULL");
    // Written past the observer, which must notice that the label no longer holds the text it put
    // there and leave it alone.
    refill->mText = "04:59";
    LanguageHandler::SetLanguageIndex(1);
    EXPECT_EQ(refill->mText, "04:59") << "a countdown is not overwritten by the key it replaced";
    // Attaching the key again hands the text back to the observer.
    UITextObserver::Attach(refill, "FULL");
    // The language is already French here, so attaching gives "PLEIN" at once.
    EXPECT_EQ(refill->mText, "PLEIN");
    LanguageHandler::SetLanguageIndex(0);
    EXPECT_EQ(refill->mText, "FULL");

    // A text put together from pieces builds itself again in the new language.
    std::string clock = "03:10";
    Text* next = PageBuilder::Label(canvas, "Next", "", {0, 0}, 40);
    // The function holds clock by reference and runs again on each language change, so the text
    // picks up the newer time along with the new words. clock must outlive the last change made in
    // this test.
    UIFillObserver::Attach(next, [&clock] { return LanguageHandler::GetCurrentLanguageText("Next energy in") + " " + clock; });
    EXPECT_EQ(next->mText, "Next energy in 03:10");
    // Changing the variable alone does not touch the label; the language change on the next line
    // causes the refill.
    clock = "03:09";
    LanguageHandler::SetLanguageIndex(1);
    EXPECT_EQ(next->mText, "Prochaine énergie dans 03:09");

    // One label switching from a key to a format follows whichever was attached last.
    Text* badge = PageBuilder::Label(canvas, "Badge", PageBuilder::TextKey{"PLAY"}, {0, 0}, 40);
    // French is still selected from the step above, so the key is shown translated from the start.
    EXPECT_EQ(badge->mText, "JOUER");
    // The format takes over from the key. If the key's observer still wrote to the label, the
    // changes below would bring back "PLAY" or "JOUER".
    UIFormatObserver::Attach(badge, "LEVEL {0}", {"7"});
    LanguageHandler::SetLanguageIndex(0);
    EXPECT_EQ(badge->mText, "LEVEL 7");
    LanguageHandler::SetLanguageIndex(1);
    EXPECT_EQ(badge->mText, "NIVEAU 7");

    // A button's caption from a key follows too; a caption given as a string stays as written.
    Button* play = PageBuilder::ButtonBox(canvas, "Play", PageBuilder::TextKey{"PLAY"}, {0, 0}, {200, 80},
                                          Theme::kGreen, Theme::kGreenDark, nullptr);
    // The same word as for the other button, but passed as a plain string and not as a TextKey, so
    // it is not looked up and stays "PLAY" in French.
    Button* plus = PageBuilder::ButtonBox(canvas, "Plus", "PLAY", {0, 0}, {200, 80}, Theme::kGreen, Theme::kGreenDark, nullptr);
    LanguageHandler::SetLanguageIndex(0);
    EXPECT_EQ(play->Object()->Find("Caption")->GetComponent<Text>()->mText, "PLAY");
    LanguageHandler::SetLanguageIndex(1);
    EXPECT_EQ(play->Object()->Find("Caption")->GetComponent<Text>()->mText, "JOUER");
    EXPECT_EQ(plus->Object()->Find("Caption")->GetComponent<Text>()->mText, "PLAY");

    // What is not a Text, such as an input field's placeholder, follows through an action.
    SceneObject* fieldObject = SceneObject::Create("Field", canvas);
    auto* field = fieldObject->AddComponent<InputField>();
    // The action runs once when attached, which is why the placeholder is already French on the
    // next line, and again on each change. It is attached to the field's own object, the owner of
    // the pointer it captures.
    ActionObserver::Attach(fieldObject, [field] { field->mPlaceholder = LanguageHandler::GetCurrentLanguageText("PLAY"); });
    EXPECT_EQ(field->mPlaceholder, "JOUER");
    LanguageHandler::SetLanguageIndex(0);
    EXPECT_EQ(field->mPlaceholder, "PLAY");
}
