// The names under which the two game scenes are registered with the engine.
#pragma once

struct SceneName {
    static constexpr const char* mGameMenu = "GameMenu";  // menu and level map
    static constexpr const char* mGameMain = "GameMain";  // level play
};
