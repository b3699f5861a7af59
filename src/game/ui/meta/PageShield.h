// The team (shield) page with its three tabs: teams to join, making a team, and the rating. It always
// opens on the teams tab.
#pragma once

#include <array>

#include "engine/Ref.h"
#include "game/ui/framework/Page.h"
#include "game/ui/meta/AvatarArt.h"

class Image;
class Text;

class PageShieldController : public Page {
public:
    enum class ButtonsShield : int { Teams = 0, CreateTeam = 1, Rating = 2, Search = 3, Info = 4, Close = 5 };
    static SceneObject* Build(SceneObject* canvas);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(ButtonsShield::Close)); }
    void FResetPagesShield();

    // By tab: Teams, CreateTeam, Rating.
    std::array<Ref<SceneObject>, 3> mPages, mHighlights;
    Text* mRatingName = nullptr;
    Text* mRatingStars = nullptr;
    AvatarArt::Portrait mRatingPortrait;
};
