/*
 * Shows achievements as cards in a scrolling list and leads the player to a reward that is ready.
 * Build makes the frame and an empty list; FPageData adds the cards on opening, resets the list to
 * its top and may set a scroll target. OnFrame then moves towards that target and clears the flag
 * on arrival.
 */
#include "game/ui/meta/PageAchievements.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/ScrollView.h"
#include "game/data/Modules.h"
#include "game/data/meta/AchievementBoard.h"
#include "game/ui/meta/ItemAchievement.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"

using namespace PageBuilder;
using namespace MetaKit;

namespace {
constexpr float kRow = 190;
constexpr Vec2 kView{1290, 700};
}  // namespace

SceneObject* PageAchievements::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "Achievements", "ACHIEVEMENTS", {1420, 900}, Theme::kYellow, Theme::kYellowDark);
    auto* self = f.page->AddComponent<PageAchievements>();
    SceneObject* list = Node(f.card, "List", {0, -40});
    auto* view = list->AddComponent<ScrollView>();
    view->mSize = kView;
    // The content is sized for the full count before any card exists, with 20 units to spare, 10
    // at each end.
    view->mContentSize = {kView.x, kRow * Modules::mTotalAchievements + 20};
    self->mScrollBarAchievements = view;
    CloseButton(f.card, CloseSpot(f), [self] { self->FButtons(int(ButtonsAchievements::Close)); });
    return Finish(f);
}

void PageAchievements::FPageData() {
    MenuPageActions::ClearGate();
    ScrollView* view = mScrollBarAchievements;
    if (!view || !view->mContent) return;
    // Cards are made once per menu scene; a change of counts shows after the next return from a level.
    const int total = std::min<int>(Modules::mTotalAchievements, int(Modules::mAchievementsData.size()));
    // Rows are placed from the content's top edge: thirty rows make it 5720 high, so top is 2850
    // and the first card's centre lies at 2755.
    const float top = view->mContentSize.y / 2 - 10;
    // Starts at the number already made, so reopening the page adds no duplicates.
    for (int id = mAchievementsCreated; id < total; ++id) {
        SceneObject* card = ItemAchievement::Build(view->mContent, {-10, top - kRow * (id + 0.5f)}, id);
        // Made after the page was lifted over the map: lift the card with it.
        PageBuilder::ShiftOrder(card, view->Object()->Order());
        ++mAchievementsCreated;
    }
    // Height 1 is the top of the list. Starting there on every opening lets the scroll below run
    // downwards only.
    view->SetNormalizedPosition({0, 1});
    mAutoScrollAchievements = false;
    if (auto first = AchievementBoard::FirstReady()) {
        mAutoScrollAchievementsValue = AchievementBoard::AutoScrollTarget(*first);
        mAutoScrollAchievements = true;
    }
}

void PageAchievements::OnFrame(float) {
    if (!mAutoScrollAchievements || !mScrollBarAchievements) return;
    const float v = mScrollBarAchievements->NormalizedPosition().y;
    // This also ends the scroll if the player has already dragged past the target.
    if (v <= mAutoScrollAchievementsValue) {
        mAutoScrollAchievements = false;
        return;
    }
    // Unscaled time keeps the speed independent of the game's time scale. From 1 to a target of
    // 0.25 takes 1.5 seconds, and max prevents overshooting.
    mScrollBarAchievements->SetNormalizedPosition({0, std::max(mAutoScrollAchievementsValue, v - Time::UnscaledDeltaTime() * 0.5f)});
}

void PageAchievements::FButtons(int button) {
    MenuPageActions::Click();
    if (button == int(ButtonsAchievements::Close)) MenuPageActions::CloseToMap(PagesMenu::Achievements, Object());
}
