// The loading scene that starts the game: it creates the services kept for the whole run (back key,
// text table, sound, toasts), then its manager shows the loading page, which loads "GameMenu".
//
//   RegisterLoadingScene(contentDir);          // before the first scene loads
//   SceneManager::Load(kLoadingSceneName);     // or make it the app's first scene
#pragma once

#include <string>

#include "game/data/SceneName.h"

class SceneObject;

inline constexpr const char* kLoadingSceneName = SceneName::mLoading;

// Registers the loading scene; contentDir holds MultiLanguageData.tsv (empty: the build's content).
void RegisterLoadingScene(const std::string& contentDir = {});

// Creates the run-long services once (later calls do nothing): the back-key stack, the text reader,
// the audio manager, the toast queue on their own canvas and the touch marker. Scenes built without the loading scene (tests, the
// showcase) may call it themselves.
void EnsureRunServices(const std::string& contentDir = {});
