// A headless level (the level suite's small room) with the real level pages on a canvas.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/LanguageSettings.h"
#include "game/presentation/Localization.h"
#include "game/ui/level/LevelScreens.h"
#include "game/ui/level/PageGamePlay.h"
#include "game/ui/level/PageLevelTarget.h"
#include "game/ui/level/PageResult.h"
#include "level/LevelFixture.h"

// A test calls BuildScreens before it touches the page pointers, which are null until then. The
// pages belong to the scene; the fixture only borrows them.
class LevelScreensTest : public level_test::LevelTest {
protected:
    // The base class goes first, because the reader needs an engine to create its object in.
    // Settings held in memory keep a language choice stored on the machine out of the tests.
    void SetUp() override {
        LevelTest::SetUp();
        LanguageSettings::Install(std::make_unique<MemoryLanguageSettings>());
        // The observer list is static and outlives a test, so entries left by an earlier one are
        // dropped here and again in TearDown.
        LanguageHandler::observers.clear();
        mReader = SceneObject::Create("Reader")->AddComponent<Localization::TextReader>();
        mReader->LoadResource(SIZZLE_CONTENT_DIR);
        Modules::mDailyTasksActivated = {DailyTasksType::CompleteLevels, DailyTasksType::Achieve3Star,
                                         DailyTasksType::EarnCoins};
    }
    void TearDown() override {
        LevelTest::TearDown();
        LanguageSettings::Install(nullptr);
        LanguageHandler::observers.clear();
    }
    // The level at index 0 of the table (or `levelNo` when the table is padded to it).
    void BuildScreens(LevelData level, int levelNo = 0) {
        Build(std::move(level));
        if (levelNo > 0) {
            // The padded table repeats level 0 up to the wanted index: levelNo 3 gives four equal
            // entries, so index 3 is valid and still describes the level just built.
            std::vector<LevelData> table(size_t(levelNo) + 1, Modules::mLevelData[0]);
            Modules::mLevelData = table;
            Modules::mLevelNoCurrent = levelNo;
        }
        SceneObject* canvas = SceneObject::Create("Canvas");
        std::vector<Ref<SceneObject>> pages = BuildLevelScreens(canvas, ui);
        // FSetPages takes the whole list, so a slot that BuildLevelScreens left empty is filled
        // with the page the manager already had.
        for (size_t i = 0; i < pages.size(); ++i)
            if (!pages[i].Get()) pages[i] = ui->mPages[i];
        ui->FSetPages(pages);
        // PageOf reads the manager's list, so these lookups have to come after FSetPages.
        hud = PageOf<PageGamePlay>(PagesMain::GamePlay);
        card = PageOf<PageLevelTarget>(PagesMain::LevelTarget);
        complete = PageOf<PageLevelComplete>(PagesMain::LevelComplete);
        fail = PageOf<PageLevelFail>(PagesMain::LevelFail);
    }
    template <class T>
    T* PageOf(PagesMain p) const {
        // The slot must hold a page, since it is used unchecked. A page without a T gives null.
        return ui->mPages[size_t(p)]->GetComponent<T>();
    }
    int LitSteps() const {
        int n = 0;
        // A step counts as lit only if its parents are active too, so a hidden panel gives 0.
        for (SceneObject* s : hud->mComboSteps) n += s->ActiveInHierarchy();
        return n;
    }

    Localization::TextReader* mReader = nullptr;
    PageGamePlay* hud = nullptr;
    PageLevelTarget* card = nullptr;
    PageLevelComplete* complete = nullptr;
    PageLevelFail* fail = nullptr;
};
