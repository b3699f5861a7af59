// The games service's achievements and leaderboard screens, drawn by the game for a service that has
// none of its own (the desktop's): every achievement the service holds with its progress and whether
// it is unlocked, and the best score of each leaderboard. It opens over whatever scene is on screen,
// on the service layer's canvas, and leaves by its Close button or the back key.
//
//   GamesServicePage::Show(GamesServicePage::Kind::Achievements, *service);
#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class GamesService;

class GamesServicePage : public Component {
public:
    enum class Kind { Achievements, Leaderboards };
    // A second Show replaces the page that is open.
    static GamesServicePage* Show(Kind kind, const GamesService& service);
    static GamesServicePage* Current();

    // An id as the player reads it: "first_burger" -> "First burger".
    static std::string Readable(const std::string& id);

    Kind mKind = Kind::Achievements;
    int mRows = 0;
    void Close();

private:
    static inline Ref<GamesServicePage> sCurrent;
    bool mOpen = false;
    void Build(const GamesService& service);
    void AchievementRows(SceneObject* content, float top, const std::map<std::string, double>& achievements);
    void ScoreRows(SceneObject* content, float top, const std::map<std::string, long long>& scores);
};
