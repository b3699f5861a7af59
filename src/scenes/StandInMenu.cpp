/*
 * Builds a one-card menu scene that offers the next unfinished sub-level and starts it.
 * RegisterStandInMenu ties the builder to the menu scene name; when that scene is built,
 * StandInFrontierLevel picks the level from the save and the card shows its number and stars. The
 * play button prepares the level hand-over, stops the music, sets the scene to load and then opens
 * the loading page.
 */
#include "scenes/StandInMenu.h"

#include <algorithm>
#include <string>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/data/SceneName.h"
#include "game/level/LevelHandOver.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/LoadingPage.h"
#include "game/ui/framework/Page.h"
#include "game/ui/widgets/PageBuilder.h"
#include "scenes/LoadingScene.h"

// Returns the zero-based index of the first level with stars missing. The loop stops before the
// last usable level, which is therefore the answer whether or not it is finished. With five usable
// levels `last` is 4; if only 0 and 1 are complete, the result is 2.
int StandInFrontierLevel() {
    const auto& done = Modules::Save().mSubLevelCompleted;
    // Only levels the content has can be opened (the authored table may be shorter than the map).
    const int last = Modules::mLevelData.empty() ? Modules::mTotalLevels - 1
                                                 : std::min(int(Modules::mLevelData.size()), Modules::mTotalLevels) - 1;
    for (int level = 0; level < last; ++level) {
        // The save may hold fewer entries than there are levels; a missing one counts as no stars.
        int stars = level < int(done.size()) ? done[size_t(level)] : 0;
        if (stars < Modules::mSubLevelsInEachLevel) return level;
    }
    return last;
}

namespace {

void BuildStandIn() {
    using namespace PageBuilder;
    EnsureRunServices();
    // A level left from its pause page hands over a stopped game; the menu starts it again.
    Time::SetTimeScale(1.0f);
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<LanguageHandler>();
    canvas->AddComponent<Image>(Sprite::Shape(Shapes::Panel({120, 200, 255, 255}, {70, 150, 230, 255}, 0)),
                                Vec2{1920, 1080});
    const int level = StandInFrontierLevel();
    const auto& done = Modules::Save().mSubLevelCompleted;
    const int stars = level < int(done.size()) ? done[size_t(level)] : 0;

    Image* card = Panel(canvas, "Card", {0, 0}, {820, 600}, Theme::kCream, Theme::kCreamDark, 48);
    SceneObject* c = card->Object();
    Label(c, "Caption", LanguageHandler::GetCurrentLanguageText("LEVEL"), {0, 210}, 64, Theme::kOrange, Theme::kBrownDark, 6);
    Label(c, "Number", std::to_string(level + 1) + " - " + std::to_string(stars + 1), {0, 110}, 110, Color::White(),
          Theme::kBrownDark, 8);
    for (int i = 0; i < Modules::mSubLevelsInEachLevel; ++i) {
        // Stars stand 130 apart from -130, so the first three land at -130, 0 and 130. Those not
        // yet earned are greyed.
        Image* s = Emoji(c, "Star", "⭐", {-130.0f + 130.0f * i, -20}, 100);
        if (i >= stars) s->mColor = {90, 90, 90, 140};
    }
    SceneObject* loading = LoadingPage::Build(canvas);
    Ref<SceneObject> loadingRef(loading);
    ButtonBox(c, "Play", LanguageHandler::GetCurrentLanguageText("START"), {0, -190}, {380, 130}, Theme::kGreen,
              Theme::kGreenDark, [loadingRef, level] {
                  AudioManager::PlayButtonClick();
                  SceneObject* page = loadingRef.Get();
                  // A second click while the loading page is showing must not prepare the level
                  // again.
                  if (!page || page->ActiveSelf()) return;
                  // No target page yet: nothing chosen from stock, the sub-level's free power-ups.
                  LevelHandOver::FPrepare(level, {});
                  // As the pre-level page does: the menu music ends before the kitchen's begins.
                  if (auto* audio = AudioManager::Instance()) audio->FStopAllMusic();
                  Modules::mLoadSceneName = SceneName::mGameMain;
                  page->SetActive(true);
                  if (auto* p = page->GetComponent<Page>()) p->FPageData();
              });
    Label(canvas, "Note", "Level map coming soon", {0, -440}, 36, Theme::kCream, Theme::kBlueDark, 3);
    if (auto* audio = AudioManager::Instance()) audio->FPlayAudioMusic(audio->mClipMenuBG, true);
}

}  // namespace

void RegisterStandInMenu() {
    // A menu registered earlier keeps its place, and a repeated call does nothing.
    if (SceneManager::IsRegistered(SceneName::mGameMenu)) return;
    SceneManager::Register(SceneName::mGameMenu, [](Scene&) { BuildStandIn(); });
}
