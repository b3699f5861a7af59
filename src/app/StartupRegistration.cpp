// The ordinary start of the game: a first scene that brings up what lives for the whole run (the save
// record, text, audio, toasts), then the loading page, which opens the menu.
//
// The showcase and the autoplayer choose their own first scene; this one only steps in when neither does.
#include "app/App.h"
#include "engine/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"

#include <cstdio>

namespace {

constexpr const char* kStartSceneName = "Start";

const bool kRegistered = [] {
    App::AddSceneRegistrar([](App& app) {
        const std::string content = app.ContentDir();
        RegisterLoadingScene(content);
        std::string error;
        if (!RegisterMenuScene(content, error)) {
            std::fprintf(stderr, "sizzle: %s\n", error.c_str());
            app.RequestQuit(1);
            return;
        }
        SceneManager::Register(kStartSceneName, [content](Scene&) {
            GameScene::EnsureSaveHandler();
            EnsureRunServices(content);
            SceneManager::Load(kLoadingSceneName);
        });
        if (!app.Options().Has("autoplay") && !app.Options().Has("showcase")) app.SetFirstScene(kStartSceneName);
    });
    return true;
}();

}  // namespace
