// The menu bar's profile badge: the saved avatar in the saved frame and the player's name. It reads the
// save each time it is shown; the profile page refreshes it after a change.
//
//   auto* badge = ProfileBadge::Build(menuBar, {-820, 470});
#pragma once

#include "engine/Component.h"
#include "game/ui/meta/AvatarArt.h"

class Text;

class ProfileBadge : public Component {
public:
    static ProfileBadge* Build(SceneObject* parent, Vec2 pos, float diameter = 120);
    void OnShown() override { Refresh(); }
    void OnDestroy() override;
    void Refresh();
    // Refreshes every badge in the scene.
    static void RefreshAll();
    // Shows the player's name on `text`: the one they chose, else the default name in the language
    // of the moment (following a change of language).
    static void ShowName(Text* text);

    AvatarArt::Portrait mPortrait;
    Text* mName = nullptr;
};
