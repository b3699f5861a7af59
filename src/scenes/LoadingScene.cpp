/*
 * Sets up the helpers that outlast a single scene and registers the opening scene that uses them.
 * EnsureRunServices asks for a helper's instance before creating it, so other scene builders can
 * call it too and fill in only what is absent. The registered builder calls it first, then puts
 * the loading page on a canvas and gives it to a manager.
 */
#include "scenes/LoadingScene.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/LoadingPage.h"
#include "game/presentation/Localization.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/UIManagerLoad.h"
#include "game/ui/widgets/PageBuilder.h"
#include "game/ui/widgets/ToastController.h"
#include "platform/AppInfo.h"
#include "scenes/art/TouchMarkerArt.h"

void EnsureRunServices(const std::string& contentDir) {
    // The back key works in every scene: the stack lives from the first scene on.
    if (!BackButtonHandler::Instance()) SceneObject::Create("BackButtonHandler")->AddComponent<BackButtonHandler>();
    if (!Localization::TextReader::Instance()) {
        SceneObject* o = SceneObject::Create("TextReader");
        auto* reader = o->AddComponent<Localization::TextReader>();
        // The folder counts only on the call that creates the reader; a later call with another
        // folder changes nothing while the reader lives.
        reader->LoadResource(contentDir.empty() ? AppInfo::ContentDir() : contentDir);
    }
    if (!AudioManager::Instance()) SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
    if (!ToastController::Instance()) {
        using namespace PageBuilder;
        SceneObject* canvas = SceneObject::Create("ToastCanvas");
        canvas->AddComponent<Canvas>();
        Image* panel = Panel(canvas, "Toast", {0, -380}, {980, 110}, {70, 40, 24, 235}, {46, 26, 14, 235}, 55);
        Text* text = Label(panel->Object(), "Text", "", {0, 2}, 44, Color::White(), Theme::kInk, 3);
        text->mSize = {940, 100};
        text->mBestFit = true;
        auto* toasts = canvas->AddComponent<ToastController>();
        toasts->mToast = panel->Object();
        toasts->mTextDescription = text;
        PageBuilder::ShiftOrder(canvas, 1000);  // toasts lie over every page of every scene
        // Only the panel is hidden. The controller sits on the canvas above it, so it stays active
        // and can bring the panel back.
        panel->Object()->SetActive(false);
    }
    TouchMarkerArt::EnsureTouchMarker();
}

void RegisterLoadingScene(const std::string& contentDir) {
    // The folder is captured by value because the builder runs after this call has returned, when
    // a defaulted argument would be gone.
    SceneManager::Register(kLoadingSceneName, [contentDir](Scene&) {
        EnsureRunServices(contentDir);
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<LanguageHandler>();
        SceneObject* page = LoadingPage::Build(canvas);
        // The manager shows its page on creation; the pages must be there before that frame ends.
        auto* mgr = canvas->AddComponent<UIManagerLoad>();
        mgr->FSetPages({Ref<SceneObject>(page)});
    });
}
