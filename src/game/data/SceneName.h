// The names under which the game scenes are registered with the engine.
#pragma once

struct SceneName {
    static constexpr const char* mGameMenu = "GameMenu";  // menu and level map
    static constexpr const char* mGameMain = "GameMain";  // level play
    static constexpr const char* mLoading = "Loading";    // the first scene, which starts the services
};
