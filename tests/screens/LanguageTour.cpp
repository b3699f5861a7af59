// Headless pictures of the level screens in five scripts, for eyeballing: each language from the
// packaged table when it has that language, else from the sample translations.
//   SIZZLE_SHOTS=<dir> screens_tests --gtest_filter=LanguageTour.*
// The language is switched while the pages are open, so the pictures also show every caption
// following the change at once. Without the variable the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/FrontEnd.h"
#include "support/PictureCheck.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/level/GameManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Localization.h"
#include "game/data/SceneName.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/meta/PageSettings.h"
#include "game/ui/widgets/ToastController.h"
#include "platform/AppInfo.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"

namespace {

// Rounds to whole steps of 1/60 s by adding 0.5 before the cut, so 0.05 s gives 3 steps and 0.9 s
// gives 54. Drawing happens once, after the last step, so a picture taken next shows the state at
// the end of the wait.
void Frames(FrontEnd& front, float seconds) {
    int n = int(seconds * 60 + 0.5f);
    for (int i = 0; i < n; ++i) Engine::Step(1.0f / 60);
    front.Render();
}

// Binary mode keeps the line ends and the bytes of the non-Latin texts as they are. A file that
// cannot be opened gives an empty string, not an error, so a wrong path shows up later as a table
// without content.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The packaged table, and beside it each sample language that the packaged table does not carry yet
// (keys without a sample keep English). Once the translations land the pictures show the real texts.
std::string MergedTable(const std::string& packaged, const std::string& samples) {
    Localization::TextReader base, extra;
    base.Parse(packaged);
    extra.Parse(samples);
    // Both readers store header names trimmed and in upper case, so plain equality is enough:
    // "Thai" in one table and "THAI" in the other count as the same language.
    auto packagedHas = [&base](const std::string& name) {
        for (const auto& lang : base.allLanguages)
            if (lang.name == name) return true;
        return false;
    };
    // The pointers refer into the two readers' own vectors. They hold because both readers live to
    // the end of the function and neither is parsed again. Packaged columns go first, which keeps
    // their indexes, with English at 0.
    std::vector<const Localization::Language*> columns;
    for (const auto& lang : base.allLanguages) columns.push_back(&lang);
    for (const auto& lang : extra.allLanguages)
        if (!packagedHas(lang.name)) columns.push_back(&lang);
    std::string out = "KEY";
    for (const auto* lang : columns) out += "\t" + lang->name;
    out += "\n";
    // Row 0 is the header, already written above from the collected columns. Only packaged rows
    // are walked, so a key found just in the samples is dropped.
    for (size_t r = 1; r < base.splitTextsIntoLines.size(); ++r) {
        const std::string& row = base.splitTextsIntoLines[r];
        // For a row without a tab, find gives npos and substr takes the whole row as the key.
        const std::string key = row.substr(0, row.find('\t'));
        if (key.empty()) continue;
        out += key;
        const std::string english = base.allLanguages[0].ValueOfKey(key);
        // Each cell falls back on its own: a Thai sample with this key gives the Thai text, and
        // one without it repeats the English text, so no column ends up short. This needs English
        // to be the first packaged column.
        for (const auto* lang : columns) out += "\t" + (lang->HasKey(key) ? lang->ValueOfKey(key) : english);
        out += "\n";
    }
    return out;
}

}  // namespace

