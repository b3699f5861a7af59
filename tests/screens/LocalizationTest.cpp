/*
 * Checks the path of a text from the table file to the screen: parsing into one column per
 * language, choosing and storing a language index, looking keys up, and rewriting the observers
 * when the index changes. Most tests use small tables, either in a local reader or in the
 * fixture's mReader, which the lookups go through. The PackagedTable tests instead load the
 * shipped table and hold it against the keys in the sources and the tutorial texts in the levels.
 * The stored index, the scene-loading flag and the installed settings are shared, so the order of
 * steps within a test matters.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include "ScreensFixture.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/presentation/Observers.h"

using Localization::TextReader;

TEST_F(ScreensTest, HeaderGivesTrimmedUpperCaseLanguagesAndFirstRowWins) {
    TextReader r;
    r.Parse("KEY\tEnglish\tFrench\nA\ta1\ta2\nA\tdup1\tdup2\n");
    ASSERT_EQ(r.allLanguages.size(), 2u);
    // The count belongs to the class, not to one reader, so parsing with any reader sets it.
    EXPECT_EQ(TextReader::numberOfLanguages, 2);
    EXPECT_EQ(r.allLanguages[0].name, "ENGLISH");
    EXPECT_EQ(r.allLanguages[1].name, "FRENCH");
    EXPECT_EQ(r.allLanguages[0].ValueOfKey("A"), "a1");
    EXPECT_EQ(r.allLanguages[1].ValueOfKey("A"), "a2");
}

TEST_F(ScreensTest, ReaderCopesWithShortRowsTrailingRowsAndWindowsLineEnds) {
    TextReader r;
    // The "Short" row ends before the French column, so French lacks the key altogether, though
    // its lookup still gives an empty string. Carriage returns must not stay on the last cell, and
    // blank lines must not create an empty key.
    r.Parse("KEY\tEnglish\tFrench\r\nShort\tonly english\r\n Spaced \t keep \tgardez\r\n\r\n\n");
    ASSERT_EQ(r.allLanguages.size(), 2u);
    EXPECT_EQ(r.allLanguages[0].ValueOfKey("Short"), "only english");
    EXPECT_FALSE(r.allLanguages[1].HasKey("Short"));
    EXPECT_EQ(r.allLanguages[1].ValueOfKey("Short"), "");
    // Keys and texts are used exactly as written.
    EXPECT_EQ(r.allLanguages[0].ValueOfKey(" Spaced "), " keep ");
    EXPECT_EQ(r.allLanguages[1].ValueOfKey(" Spaced "), "gardez");
    EXPECT_FALSE(r.allLanguages[0].HasKey(""));
}

TEST_F(ScreensTest, EmptyTableHasNoLanguagesAndLookupsAreBlank) {
    TextReader r;
    EXPECT_FALSE(r.Parse(""));
    EXPECT_TRUE(r.allLanguages.empty());
    // The fixture's reader is emptied too, because the handler looks texts up there and not in the
    // local reader.
    mReader->Parse("");
    EXPECT_EQ(LanguageHandler::GetCurrentLanguageText("LEVEL"), "");
}

TEST_F(ScreensTest, LookupFollowsStoredIndexAndFallsBackWhenOutOfRange) {
    EXPECT_EQ(LanguageHandler::GetCurrentLanguageText("LEVEL"), "LEVEL");
    // An unknown key gives an empty text, not the key itself, so a missing row shows up as a blank
    // caption.
    EXPECT_EQ(LanguageHandler::GetCurrentLanguageText("Missing key"), "");
    LanguageHandler::SetLanguageIndex(1);
    EXPECT_EQ(LanguageHandler::GetCurrentLanguageText("LEVEL"), "NIVEAU");
    // A stored index from a table that had more columns reads as the first language.
    mSettings->SetInt("LanguageIndex", 7);
    // The table has two columns, so 7 is past the end and reads as 0. The negative index below
    // takes the same way out.
    EXPECT_EQ(LanguageHandler::currentLanguageIndex(), 0);
    EXPECT_EQ(LanguageHandler::GetCurrentLanguageText("LEVEL"), "LEVEL");
    mSettings->SetInt("LanguageIndex", -2);
    EXPECT_EQ(LanguageHandler::GetCurrentLanguageText("LEVEL"), "LEVEL");
}

TEST_F(ScreensTest, FirstStartChoosesDeviceLanguageOnlyWhenTableHasIt) {
    // "French" matches column 1 and "english" column 0 whatever the case. "German" is not in the
    // table: nothing is stored and the index reads as 0, so the device language can still be
    // picked at a later start.
    struct Case {
        const char* device;
        bool stored;
        int index;
    } cases[] = {{"French", true, 1}, {"english", true, 0}, {"German", false, 0}};
    for (const Case& c : cases) {
        auto s = std::make_unique<MemoryLanguageSettings>(c.device);
        // Install takes the ownership, so the plain pointer is fetched before the move. It is used
        // only until the next Install.
        MemoryLanguageSettings* raw = s.get();
        LanguageSettings::Install(std::move(s));
        LanguageHandler::SetLanguageIndex();
        EXPECT_EQ(raw->Has("LanguageIndex"), c.stored) << c.device;
        EXPECT_EQ(LanguageHandler::currentLanguageIndex(), c.index) << c.device;
    }
    // A choice already stored is kept whatever the device says.
    auto s = std::make_unique<MemoryLanguageSettings>("French");
    s->SetInt("LanguageIndex", 0);
    LanguageSettings::Install(std::move(s));
    LanguageHandler::SetLanguageIndex();
    EXPECT_EQ(LanguageHandler::currentLanguageIndex(), 0);
}

TEST_F(ScreensTest, ChoiceByNameIgnoresUnknownNames) {
    LanguageHandler::SetLanguageIndex("french");
    EXPECT_EQ(LanguageHandler::currentLanguageIndex(), 1);
    LanguageHandler::SetLanguageIndex("Klingon");
    // The index stays at 1, the choice made before, rather than dropping back to the first
    // language.
    EXPECT_EQ(LanguageHandler::currentLanguageIndex(), 1);
}

TEST_F(ScreensTest, ObserversWaitForSceneLoadThenFollowEveryLanguageChange) {
    // The flag is set by hand to act as a scene still loading; an observer added now must leave
    // its text alone until OnSceneLoaded.
    LanguageHandler::isSceneLoading = true;
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Text>("placeholder");
    a->AddComponent<UITextObserver>("LEVEL");
    EXPECT_EQ(a->GetComponent<Text>()->mText, "placeholder");  // waits for the load
    LanguageHandler::OnSceneLoaded();
    EXPECT_EQ(a->GetComponent<Text>()->mText, "LEVEL");

    // Shown in a loaded scene: written at once.
    SceneObject* b = SceneObject::Create("B");
    b->AddComponent<Text>("");
    b->AddComponent<UITextObserver>("COINS TO EARN:");
    EXPECT_EQ(b->GetComponent<Text>()->mText, "COINS TO EARN:");

    // Pictures follow the index whatever their key.
    SceneObject* c = SceneObject::Create("C");
    auto* img = c->AddComponent<Image>();
    auto* io = c->AddComponent<ImageObserver>("no such key");
    io->targetImg = img;
    io->sourceSprites = {Sprite::Emoji("🇬🇧"), Sprite::Emoji("🇫🇷")};
    // Called directly with an empty text, as a key without a row would give. The picture must
    // still be set, since it is chosen by index: sprite 0 now, sprite 1 after the switch below.
    io->OnLanguageChanged("");
    EXPECT_EQ(img->mSprite.mEmoji, "🇬🇧");

    // One change must reach all the shown observers, both the one that waited for the load and the
    // one written at once.
    LanguageHandler::SetLanguageIndex(1);
    EXPECT_EQ(a->GetComponent<Text>()->mText, "NIVEAU");
    EXPECT_EQ(b->GetComponent<Text>()->mText, "PIÈCES À GAGNER :");
    EXPECT_EQ(img->mSprite.mEmoji, "🇫🇷");

    // Hidden observers are no longer rewritten.
    a->SetActive(false);
    LanguageHandler::SetLanguageIndex(0);
    EXPECT_EQ(a->GetComponent<Text>()->mText, "NIVEAU");
    EXPECT_EQ(b->GetComponent<Text>()->mText, "COINS TO EARN:");
}

// Follows the loading flag across a scene change: the first step with a handler clears it,
// destroying that handler raises it again, and a label made in between stays blank until the next
// handler has run its first step.
TEST_F(ScreensTest, HandlerOfNewSceneWritesObserversOnceItsSceneRuns) {
    SceneObject* h = SceneObject::Create("Handler");
    h->AddComponent<LanguageHandler>();
    Engine::Step(1.0f / 60);
    EXPECT_FALSE(LanguageHandler::isSceneLoading);
    h->Destroy();
    Engine::Step(1.0f / 60);
    EXPECT_TRUE(LanguageHandler::isSceneLoading);
    SceneObject* o = SceneObject::Create("Label");
    o->AddComponent<Text>("");
    o->AddComponent<UITextObserver>("LEVEL");
    EXPECT_EQ(o->GetComponent<Text>()->mText, "");
    SceneObject::Create("Handler2")->AddComponent<LanguageHandler>();
    Engine::Step(1.0f / 60);
    EXPECT_EQ(o->GetComponent<Text>()->mText, "LEVEL");
}

// Every key the code looks up by a literal must be in the packaged table, in every language.
// A table with a damaged byte is refused as a whole, with the line and byte named, rather than a page
// later drawing (or failing to draw) a broken text; a table that was good before is replaced.
TEST_F(ScreensTest, TableThatIsNotUtf8IsRefusedWithWhereItBreaks) {
    // Places count from 1, in bytes within the line, and name the first byte of the bad sequence.
    // In the first case A, tab, a, 1, tab, a fill bytes 1 to 6, so the lone 0xE9 is byte 7. In the
    // cut case the sequence starts at byte 4, though the text ends at byte 5.
    struct Case {
        const char* name;
        std::string table;
        const char* where;
    } cases[] = {
        {"lone byte in a text", "KEY\tEnglish\tFrench\nA\ta1\ta\xE9\n", "line 2, byte 7"},
        {"cut sequence at the end", "KEY\tEnglish\nA\ta\xE2\x82", "line 2, byte 4"},
        {"overlong form in the header", "KEY\tEngl\xC1\xA9sh\nA\ta\n", "line 1, byte 9"},
        {"surrogate in a key", "KEY\tEnglish\n\xED\xA0\x80\tx\n", "line 2, byte 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextReader r;
        // A good table goes in first, so the empty language list below proves that a refused table
        // also clears what was loaded before.
        ASSERT_TRUE(r.Parse("KEY\tEnglish\nA\ta\n"));
        EXPECT_FALSE(r.Parse(c.table));
        EXPECT_TRUE(r.allLanguages.empty());
        EXPECT_NE(r.parseError.find(c.where), std::string::npos) << r.parseError;
    }

    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path dir = fs::temp_directory_path() / ("sizzle-table-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The literal is split after \xFF because a hex escape takes in every hex digit that follows,
    // and E is one. The stream is a temporary, closed at the end of the statement, so the file is
    // complete before it is loaded.
    std::ofstream(dir / "MultiLanguageData.tsv", std::ios::binary) << "KEY\tEnglish\nLEVEL\tLEV\xFF" "EL\n";
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
    TextReader r;
    EXPECT_FALSE(r.LoadResource(dir.string()));
    // The sink holds a reference to the local list, so it is removed before the checks: a failed
    // ASSERT returns at once and would leave it installed. The folder is deleted ahead of them for
    // the same reason.
    Log::SetSink(nullptr);
    fs::remove_all(dir);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("MultiLanguageData.tsv"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("line 2, byte 10: not UTF-8 text (0xFF)"), std::string::npos) << lines[0];
}

TEST(PackagedTable, HoldsEveryKeyTheCodeUses) {
    namespace fs = std::filesystem;
    Localization::TextReader table;
    ASSERT_TRUE(table.LoadResource(SIZZLE_CONTENT_DIR));
    ASSERT_FALSE(table.allLanguages.empty());
    EXPECT_EQ(table.allLanguages[0].name, "ENGLISH");

    // A lookup, a label built from a key, or a key attached to a text by its observer.
    std::regex use(R"re((?:GetCurrentLanguageText\(|TextKey\{|Observer::Attach\([^;"]*?,)\s*"((?:[^"\\]|\\.)*)"\s*[)},])re");
    // Each entry joins language, key and file name, so a key used several times in one file is
    // reported once per language.
    std::set<std::string> missing;
    int found = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(SIZZLE_SOURCE_DIR) / "src")) {
        auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        // The file is searched as one string, not line by line, so a call whose key stands on the
        // next line is found as well.
        std::string text = ss.str();
        for (std::sregex_iterator it(text.begin(), text.end(), use), end; it != end; ++it) {
            std::string key = (*it)[1];
            ++found;
            for (const auto& lang : table.allLanguages)
                if (!lang.HasKey(key)) missing.insert(lang.name + ": " + key + " (" + e.path().filename().string() + ")");
        }
    }
    // Without this the test would pass when the pattern or the source folder no longer matches
    // anything.
    EXPECT_GT(found, 0);
    // ADD_FAILURE does not stop the test, so one run lists all the missing keys.
    for (const auto& m : missing) ADD_FAILURE() << "missing localization key " << m;
    // English texts are their keys, but for the keys whose wording the code keeps and whose English
    // reads better as a sentence.
    const std::map<std::string, std::string> reworded = {
        {"Please Agree Privacy Policy", "Please agree to the Privacy Policy"},
        {"Please Agree User Agreement", "Please agree to the User Agreement"},
    };
    // Walks the whole English column, not just the keys found in the sources, so a changed English
    // wording fails here unless it is listed above.
    for (const auto& [k, v] : table.allLanguages[0].keyValuePair) {
        auto r = reworded.find(k);
        EXPECT_EQ(r == reworded.end() ? k : r->second, v);
    }
}

// A tutorial step shows its text through the table: a text without a row would show an empty card.
TEST(PackagedTable, HoldsEveryTutorialText) {
    Localization::TextReader table;
    ASSERT_TRUE(table.LoadResource(SIZZLE_CONTENT_DIR));
    std::string error;
    // Fills the global Modules::mLevelData, which the loop below reads and the last line clears,
    // so that later tests do not find the packaged levels there.
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    std::set<std::string> texts;
    for (const LevelData& level : Modules::mLevelData)
        for (const SubLevelData& sub : level.mSubLevelData)
            for (const IntroSteps& step : sub.mIntro.mIntroSteps) {
                // A step that shows no card needs no text, so its description is not checked.
                if (!step.mShowDescription) continue;
                EXPECT_FALSE(step.mDescription.empty()) << "sub-level " << sub.mSubLevelNo << " step " << step.mName
                                                        << " shows a card without a text";
                // The set keeps each text once, so a text shared by several steps is looked up
                // once per language.
                texts.insert(step.mDescription);
            }
    // With no texts collected the loop below would check nothing and still pass.
    EXPECT_FALSE(texts.empty()) << "the packaged levels teach something";
    for (const std::string& text : texts)
        for (const auto& lang : table.allLanguages)
            EXPECT_TRUE(lang.HasKey(text)) << lang.name << " has no row for tutorial text \"" << text << "\"";
    Modules::mLevelData.clear();
}

TEST(DeviceLanguage, LocaleNamesReadAsLanguageNames) {
    // Region and encoding do not matter: "fr_FR.UTF-8" gives French and the bare "de" gives
    // German. "C", "POSIX" and an empty locale name no language, so the result is empty instead of
    // defaulting to English.
    struct Case {
        const char* locale;
        const char* name;
    } cases[] = {{"fr_FR.UTF-8", "French"}, {"en_US", "English"}, {"de", "German"}, {"C", ""}, {"", ""},
                 {"POSIX", ""}};
    for (const Case& c : cases) EXPECT_EQ(StoredLanguageSettings::LanguageOfLocale(c.locale), c.name) << c.locale;
}
