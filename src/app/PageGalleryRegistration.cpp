// A gallery of the menu's pages for looking at them without the menu around them:
//
//   sizzle --headless --page daily-bonus --screenshot shot.png --at 1
//   sizzle --page profile --page-demo           # a window, with a made-up player who has played a while
//
// Each page opens over a plain backdrop through the menu's screen manager, so its buttons and the back
// key work as in the menu. With --page-demo the pages show a sample player kept in memory only: the
// player's own save is neither read nor written.
#include <cstdio>

#include "app/App.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/meta/MetaPages.h"
#include "game/ui/meta/PageDailyBonus.h"
#include "game/ui/meta/PageProfile.h"
#include "game/ui/meta/PageSettings.h"
#include "game/ui/meta/ProfileBadge.h"
#include "game/ui/widgets/PageBuilder.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/PageGalleryDemo.h"
#include "social/PageFriendsController.h"

namespace {

constexpr const char* kGallerySceneName = "PageGallery";

void BuildGallery(const std::string& content, const std::string& name, bool demo) {
    using namespace PageBuilder;
    if (demo) {
        PageGalleryDemo::Bind();
    } else {
        GameScene::EnsureSaveHandler();
    }
    EnsureRunServices(content);
    if (!BackButtonHandler::Instance()) SceneObject::Create("BackButtonHandler")->AddComponent<BackButtonHandler>();
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<LanguageHandler>();
    // The plain backdrop: the menu's sky over a strip of street.
    canvas->AddComponent<Image>(Sprite::Shape(Shapes::Panel({132, 208, 255, 255}, {82, 160, 236, 255}, 0)),
                                Vec2{1920, 1080});
    Panel(canvas, "Street", {0, -470}, {1920, 140}, {150, 110, 84, 255}, {120, 84, 60, 255}, 0, false);
    Emoji(canvas, "House", "🏪", {-760, -330}, 260);
    Emoji(canvas, "Tree", "🌳", {780, -330}, 240);
    ProfileBadge::Build(canvas, {-830, 470}, 110);

    std::vector<Ref<SceneObject>> pages;
    BuildMetaPages(canvas, pages);
    pages[size_t(PagesMenu::Friends)] = Ref<SceneObject>(PageFriendsController::Build(canvas));
    SceneObject* levelSettings = nullptr;
    if (name == "settings-level") levelSettings = PageSettingsController::Build(canvas, PageSettingsController::Scene::Level);
    auto* ui = SceneObject::Create("UIManagerMenu")->AddComponent<UIManagerMenu>();
    ui->FSetPages(pages);

    if (levelSettings) {
        levelSettings->SetActive(true);
        if (Page* p = levelSettings->GetComponent<Page>()) p->FPageData();
        return;
    }
    if (name == "profile-frames") {
        ui->FShowPage(PagesMenu::Profile);
        if (auto* p = pages[size_t(PagesMenu::Profile)]->GetComponent<PageProfileController>()) {
            // After the page's own fill, which opens it on the avatars.
            ui->StartSequence([](PageProfileController* page) -> Sequence {
                co_await Wait(0.1f);
                page->FPanelFramesClick();
            }(p));
        }
        return;
    }
    if (name == "daily-bonus-view") {
        PageDailyBonus::FButtonDailyBonus();
        return;
    }
    for (const MetaPageName& n : MetaPageNames())
        if (name == n.mName) {
            if (n.mPage == PagesMenu::DailyBonus && !demo) PageDailyBonus::FButtonDailyBonus();
            else ui->FShowPage(n.mPage);
            return;
        }
}

const bool kRegistered = [] {
    App::AddOptions([](CommandLine& cl) {
        std::string names;
        for (const MetaPageName& n : MetaPageNames()) names += std::string(names.empty() ? "" : ", ") + n.mName;
        cl.AddOption("page", "NAME", "open one menu page over a plain backdrop: " + names +
                                          ", daily-bonus-view, profile-frames, settings-level");
        cl.AddFlag("page-demo", "with --page: show a sample player (the save is neither read nor written)");
    });
    App::AddSceneRegistrar([](App& app) {
        if (!app.Options().Has("page")) return;
        const std::string name = app.Options().Get("page");
        bool known = name == "daily-bonus-view" || name == "settings-level" || name == "profile-frames";
        for (const MetaPageName& n : MetaPageNames()) known = known || name == n.mName;
        if (!known) {
            std::fprintf(stderr, "sizzle: no page named '%s' (see --help)\n", name.c_str());
            app.RequestQuit(2);
            return;
        }
        const std::string content = app.ContentDir();
        std::string error;
        if (!Modules::mDataLoaded && !LoadDataHandler::LoadAll(content, error)) {
            std::fprintf(stderr, "sizzle: %s\n", error.c_str());
            app.RequestQuit(1);
            return;
        }
        const bool demo = app.Options().Has("page-demo");
        SceneManager::Register(kGallerySceneName, [content, name, demo](Scene&) { BuildGallery(content, name, demo); });
        app.SetFirstScene(kGallerySceneName);
    });
    return true;
}();

}  // namespace
