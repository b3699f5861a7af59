// The team (shield) page with its three tabs: teams to join, making a team, and the rating. It always
// opens on the teams tab. There are no teams to find yet: SEARCH says so and goes to making one, the
// info button says what a team is for, and the badge a player picks stays picked.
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
    // The badge picked for the player's team; kept in the stored settings.
    void FBadgeClick(int badge);
    static constexpr const char* kBadgeSetting = "team_badge";
    static constexpr int kBadges = 5;

    // By tab: Teams, CreateTeam, Rating.
    std::array<Ref<SceneObject>, 3> mPages, mHighlights;
    Text* mRatingName = nullptr;
    Text* mRatingStars = nullptr;
    AvatarArt::Portrait mRatingPortrait;
    std::array<Ref<SceneObject>, kBadges> mBadgePicked;  // the ring on the chosen badge
};
