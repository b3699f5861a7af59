// The doors into the meta pages from the menu scene: the title page's settings button, the row of round
// buttons along the map's bottom edge (daily bonus, tasks, achievements, world, cupcakes, friends, beside the
// player's badge) and the buttons of the map's pop-up menu bar. Each one presses its value of
// UIManagerMenu::ButtonsLevelSelection, so the manager's one dispatch opens every page.
//
//   MenuEntryButtons::Title(titlePage, ui);
//   MenuEntryButtons::MapSide(hud, ui);            // sets ui->mHudSide and the cake button's parts
//   ui->mMenuBarButtons = MenuEntryButtons::MenuBar(menuBar, ui);
#pragma once

#include <vector>

class SceneObject;
class UIManagerMenu;

namespace MenuEntryButtons {
void Title(SceneObject* page, UIManagerMenu* ui);
void MapSide(SceneObject* parent, UIManagerMenu* ui);
// Builds the bar's buttons inside the bar panel (it is sized to hold them) in display order.
std::vector<SceneObject*> MenuBar(SceneObject* bar, UIManagerMenu* ui);
}  // namespace MenuEntryButtons