TEST(LanguageTour, LevelScreensInEveryScript) {
    PictureCheck pictures("languages");
    if (!pictures.Enabled()) GTEST_SKIP() << "set SIZZLE_SHOTS to a folder to take the pictures";
    const std::string out = pictures.Folder();
    AppInfo::SetDataPath(out + "/data");
    FrontEnd front;
    FrontEndOptions fo;
    fo.mHeadless = true;
    ASSERT_TRUE(front.Open(fo)) << front.Error();
    std::string error;
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    ASSERT_TRUE(RegisterGameScene(SIZZLE_CONTENT_DIR, error)) << error;
    RegisterLoadingScene(SIZZLE_CONTENT_DIR);
    ASSERT_TRUE(RegisterMenuScene(SIZZLE_CONTENT_DIR, error)) << error;
    // The level number and the first-visit flag are set before any scene is loaded, so they are in
    // place when GameMain starts.
    Modules::mLevelNoCurrent = 3;
    Modules::Save().mIsFirstVisit = false;
    SceneManager::SetBackgroundLoadFrames(2);
    SceneManager::Load(kLoadingSceneName);
    // A step of zero seconds gives the engine a pass after the load request without spending time,
    // so the second that follows is counted in full.
    Engine::Step(0);
    Frames(front, 1.0f);

    auto* reader = Localization::TextReader::Instance();
    ASSERT_NE(reader, nullptr);
    const auto fixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures" / "SampleTranslations.tsv";
    // The merged table replaces the one in the shared reader, and must do so before the first
    // switch. SetLanguageIndex ignores a name the table lacks, so the pictures would otherwise
    // keep the former language under the new file name.
    reader->Parse(MergedTable(ReadFile(std::string(SIZZLE_CONTENT_DIR) + "/MultiLanguageData.tsv"), ReadFile(fixtures.string())));
    const char* languages[] = {"Arabic", "Hindi", "Thai", "Japanese", "Russian"};

    SceneManager::Load("GameMain");
    Engine::Step(0);
    Frames(front, 0.9f);
    for (const char* lang : languages) {
        LanguageHandler::SetLanguageIndex(lang);
        // Three steps per language, 15 for all five, or 0.25 s. With the 0.9 s before the loop,
        // the last picture is taken about 1.15 s into the scene, so the five show nearly the same
        // moment of the start.
        Frames(front, 0.05f);
        std::string name = lang;
        // The cast matters because tolower is undefined for negative values, which a plain char
        // may hold.
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        pictures.Take(front, out + "/lang_start_" + name + ".png");
    }
    LanguageHandler::SetLanguageIndex("English");
    Frames(front, 7.0f);
    auto* ui = UIManagerMain::Instance();
    ASSERT_NE(ui, nullptr);
    // The booster count and the payment are set by hand, since nothing in this run plays the level
    // to earn them.
    ui->mBoosterCount = 3;
    if (auto* gm = GameManager::Instance()) gm->mLevelPayment = 180;
    for (const char* lang : languages) {
        std::string name = lang;
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        // Set once per pass, ahead of the toast and the three pages, so all four pictures of the
        // pass are in this language.
        LanguageHandler::SetLanguageIndex(lang);
        if (auto* t = ToastController::Instance()) t->FShowToast("50 Coins Added Successfully");
        Frames(front, 0.4f);
        pictures.Take(front, out + "/lang_hud_" + name + ".png");
        // Open in the previous language, then switch while it shows.
        ui->FShowPage(PagesMain::LevelComplete);
        // Each page gets its own wait before its picture, here 126 steps, and half a second after
        // closing so that the next one does not open on top of it.
        Frames(front, 2.1f);
        pictures.Take(front, out + "/lang_complete_" + name + ".png");
        ui->FClosePage(PagesMain::LevelComplete);
        Frames(front, 0.5f);
        ui->FShowPage(PagesMain::LevelFail);
        Frames(front, 1.6f);
        pictures.Take(front, out + "/lang_fail_" + name + ".png");
        ui->FClosePage(PagesMain::LevelFail);
        Frames(front, 0.5f);
        ui->FShowPage(PagesMain::Settings);
        Frames(front, 1.0f);
        pictures.Take(front, out + "/lang_settings_" + name + ".png");
        // Through its own button: the page holds the level still while it is open.
        if (auto* settings = ui->mPages[size_t(PagesMain::Settings)]->GetComponent<PageSettingsController>())
            settings->FButtons(int(PageSettingsController::ButtonsSettings::Close));
        Frames(front, 0.5f);
    }

    // The menu's target page, where the player picks boosters before a level.
    LanguageHandler::SetLanguageIndex("English");
    SceneManager::Load(SceneName::mGameMenu);
    Engine::Step(0);
    Frames(front, 1.5f);
    auto* menu = UIManagerMenu::Instance();
    ASSERT_NE(menu, nullptr);
    menu->FButtonsMenu(0);
    Frames(front, 2.0f);
    menu->FClosePage(PagesMenu::DailyBonus);
    Frames(front, 0.5f);
    // Slots 0, 1, 2, 6 and 7 are unlocked, but only 0 and 2 have stock, so the save holds locked,
    // empty and stocked slots together.
    Modules::Save().mPowerUpsUnlocked = {1, 1, 1, 0, 0, 0, 1, 1, 0};
    Modules::Save().mPowerUpsAvailable = {2, 0, 3, 0, 0, 0, 0, 0, 0};
    for (const char* lang : languages) {
        std::string name = lang;
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        Modules::mLevelNoCurrent = 11;
        menu->FShowPage(PagesMenu::LevelTarget);
        Frames(front, 0.3f);
        // The page has been open in English for 18 steps when the language changes, so the picture
        // depends on its captions following the switch.
        LanguageHandler::SetLanguageIndex(lang);
        Frames(front, 1.7f);
        pictures.Take(front, out + "/lang_target_" + name + ".png");
        menu->FClosePage(PagesMenu::LevelTarget);
        Frames(front, 0.6f);
        // Back to English before the next pass; otherwise the page would open in the language of
        // the pass before.
        LanguageHandler::SetLanguageIndex("English");
    }
    // The engine is reset while the front end is still open, and only then is the front end
    // closed.
    Engine::Reset();
    front.Close();
}
