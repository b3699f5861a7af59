/*
 * Builds one achievement card and redraws it from the achievement board. Widgets for every state
 * are created once, then FCallStart hides the changeable ones and shows those for a finished,
 * collectable or running achievement. Collecting a reward changes the board first and then goes
 * through the same redraw, so the card keeps no progress count of its own.
 */
#include "game/ui/meta/ItemAchievement.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/meta/AchievementBoard.h"
#include "game/presentation/Observers.h"
#include "game/ui/meta/MetaPageKit.h"

using namespace PageBuilder;
using namespace MetaKit;

SceneObject* ItemAchievement::Build(SceneObject* parent, Vec2 pos, int id) {
    Image* face = Panel(parent, "Achievement", pos, kSize, Color::White(), Theme::kCreamDark, 40, false);
    SceneObject* o = face->Object();
    auto* self = o->AddComponent<ItemAchievement>();
    o->SetMirrorsChildren(true);  // the trophy first, the button last, on the language's side
    // The trophy: an empty cup until a tier is taken, then bronze, silver, gold.
    Image* medal = Circle(o, "Medal", {-530, 10}, 130, Theme::kCreamDark, {230, 200, 160, 255}, false, false);
    const char* cups[] = {"🥉", "🥈", "🥇"};
    // The three cups lie on the same spot, so FCallStart shows only the highest one earned.
    for (int i = 0; i < 3; ++i) self->mCups[size_t(i)] = Emoji(medal->Object(), "Cup", cups[i], {0, 0}, 104)->Object();
    // This faint trophy and the dim star slots below are not stored in members, so they stay
    // visible as the empty background in every state.
    Emoji(medal->Object(), "Trophy", "🏆", {0, 0}, 90)->mColor = {255, 255, 255, 90};
    for (int i = 0; i < 3; ++i) {
        Emoji(o, "StarSlot", "⭐", {-570.0f + 40.0f * i, -62}, 40)->mColor = {90, 70, 60, 90};
        self->mStars[size_t(i)] = Emoji(o, "Star", "⭐", {-570.0f + 40.0f * i, -62}, 40)->Object();
    }
    self->mTextTitle = Label(o, "Title", "", {-160, 44}, 46, Theme::kOrangeDark, Theme::kCream, 0);
    self->mTextTitle->mSize = {560, 60};
    self->mTextTitle->mAlignment = TextAlign::Left;
    self->mTextDescription = Label(o, "Description", "", {-160, -4}, 36, Theme::kBrown, Theme::kCream, 0);
    self->mTextDescription->mSize = {560, 50};
    self->mTextDescription->mAlignment = TextAlign::Left;
    self->mTextDescription->mBestFit = true;
    self->mFillBar = Bar(o, "Bar", {-160, -52}, {560, 40}, Theme::kGreen, Theme::kGreenDark);
    // The bar's parent is kept so that hiding it takes the fill and the count text along. The
    // reward chip is handled the same way.
    self->mBar = self->mFillBar->Object()->Parent();
    self->mTextCollectedData = Label(self->mBar.Get(), "Count", "0/1", {0, 2}, 28, Color::White(), Theme::kBrownDark, 3);
    self->mTextReward = Chip(o, "Reward", {250, 0}, 170, "💎", "5", 42);
    self->mReward = self->mTextReward->Object()->Parent();
    Button* take = ButtonBox(o, "Take", TextKey{"COLLECT"}, {480, 0}, {250, 100}, Theme::kGreen, Theme::kGreenDark,
                             [self] { self->ButtonTakeRewardClick(); }, 42);
    self->mButtonTakeReward = take->Object();
    self->FCallStart(id);
    return o;
}

// Safe to repeat: all state widgets are cleared before the board's current card is applied.
void ItemAchievement::FCallStart(int id) {
    mId = id;
    const AchievementBoard::Card c = AchievementBoard::FCard(id);
    mLevel = c.mTier;
    for (auto& r : mCups) Show(r.Get(), false);
    for (auto& r : mStars) Show(r.Get(), false);
    Show(mBar.Get(), false);
    Show(mButtonTakeReward.Get(), false);
    Show(mReward.Get(), false);
    if (mFillBar) mFillBar->mFillAmount = 0;
    if (c.mComplete) {
        // A finished card keeps its name, with all three cups and stars earned.
        UITextObserver::Attach(mTextTitle, c.mTitle);
        UITextObserver::Attach(mTextDescription, "Achievement Completed");
        Show(mCups[2].Get(), true);
        for (auto& r : mStars) Show(r.Get(), true);
        return;
    }
    UITextObserver::Attach(mTextTitle, c.mTitle);
    MetaKit::Show0(mTextDescription, c.mDescription, std::to_string(c.mTarget));
    Show(mReward.Get(), true);
    if (mTextReward) mTextReward->mText = std::to_string(c.mReward);
    // Tiers count from 1 and the arrays from 0. Tier 2 shows mCups[1], the silver cup, and the
    // first two stars; tier 0 shows neither.
    if (c.mTier > 0) {
        Show(mCups[size_t(c.mTier - 1)].Get(), true);
        for (int i = 0; i < c.mTier; ++i) Show(mStars[size_t(i)].Get(), true);
    }
    // A collectable reward puts the button in place of the progress bar, while the reward chip
    // stays visible.
    if (c.mReady) {
        Show(mButtonTakeReward.Get(), true);
        return;
    }
    Show(mBar.Get(), true);
    // A count of 3 with a target of 12 fills a quarter of the bar and reads "3/12". The division
    // needs a target above zero.
    if (mFillBar) mFillBar->mFillAmount = float(c.mCount) / float(c.mTarget);
    if (mTextCollectedData) mTextCollectedData->mText = std::to_string(c.mCount) + "/" + std::to_string(c.mTarget);
}

void ItemAchievement::ButtonTakeRewardClick() {
    // The reward must be taken before the redraw, which then shows the board's new state.
    AchievementBoard::TakeReward(mId);
    FCallStart(mId);
}
