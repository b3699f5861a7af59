// Builds the level scene's own pages on its canvas and hands them to the screen manager:
//
//   SceneObject* canvas = SceneObject::Create("Canvas");  canvas->AddComponent<Canvas>();
//   auto* ui = canvas->AddComponent<UIManagerMain>();
//   std::vector<Ref<SceneObject>> pages = BuildLevelScreens(canvas, ui);
//   pages[int(PagesMain::Settings)] = BuildSettingsPage(canvas, ui);    // pages built elsewhere
//   ui->FSetPages(pages);
//
// Fills the slots GamePlay, LevelTarget, Welcome, Intro, the three offers, LevelComplete, LevelFail,
// Pause, ExitLevel and Loading; Settings is left empty for its own builder. Also gives the canvas its LanguageHandler.
#pragma once

#include <vector>

#include "engine/Ref.h"

class SceneObject;
class UIManagerMain;

std::vector<Ref<SceneObject>> BuildLevelScreens(SceneObject* canvas, UIManagerMain* manager);
