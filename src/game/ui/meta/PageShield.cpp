/*
 * Builds all three tabs, their highlights and the badge rings up front, then works mostly by
 * showing and hiding them. Each tab and action button passes its ButtonsShield number to FButtons,
 * which the back button uses too, so there is one place where a press is decided. FPageData
 * refills what can change (picked badge, star total, name, portrait) from the stored data and then
 * selects the teams tab by the same path as a tap. The badge choice goes straight to Settings and
 * is read back from there, with no copy kept in the controller.
 */
#include "game/ui/meta/PageShield.h"

#include <numeric>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/data/meta/ProfileUnlocks.h"
#include "game/ui/meta/ProfileBadge.h"
#include "game/ui/meta/AvatarArt.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"
#include "platform/Settings.h"

using namespace PageBuilder;
using namespace MetaKit;

SceneObject* PageShieldController::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "Shield", "TEAMS", {1500, 900}, Theme::kBlue, Theme::kBlueDark);
    // The button callbacks below capture this controller as a raw pointer, so they rely on the
    // page it sits on living as long as the buttons do.
    auto* self = f.page->AddComponent<PageShieldController>();
    const char* tabs[] = {"TEAMS", "CREATE TEAM", "RATING"};
    for (int i = 0; i < 3; ++i) {
        // Tab centres fall at x = -440, 0 and 440; at 400 wide that leaves gaps of 40. The index
        // is at once the tab's place, its slot in mHighlights and its ButtonsShield value, so tabs
        // and enum must keep the same order.
        const Vec2 at{-440.0f + 440.0f * i, 300};
        Panel(f.card, "Tab", at, {400, 100}, Theme::kTrack, Theme::kTrackDark, 45, false, true);
        self->mHighlights[size_t(i)] = Panel(f.card, "TabOn", at, {400, 100}, Theme::kOrange, Theme::kOrangeDark, 45, true, true)->Object();
        // The button's own face is fully transparent: the caption shows over whichever of the two
        // panels above is visible, and one button serves both looks.
        Button* b = ButtonBox(f.card, "TabButton", TextKey{tabs[i]}, at, {400, 100}, {0, 0, 0, 0}, {0, 0, 0, 0},
                              [self, i] { self->FButtons(i); }, 44);
        // ButtonBox turns its face's shadow on, which an invisible face should not cast.
        b->Object()->GetComponent<Image>()->mShadow = false;
    }
    // Teams: the search and what a team is for.
    SceneObject* teams = Node(f.card, "Teams", {0, -60});
    Emoji(teams, "Shield", "🛡️", {-420, 40}, 280);
    Label(teams, "Heading", TextKey{"Cook together!"}, {200, 150}, 64, Theme::kOrangeDark, Theme::kCream, 0);
    Body(teams, "Text", TextKey{"Join a team to share tips and help each other with energy."}, {200, 30}, {760, 150}, 44);
    ButtonBox(teams, "Search", TextKey{"SEARCH"}, {60, -160}, {320, 110}, Theme::kGreen, Theme::kGreenDark,
              [self] { self->FButtons(int(ButtonsShield::Search)); }, 50);
    IconButton(teams, "Info", "ℹ️", {340, -160}, 110, Theme::kBlue, Theme::kBlueDark,
               [self] { self->FButtons(int(ButtonsShield::Info)); });
    self->mPages[0] = teams;
    // Create: the team's badge choices.
    SceneObject* create = Node(f.card, "CreateTeam", {0, -60});
    Label(create, "Heading", TextKey{"Start your own team"}, {0, 170}, 60, Theme::kOrangeDark, Theme::kCream, 0);
    // The loop indexes this list up to kBadges, so the two must agree in length. The position is
    // also what gets stored, so reordering the list would change the picture behind a choice
    // already made.
    const char* badges[] = {"🛡️", "🔥", "⭐", "🍔", "👑"};
    for (int i = 0; i < kBadges; ++i) {
        const Vec2 at{-440.0f + 220.0f * i, 20};
        Image* disc = Circle(create, "Badge", at, 170, Color::White(), Theme::kCreamDark, true, false);
        auto* b = disc->Object()->AddComponent<Button>();
        b->mSize = {170, 170};
        b->mOnClick.Subscribe([self, i] { self->FBadgeClick(i); });
        Emoji(disc->Object(), "Icon", badges[i], {0, 4}, 110);
        // The ring is 196 across on a disc of 170, so it reaches 13 beyond the edge all round.
        self->mBadgePicked[size_t(i)] = Ring(disc->Object(), "Picked", {0, 0}, 196, Theme::kOrange, 14)->Object();
    }
    Body(create, "Text", TextKey{"Pick a badge for your team."}, {0, -120}, {900, 70}, 42);
    self->mPages[1] = create;
    // Rating: where the player stands.
    SceneObject* rating = Node(f.card, "Rating", {0, -60});
    Image* row = Panel(rating, "Row", {0, 80}, {1200, 150}, Color::White(), Theme::kCreamDark, 40);
    Circle(row->Object(), "Rank", {-520, 0}, 110, Theme::kYellow, Theme::kYellowDark, true, true);
    Label(row->Object(), "RankNumber", "1", {-520, 3}, 60, Color::White(), Theme::kBrownDark, 5);
    self->mRatingPortrait = AvatarArt::Build(row->Object(), "Portrait", {-370, 0}, 120);
    // "You" here and "0" in the stars chip stand only until FPageData fills them in.
    self->mRatingName = Label(row->Object(), "Name", "You", {-50, 0}, 52, Theme::kBrownDark, Theme::kCream, 0);
    self->mRatingName->mSize = {460, 70};
    self->mRatingName->mAlignment = TextAlign::Left;
    self->mRatingStars = Chip(row->Object(), "Stars", {420, 0}, 280, "⭐", "0", 48);
    Body(rating, "Text", TextKey{"Earn stars in every restaurant to climb the rating."}, {0, -120}, {1000, 80}, 42);
    self->mPages[2] = rating;
    CloseButton(f.card, CloseSpot(f), [self] { self->FButtons(int(ButtonsShield::Close)); });
    return Finish(f);
}

