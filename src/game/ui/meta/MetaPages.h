// The menu pages of the daily bonus, tasks, achievements, cupcake store, profile, world, new restaurant,
// guide, mail, teams, free diamonds and settings: one call builds them all onto the menu's canvas and
// puts each in its PagesMenu slot, ready for UIManagerMenu::FSetPages. The friends page belongs to the
// social layer above: the menu's builder puts it in its slot beside these.
//
//   std::vector<Ref<SceneObject>> pages(size_t(PagesMenu::Loading) + 1);
//   BuildMetaPages(canvas, pages);          // fills DailyBonus, DailyTasks, Reward, Achievements, ...
//   ... the menu's own pages ...
//   ui->FSetPages(pages);
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/ui/framework/Pages.h"

class SceneObject;

void BuildMetaPages(SceneObject* canvas, std::vector<Ref<SceneObject>>& pages);

// The pages by a short name (for the page gallery): "daily-bonus", "cupcake", ...
struct MetaPageName {
    const char* mName;
    PagesMenu mPage;
};
const std::vector<MetaPageName>& MetaPageNames();
