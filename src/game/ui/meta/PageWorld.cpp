#include "game/ui/meta/PageWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"
#include "game/ui/meta/RestaurantLook.h"

using namespace PageBuilder;
using namespace MetaKit;

namespace {
constexpr float kStep = 470;
constexpr Vec2 kCard{430, 600};
constexpr Vec2 kView{1400, 680};
}  // namespace

SceneObject* PageWorldController::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "World", "WORLD", {1540, 900}, Theme::kPurple, Theme::kPurpleDark);
    auto* self = f.page->AddComponent<PageWorldController>();
    SceneObject* list = Node(f.card, "Cards", {0, -40});
    auto* view = list->AddComponent<ScrollView>();
    view->mSize = kView;
    view->mVertical = false;
    view->mHorizontal = true;
    // Room at both ends so the first and the last card can stand in the middle.
    const float side = (kView.x - kStep) / 2;
    view->mContentSize = {kStep * Modules::mTotalRestaurants + 2 * side, kView.y};
    self->mScrollbar = view;
    // The restaurants follow each other in the language's direction: in a right-to-left language the
    // first stands at the right end and the list opens there.
    view->mContent->SetMirrorsChildren(true);
    const float left = -view->mContentSize.x / 2 + side + kStep / 2;
    for (int i = 0; i < Modules::mTotalRestaurants; ++i) {
        const RestaurantLook& look = LookOf(static_cast<Restaurant>(i));
        WorldData w;
        SceneObject* card = Node(view->mContent, "World", {left + kStep * i, 0});
        w.mWorld = card;
        Panel(card, "Face", {0, 0}, kCard, Color::White(), Theme::kCreamDark, 50);
        Panel(card, "Top", {0, 130}, {kCard.x - 30, 310}, look.mTop, look.mBottom, 40, false, true);
        Emoji(card, "Emblem", look.mGlyph, {0, 140}, 220);
        Text* name = Label(card, "Name", TextKey{look.mNameKey}, {0, -60}, 50, Theme::kOrangeDark, Theme::kCream, 0);
        name->mSize = {kCard.x - 40, 70};
        name->mBestFit = true;
        SceneObject* open = Node(card, "Unlocked");
        w.mUnlocked = open;
        w.mTextStarsEarned = Chip(open, "Stars", {0, -150}, 300, "⭐", "0/45", 44);
        w.mTextTickets = Chip(open, "Tickets", {0, -240}, 300, "🎟️", "0/0", 44);
        Image* shut = Panel(card, "Locked", {0, 0}, kCard, {70, 50, 40, 190}, {40, 28, 20, 210}, 50, false);
        // The lock and its caption stand clear of the restaurant's name, which shows through the shade.
        Emoji(shut->Object(), "Lock", "🔒", {0, 120}, 150);
        Text* shutCaption = Label(shut->Object(), "Caption", TextKey{"LOCKED"}, {0, -140}, 52, Color::White(), Theme::kBrownDark, 6);
        shutCaption->mSize = {kCard.x - 40, 80};
        shutCaption->mBestFit = true;
        w.mLocked = shut->Object();
        // The locked face still counts the tickets that open it.
        w.mTextTicketsLocked = Chip(shut->Object(), "Target", {0, -235}, 300, "🎟️", "0/0", 44);
        self->mWorldData.push_back(w);
    }
    // Arrows step the list a card at a time, for players who do not think of dragging it.
    IconButton(f.card, "Previous", "◀️", {-kView.x / 2 + 20, -40}, 110, Theme::kOrange, Theme::kOrangeDark,
               [self] { self->FStep(-1); });
    IconButton(f.card, "Next", "▶️", {kView.x / 2 - 20, -40}, 110, Theme::kOrange, Theme::kOrangeDark,
               [self] { self->FStep(1); });
    CloseButton(f.card, CloseSpot(f), [self] { self->FButtons(int(ButtonsWorld::Close)); });
    return Finish(f);
}

int PageWorldController::FocusOf(float value, int count) {
    if (count <= 0) return 0;
    const float diff = 1.0f / float(count);
    return std::clamp(int(std::floor(value / diff)), 0, count - 1);
}

void PageWorldController::FCallStart() {
    MenuPageActions::ClearGate();
    if (mScrollbar) mScrollbar->SetNormalizedPosition({ScrollOf(0), 0});
    mFocus = -1;
    mLastValue = -1;
    const SaveData& save = Modules::Save();
    const int u = Modules::FRestaurantsUnlocked();
    for (size_t i = 0; i < mWorldData.size(); ++i) {
        WorldData& w = mWorldData[i];
        Show(w.mUnlocked.Get(), int(i) < u);
        Show(w.mLocked.Get(), int(i) >= u);
        const int stars = i < save.mStarsEarnedInEachRestaurant.size() ? save.mStarsEarnedInEachRestaurant[i] : 0;
        if (w.mTextStarsEarned)
            w.mTextStarsEarned->mText =
                std::to_string(stars) + "/" + std::to_string(Modules::FStarsInRestaurant(static_cast<Restaurant>(i)));
        const std::string tickets = std::to_string(save.mTotalTickets) + "/" + std::to_string(Modules::mTargetLocker[i]);
        if (w.mTextTickets) w.mTextTickets->mText = tickets;
        if (w.mTextTicketsLocked) w.mTextTicketsLocked->mText = tickets;
    }
    FScrolling();
}

void PageWorldController::OnFrame(float) {
    if (mScrollbar && mScrollbar->NormalizedPosition().x != mLastValue) FScrolling();
}

void PageWorldController::FScrolling() {
    if (!mScrollbar) return;
    mLastValue = mScrollbar->NormalizedPosition().x;
    const int focus = FocusOf(ScrollOf(mLastValue), int(mWorldData.size()));
    for (size_t i = 0; i < mWorldData.size(); ++i) {
        SceneObject* card = mWorldData[i].mWorld.Get();
        if (!card) continue;
        const float want = int(i) == focus ? 1.0f : mSize;
        if (std::fabs(card->LocalScale().x - want) < 1e-4f || (int(i) == focus && focus == mFocus)) continue;
        Tween::Kill(card);
        Tween::Scale(card, want, 0.15f).Ease(int(i) == focus ? Ease::OutBack : Ease::InBack).Realtime();
    }
    if (focus != mFocus && mFocus >= 0) MenuPageActions::Click();
    mFocus = focus;
}

void PageWorldController::FStep(int delta) {
    MenuPageActions::Click();
    const int count = int(mWorldData.size());
    if (!mScrollbar || count < 2) return;
    // Card k stands in the middle at k / (count - 1) of the reading range. An arrow moves the list the
    // way it points, so in a right-to-left layout the left one goes on to the next restaurant.
    const int step = SceneObject::sMirrorLayout ? -delta : delta;
    const int target = std::clamp(FocusOf(ScrollOf(mScrollbar->NormalizedPosition().x), count) + step, 0, count - 1);
    mScrollbar->SetNormalizedPosition({ScrollOf(float(target) / float(count - 1)), 0});
}

float PageWorldController::ScrollOf(float reading) {
    return SceneObject::sMirrorLayout && mScrollbar && mScrollbar->mContent && mScrollbar->mContent->MirrorsChildren()
               ? 1.0f - reading
               : reading;
}

void PageWorldController::FButtons(int button) {
    MenuPageActions::Click();
    if (button == int(ButtonsWorld::Close)) MenuPageActions::CloseToMap(PagesMenu::World, Object());
}
