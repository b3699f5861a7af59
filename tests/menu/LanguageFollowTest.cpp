// Every shown text follows a change of language while its page is open. Each page of the menu and
// of the level is opened in English, the language is switched to a stand-in language in which every
// key reads differently ("[[LEVEL]]"), and any visible text still showing the English text of a key
// fails the test with the object that shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/data/SceneName.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Localization.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "platform/AppInfo.h"
#include "platform/DateTimeText.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "support/GameHarness.h"
#include "services/bridge/ServiceCanvas.h"
#include "services/promo/RatePopUp_Torvane.h"
#include "services/promo/SliderMenuAdHandler.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The packaged keys with English and a stand-in language that changes every text but keeps its
// places ("{0}") and digits, so formats still fill.
struct PseudoTable {
    std::string text;
    std::set<std::string> english;  // the English texts that the stand-in shows differently
};

PseudoTable MakePseudoTable() {
    Localization::TextReader base;
    base.Parse(ReadFile(std::string(SIZZLE_CONTENT_DIR) + "/MultiLanguageData.tsv"));
    PseudoTable t;
    t.text = "KEY\tEnglish\tPseudo\n";
    const auto& en = base.allLanguages.at(0);
    for (size_t r = 1; r < base.splitTextsIntoLines.size(); ++r) {
        const std::string& row = base.splitTextsIntoLines[r];
        const std::string key = row.substr(0, row.find('\t'));
        if (key.empty() || !en.HasKey(key)) continue;
        const std::string value = en.ValueOfKey(key);
        t.text += key + "\t" + value + "\t" + (value.empty() ? "" : "[[" + value + "]]") + "\n";
        if (!value.empty()) t.english.insert(value);
    }
    return t;
}

std::string PathOf(const SceneObject* o) {
    std::string path;
    for (; o; o = o->Parent()) path = "/" + o->Name() + path;
    return path;
}

// Visible texts that still show an English text of the table; `translated` counts those in the
// stand-in language, so a page that shows nothing cannot pass.
std::vector<std::string> StaleTexts(const std::set<std::string>& english, int& translated) {
    std::vector<std::string> out;
    translated = 0;
    for (Scene* scene : Engine::Scenes())
        for (const auto& root : scene->Roots())
            for (Text* t : root->GetComponentsInChildren<Text>()) {
                if (!t->Enabled()) continue;
                if (t->mText.find("[[") != std::string::npos) ++translated;
                else if (english.count(t->mText)) out.push_back(PathOf(t->Object()) + " = \"" + t->mText + "\"");
            }
    return out;
}

class LanguageFollow : public GameTest {
protected:
    LanguageFollow() {
        mGame.mFolder = "sizzle-langfollow";
        mGame.mLevelScene = true;
    }
    void SetUp() override {
        GameTest::SetUp();
        if (HasFatalFailure()) return;
        PlayedNineLevels();
        mTable = MakePseudoTable();
    }
    void UsePseudoTable() {
        auto* reader = Localization::TextReader::Instance();
        ASSERT_NE(reader, nullptr);
        reader->Parse(mTable.text);
        LanguageHandler::SetLanguageIndex("English");
    }
    // Switches to the stand-in language with the page open and reports what stayed English.
    void ExpectAllFollow(const std::string& page, bool showsTableText = true) {
        LanguageHandler::SetLanguageIndex("Pseudo");
        Engine::RunFrames(2);
        int translated = 0;
        for (const std::string& s : StaleTexts(mTable.english, translated)) ADD_FAILURE() << page << ": " << s;
        if (showsTableText) {
            EXPECT_GT(translated, 0) << page << " shows no text of the table";
        }
        LanguageHandler::SetLanguageIndex("English");
        Engine::RunFrames(2);
    }

    PseudoTable mTable;
};

TEST_F(LanguageFollow, EveryMenuPageRewritesItsTextsAtOnce) {
    SceneManager::Load(SceneName::mGameMenu);
    Engine::Step(0);
    Engine::RunFrames(90);
    UsePseudoTable();
    Engine::RunFrames(2);
    ExpectAllFollow("title");
    auto* ui = UIManagerMenu::Instance();
    ASSERT_NE(ui, nullptr);
    ui->FButtonsMenu(0);
    Engine::RunFrames(150);
    // The day's bonus opens by itself on the map; it is checked below with the other pages.
    ui->FClosePage(PagesMenu::DailyBonus);
    Engine::RunFrames(30);
    ExpectAllFollow("map");

    SamplePageState(ui);
    for (int p = int(PagesMenu::LevelTarget); p < int(PagesMenu::Loading); ++p) {
        const auto page = PagesMenu(p);
        if (size_t(p) >= ui->mPages.size() || !ui->mPages[size_t(p)].Get()) continue;
        ui->FShowPage(page);
        Engine::RunFrames(60);
        ExpectAllFollow("menu page " + std::to_string(p) + " (" + ui->mPages[size_t(p)]->Name() + ")");
        ui->FClosePage(page);
        Engine::RunFrames(30);
    }

    // The service layer's own popups over the menu.
    SceneObject* rate = RatePopUp_Torvane::Build(ServiceCanvas::Get());
    ASSERT_NE(rate, nullptr);
    rate->SetActive(true);
    Engine::RunFrames(60);
    ExpectAllFollow("rate popup");
    rate->SetActive(false);
    // The menu scene carries the slider already.
    auto* slider = SliderMenuAdHandler::Instance();
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(slider->SliderMenuAd, nullptr);
    slider->SliderMenuAd->SetActive(true);
    Engine::RunFrames(60);
    ExpectAllFollow("more games");
    slider->SliderMenuAd->SetActive(false);
}

TEST_F(LanguageFollow, EveryLevelPageRewritesItsTextsAtOnce) {
    Modules::mLevelNoCurrent = 3;
    SceneManager::SetBackgroundLoadFrames(2);
    SceneManager::Load(SceneName::mGameMain);
    Engine::Step(0);
    Engine::RunFrames(30);
    UsePseudoTable();
    auto* ui = UIManagerMain::Instance();
    ASSERT_NE(ui, nullptr);
    ExpectAllFollow("level start");
    Engine::RunFrames(420);
    // Only numbers on the HUD while no combo runs.
    ExpectAllFollow("level HUD", false);
    Modules::mIntroDescription = "Tap the plate to serve the shrimp.";
    for (int p = int(PagesMain::LevelTarget); p < int(PagesMain::Loading); ++p) {
        const auto page = PagesMain(p);
        if (size_t(p) >= ui->mPages.size() || !ui->mPages[size_t(p)].Get()) continue;
        ui->FShowPage(page);
        Engine::RunFrames(90);
        ExpectAllFollow("level page " + std::to_string(p) + " (" + ui->mPages[size_t(p)]->Name() + ")");
        ui->FClosePage(page);
        Engine::RunFrames(30);
    }
}

}  // namespace
