// The loading page every scene change goes through: warm backdrop, the game's title, a chef, a bar
// with the percentage and the animated caption. The page's fill step starts the load of
// Modules::mLoadSceneName.
#pragma once

class SceneObject;
class PageLoadingController;

namespace LoadingPage {
// Builds the page under canvas (hidden until its manager shows it) and returns the page object.
SceneObject* Build(SceneObject* canvas, PageLoadingController** controllerOut = nullptr);
}  // namespace LoadingPage
