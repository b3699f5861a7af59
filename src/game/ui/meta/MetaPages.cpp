/*
 * Creates the meta pages on one canvas, files each under its PagesMenu number and lists short
 * names for them. The page vector belongs to the caller, who can fill further slots before or
 * after the call.
 */
#include "game/ui/meta/MetaPages.h"

#include "engine/SceneObject.h"
#include "game/ui/meta/PageAchievements.h"
#include "game/ui/meta/PageCupCake.h"
#include "game/ui/meta/PageDailyBonus.h"
#include "game/ui/meta/PageDailyTasks.h"
#include "game/ui/meta/PageGuide.h"
#include "game/ui/meta/PageMail.h"
#include "game/ui/meta/PageMoreDiamonds.h"
#include "game/ui/meta/PageNewRestaurant.h"
#include "game/ui/meta/PageProfile.h"
#include "game/ui/meta/PageSettings.h"
#include "game/ui/meta/PageShield.h"
#include "game/ui/meta/PageWorld.h"

void BuildMetaPages(SceneObject* canvas, std::vector<Ref<SceneObject>>& pages) {
    // Only ever grows the vector, so entries already there are kept. It must happen before the
    // first put, which indexes without a bounds check and relies on each page number used here
    // being no higher than Loading.
    if (pages.size() <= size_t(PagesMenu::Loading)) pages.resize(size_t(PagesMenu::Loading) + 1);
    // Replaces whatever the slot held before.
    auto put = [&pages](PagesMenu p, SceneObject* o) { pages[size_t(p)] = Ref<SceneObject>(o); };
    put(PagesMenu::Settings, PageSettingsController::Build(canvas, PageSettingsController::Scene::Menu));
    put(PagesMenu::DailyBonus, PageDailyBonus::Build(canvas));
    put(PagesMenu::Achievements, PageAchievements::Build(canvas));
    put(PagesMenu::MoreDiamonds, PageMoreDiamonds::Build(canvas));
    put(PagesMenu::CupCake, PageCupCake::Build(canvas));
    put(PagesMenu::Shield, PageShieldController::Build(canvas));
    put(PagesMenu::World, PageWorldController::Build(canvas));
    put(PagesMenu::NewRestaurant, PageNewRestaurant::Build(canvas));
    put(PagesMenu::Mail, PageMail::Build(canvas));
    put(PagesMenu::Guide, PageGuide::Build(canvas));
    put(PagesMenu::Profile, PageProfileController::Build(canvas));
    put(PagesMenu::DailyTasks, PageDailyTasksController::Build(canvas));
    put(PagesMenu::Reward, PageReward::Build(canvas));
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. It also names Friends, a slot BuildMetaPages leaves alone, so a lookup by that name
// finds a page only if the caller has filled the slot.
const std::vector<MetaPageName>& MetaPageNames() {
    static const std::vector<MetaPageName> names{
        {"daily-bonus", PagesMenu::DailyBonus}, {"daily-tasks", PagesMenu::DailyTasks},
        {"reward", PagesMenu::Reward},          {"achievements", PagesMenu::Achievements},
        {"cupcake", PagesMenu::CupCake},        {"profile", PagesMenu::Profile},
        {"world", PagesMenu::World},            {"new-restaurant", PagesMenu::NewRestaurant},
        {"guide", PagesMenu::Guide},            {"mail", PagesMenu::Mail},
        {"shield", PagesMenu::Shield},          {"free-diamonds", PagesMenu::MoreDiamonds},
        {"settings", PagesMenu::Settings},      {"friends", PagesMenu::Friends},
    };
    return names;
}
