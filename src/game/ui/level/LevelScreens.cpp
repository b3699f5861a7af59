/*
 * Builds the level scene's screens on one canvas and returns them in a list indexed by PagesMain
 * value. Most pages also receive the manager, while Settings is told which scene it serves and
 * Loading gets only the canvas. The tutorial highlight is built last and is not in the list; the
 * manager, if there is one, keeps the pointer to it.
 */
#include "game/ui/level/LevelScreens.h"

#include "engine/SceneObject.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/LoadingPage.h"
#include "game/ui/framework/Pages.h"
#include "game/ui/level/PageGamePlay.h"
#include "game/ui/level/PageExitLevel.h"
#include "game/ui/level/PageLevelTarget.h"
#include "game/ui/level/PageOffer.h"
#include "game/ui/level/PagePause.h"
#include "game/ui/level/PageResult.h"
#include "game/ui/level/PageWelcome.h"
#include "game/ui/level/TutorialHighlight.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/meta/PageSettings.h"

std::vector<Ref<SceneObject>> BuildLevelScreens(SceneObject* canvas, UIManagerMain* manager) {
    // The check keeps a canvas that already has a handler from getting a second one.
    if (!canvas->GetComponent<LanguageHandler>()) canvas->AddComponent<LanguageHandler>();
    // Sized from Loading, so each PagesMain value used below must not exceed it, or the write
    // would fall outside the list. An entry without an assignment stays an empty Ref.
    std::vector<Ref<SceneObject>> pages(size_t(PagesMain::Loading) + 1);
    pages[size_t(PagesMain::GamePlay)] = PageGamePlay::Build(canvas, manager);
    pages[size_t(PagesMain::LevelTarget)] = PageLevelTarget::Build(canvas, manager);
    pages[size_t(PagesMain::Welcome)] = PageWelcome::Build(canvas, manager);
    pages[size_t(PagesMain::Intro)] = PageIntro::Build(canvas, manager);
    pages[size_t(PagesMain::LevelComplete)] = PageLevelComplete::Build(canvas, manager);
    pages[size_t(PagesMain::LevelFail)] = PageLevelFail::Build(canvas, manager);
    // One page class fills two slots; the power-up passed in tells them apart.
    pages[size_t(PagesMain::MoreCustomers)] = PageAddMore::Build(canvas, manager, PowerUp::MoreCustomers);
    pages[size_t(PagesMain::MoreTime)] = PageAddMore::Build(canvas, manager, PowerUp::MoreTime);
    pages[size_t(PagesMain::SecondChance)] = PageSecondChance::Build(canvas, manager);
    pages[size_t(PagesMain::Pause)] = PagePause::Build(canvas, manager);
    pages[size_t(PagesMain::ExitLevel)] = PageExitLevel::Build(canvas, manager);
    pages[size_t(PagesMain::Settings)] = PageSettingsController::Build(canvas, PageSettingsController::Scene::Level);
    pages[size_t(PagesMain::Loading)] = LoadingPage::Build(canvas);
    SceneObject* highlight = TutorialHighlight::Build(canvas);
    if (manager) manager->mPanelHighlighter = highlight;
    return pages;
}