// Leaves no tab visible, so a caller must show one page and its highlight straight afterwards.
void PageShieldController::FResetPagesShield() {
    for (auto& p : mPages) Show(p.Get(), false);
    for (auto& h : mHighlights) Show(h.Get(), false);
}

void PageShieldController::FBadgeClick(int badge) {
    MenuPageActions::Click();
    // The range check comes before the write, so an index without a ring never reaches the
    // settings.
    if (badge < 0 || badge >= kBadges) return;
    Settings::SetInt(kBadgeSetting, badge);
    for (int i = 0; i < kBadges; ++i) Show(mBadgePicked[size_t(i)].Get(), i == badge);
}

void PageShieldController::FPageData() {
    MenuPageActions::ClearGate();
    // With nothing stored the default of -1 equals no index, so the loop hides every ring.
    const int badge = Settings::GetInt(kBadgeSetting, -1);
    for (int i = 0; i < kBadges; ++i) Show(mBadgePicked[size_t(i)].Get(), i == badge);
    const auto& stars = Modules::Save().mStarsEarnedInEachRestaurant;
    // Restaurants with 12, 7 and 0 stars give "19"; an empty list gives "0".
    if (mRatingStars) mRatingStars->mText = std::to_string(std::accumulate(stars.begin(), stars.end(), 0));
    ProfileBadge::ShowName(mRatingName);
    AvatarArt::Set(mRatingPortrait, ProfileUnlocks::SavedAvatar(), ProfileUnlocks::SavedFrame());
    // Going through FButtons also runs MenuPageActions::Click(), just as a tap on the tab would.
    FButtons(int(ButtonsShield::Teams));
}

void PageShieldController::FButtons(int button) {
    MenuPageActions::Click();
    // Values 0 to 2 are used directly as indexes into mPages and mHighlights, so 2 shows the
    // rating. Search, Info and Close (3 to 5) lie outside those arrays and need their own cases;
    // an unknown number does nothing beyond the click above.
    switch (static_cast<ButtonsShield>(button)) {
        case ButtonsShield::Teams:
        case ButtonsShield::CreateTeam:
        case ButtonsShield::Rating:
            FResetPagesShield();
            Show(mPages[size_t(button)].Get(), true);
            Show(mHighlights[size_t(button)].Get(), true);
            break;
        case ButtonsShield::Search:
            // Nothing to find yet: say so and open the tab where the player can start a team.
            MenuPageActions::Toast(T("No teams to join yet. Start your own!"));
            FResetPagesShield();
            // The target tab is named here because button is 3 in this case, past the end of the
            // three-entry arrays.
            Show(mPages[size_t(ButtonsShield::CreateTeam)].Get(), true);
            Show(mHighlights[size_t(ButtonsShield::CreateTeam)].Get(), true);
            break;
        case ButtonsShield::Info:
            MenuPageActions::Toast(T("A team shares tips and energy. Search for one or start your own."));
            break;
        case ButtonsShield::Close:
            MenuPageActions::CloseToMap(PagesMenu::Shield, Object());
            break;
        default:
            break;
    }
}
