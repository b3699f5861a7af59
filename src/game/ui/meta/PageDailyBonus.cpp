/*
 * Builds the week's seven cells and two alternative bottom rows once, then repaints them from the
 * DailyBonus state each time the page opens. The flag mButtonDailyBonus picks view or collect mode
 * and has to be set before FPageData runs, because the repaint reads it. In view mode OnFrame runs
 * the countdown and switches the open page to collect mode when it ends. Collect and the rewarded
 * video both pay through AddRewardDB, where mCollected limits an opening to one payment. The
 * static entry points reach the page through gCurrent.
 */
#include "game/ui/meta/PageDailyBonus.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/data/meta/DailyBonus.h"
#include "game/data/meta/StoredTime.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"

using namespace PageBuilder;
using namespace MetaKit;

namespace {

// The live page, set in OnCreate and cleared in OnDestroy. It is null while no page exists, so the
// static functions test it before use.
PageDailyBonus* gCurrent = nullptr;

const char* RewardGlyph(Rewards r) { return r == Rewards::Diamonds ? "💎" : "🪙"; }

// Four cells on top, three below; the seventh is the week's big one.
Vec2 CellSpot(int i) { return i < 4 ? Vec2{-495.0f + 330.0f * i, 150} : Vec2{-330.0f + 330.0f * (i - 4), -150}; }

}  // namespace

PageDailyBonus* PageDailyBonus::Current() { return gCurrent; }

void PageDailyBonus::OnCreate() { gCurrent = this; }

void PageDailyBonus::OnDestroy() {
    // The test matters if a second page has already been created: gCurrent then points to the
    // newer one, and destroying the older page must leave it alone.
    if (gCurrent == this) gCurrent = nullptr;
}

SceneObject* PageDailyBonus::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "DailyBonus", "DAILY BONUS", {1480, 880}, Theme::kOrange, Theme::kOrangeDark);
    auto* self = f.page->AddComponent<PageDailyBonus>();
    // The week reads in the language's direction, day 1 on the reading side.
    SceneObject* week = Node(f.card, "Week");
    week->SetMirrorsChildren(true);
    for (int i = 0; i < 7; ++i) {
        Cell& c = self->mCells[size_t(i)];
        const bool big = i == 6;
        const Vec2 size = big ? Vec2{300, 270} : Vec2{290, 270};
        // CellSpot steps by 330: cells 0 to 3 get x = -495, -165, 165 and 495 in the top row, and
        // cells 4 to 6 get -330, 0 and 330 in the bottom row.
        SceneObject* root = Node(week, "Day", CellSpot(i));
        c.mRoot = root;
        // The glow is 34 larger than the face in both directions, so 17 units stand out on each
        // side as a rim. FPageData shows it for today's cell alone.
        c.mIconHighlighter = Panel(root, "Glow", {0, 0}, size + Vec2{34, 34}, Theme::kYellow, Theme::kYellowDark, 52,
                                   false, true)->Object();
        Panel(root, "Face", {0, 0}, size, big ? Color{255, 236, 200, 255} : Color::White(), Theme::kCreamDark, 44);
        Panel(root, "Band", {0, size.y / 2 - 38}, {size.x - 24, 60}, Theme::kBlue, Theme::kBlueDark, 28, false, true);
        c.mTextDay = Label(root, "Caption", "DAY 1", {0, size.y / 2 - 35}, 40, Color::White(), Theme::kBlueDark, 4);
        c.mTextDay->mSize = {size.x - 40, 56};
        c.mTextDay->mBestFit = true;
        const DailyBonus::Day& d = DailyBonus::kWeek[size_t(i)];
        c.mIcon = Emoji(root, "Reward", RewardGlyph(d.mReward), {0, -10}, big ? 140 : 120);
        c.mTextReward = Label(root, "Amount", std::to_string(d.mRewardAmount), {0, -95}, 52, Theme::kYellow,
                              Theme::kBrownDark, 5);
        c.mIconLock = Emoji(root, "Lock", "🔒", {0, -10}, 96)->Object();
        c.mIconTick = Emoji(root, "Tick", "✅", {size.x / 2 - 44, -size.y / 2 + 44}, 78)->Object();
    }
    // The bottom row is one cell shorter: the chef and the week's gift fill its ends.
    Emoji(week, "Chef", "🧑‍🍳", {-600, -150}, 200);
    Emoji(week, "Gift", "🎁", {600, -150}, 170);
    // The collect row and the close row below sit at the same spot on the card. FPageData shows
    // one of them according to the mode, so they do not overlap on screen.
    SceneObject* collect = Node(f.card, "CollectButtons", {0, -350});
    collect->SetMirrorsChildren(true);
    self->mButtonsCollect = collect;
    self->mButtonCollectDB = ButtonBox(collect, "Collect", TextKey{"COLLECT"}, {-190, 0}, {340, 120}, Theme::kGreen,
                                       Theme::kGreenDark, [self] { self->FButtons(int(ButtonsDailyBonus::Collect)); }, 56);
    self->mButtonX2DB = ButtonBox(collect, "X2", "", {190, 0}, {340, 120}, Theme::kPurple, Theme::kPurpleDark,
                                  [self] { self->FButtons(int(ButtonsDailyBonus::X2)); });
    Emoji(self->mButtonX2DB->Object(), "Video", "🎬", {-100, 2}, 76);
    Label(self->mButtonX2DB->Object(), "Caption", "x2", {40, 4}, 64, Color::White(), Theme::kInk, 5);

    SceneObject* close = Node(f.card, "CloseButtons", {0, -350});
    self->mButtonsClose = close;
    Image* timer = Panel(close, "Timer", {0, 0}, {720, 110}, Theme::kBrown, Theme::kBrownDark, 55, false);
    timer->Object()->SetMirrorsChildren(true);
    Emoji(timer->Object(), "Clock", "⏰", {-300, 0}, 80);
    Text* next = Label(timer->Object(), "Next", TextKey{"NEXT BONUS"}, {-100, 4}, 40, Theme::kCream, Theme::kBrownDark, 3);
    next->mSize = {270, 60};
    next->mBestFit = true;
    self->mTextRewardTimer = Label(timer->Object(), "Time", "00:00:00", {200, 4}, 52, Theme::kYellow,
                                   Theme::kBrownDark, 5);
    self->mTextRewardTimer->mSize = {250, 70};
    // The button is a child of the close row so that it disappears with it in collect mode. The
    // row sits at y = -350, and adding 350 cancels that offset, which leaves the button at the
    // card's usual close spot.
    CloseButton(close, {CloseSpot(f).x, CloseSpot(f).y + 350}, [self] { self->FButtons(int(ButtonsDailyBonus::Close)); });
    return Finish(f);
}

// Covers the two paying buttons and leaves Close alone. AddRewardDB turns them off for the closing
// delay, and FPageData turns them on again for the next opening.
void PageDailyBonus::SetButtonsOn(bool on) {
    if (mButtonCollectDB) mButtonCollectDB->mInteractable = on;
    if (mButtonX2DB) mButtonX2DB->mInteractable = on;
}

// Runs on opening, and again from OnFrame when the countdown ends with the page still open, so it
// has to undo whatever the previous state left behind. Clearing mCollected here is what allows the
// new opening its one payment.
void PageDailyBonus::FPageData() {
    MenuPageActions::ClearGate();
    MenuPageActions::SlideHudOut();
    mCollected = false;
    Show(mButtonsCollect.Get(), !mButtonDailyBonus);
    Show(mButtonsClose.Get(), mButtonDailyBonus);
    // Without a video to show, the doubled collect is not offered and Collect takes the middle.
    const bool video = sShowDoubleRewardVideo != nullptr;
    if (mButtonX2DB) Show(mButtonX2DB->Object(), video);
    if (mButtonCollectDB) mButtonCollectDB->Object()->SetLocalPosition({video ? -190.0f : 0.0f, 0});
    for (int i = 0; i < 7; ++i) {
        Cell& c = mCells[size_t(i)];
        MetaKit::Show0(c.mTextDay, "DAY 0", std::to_string(DailyBonus::DayNumber(i)));
        // Every optional part is hidden first, so each case below only turns on what it needs.
        // Without this a cell that goes from locked to today would keep its lock. The picture's
        // colour is reset too, because a past or collected day leaves it at alpha 100.
        Show(c.mTextReward ? c.mTextReward->Object() : nullptr, false);
        Show(c.mIconHighlighter.Get(), false);
        Show(c.mIconLock.Get(), false);
        Show(c.mIconTick.Get(), false);
        Show(c.mIcon ? c.mIcon->Object() : nullptr, false);
        if (c.mIcon) c.mIcon->mColor = Color::White();
        // A locked day shows just the lock, hiding what it will pay. A past day shows its dimmed
        // picture with a tick, and today's shows the glow, the full picture and the amount.
        switch (DailyBonus::CellState(i, mButtonDailyBonus)) {
            case DailyBonus::Cell::Locked:
                Show(c.mIconLock.Get(), true);
                break;
            case DailyBonus::Cell::Past:
                Show(c.mIconTick.Get(), true);
                Show(c.mIcon ? c.mIcon->Object() : nullptr, true);
                if (c.mIcon) c.mIcon->mColor = mColorAlpha;
                break;
            case DailyBonus::Cell::Today:
                Show(c.mIconHighlighter.Get(), true);
                Show(c.mIcon ? c.mIcon->Object() : nullptr, true);
                Show(c.mTextReward ? c.mTextReward->Object() : nullptr, true);
                break;
        }
    }
    SetButtonsOn(true);
    if (mButtonDailyBonus && mTextRewardTimer) mTextRewardTimer->mText = StoredTime::Countdown(DailyBonus::SecondsToNext());
    for (int i = 0; i < 7; ++i)
        if (SceneObject* o = mCells[size_t(i)].mRoot.Get()) {
            // A pop-in still running from an earlier repaint is stopped before the scale returns
            // to zero, or two tweens would drive the same cell. The cells start 0.075 s apart: the
            // seventh waits 0.45 s and is full size at 0.6 s.
            Tween::Kill(o);
            o->SetLocalScale(0.0f);
            Tween::Scale(o, 1.0f, 0.15f).Delay(0.075f * float(i)).Ease(Ease::OutBack).Realtime();
        }
}

void PageDailyBonus::FPageCloseData() { MenuPageActions::RestoreMapUnmanaged(); }

void PageDailyBonus::OnFrame(float) {
    if (!mButtonDailyBonus) return;
    const int64_t left = DailyBonus::SecondsToNext();
    if (left <= 0) {
        // The flag drops before FPageData, which would otherwise paint view mode again, and
        // SetDailyBonus runs before it so the cells show the new state. With the flag down, later
        // frames leave at the top and this happens once.
        mButtonDailyBonus = false;
        DailyBonus::SetDailyBonus();
        FPageData();
        return;
    }
    if (mTextRewardTimer) mTextRewardTimer->mText = StoredTime::Countdown(left);
}

void PageDailyBonus::FButtons(int button) {
    MenuPageActions::Click();
    switch (static_cast<ButtonsDailyBonus>(button)) {
        case ButtonsDailyBonus::Collect:
            AddRewardDB(false);
            break;
        case ButtonsDailyBonus::X2:
            // The tests run left to right, so a video starts only while the reward is unpaid and a
            // callback is set. A started video pays nothing here; the payment arrives later
            // through FDoubleRewardGranted.
            if (mCollected || !sShowDoubleRewardVideo || !sShowDoubleRewardVideo())
                MenuPageActions::Toast(T("No video available right now"));
            break;
        case ButtonsDailyBonus::Close:
            // Collect mode has no Close button: only the back key gets here, and it must not cost the day.
            if (!mButtonDailyBonus && !mCollected) DailyBonus::FWithdrawGrant();
            // Back to the default, because an opening by the map entry does not pass through
            // FButtonDailyBonus and relies on finding the flag false.
            mButtonDailyBonus = false;
            MenuPageActions::Close(PagesMenu::DailyBonus, Object());
            break;
    }
}

void PageDailyBonus::AddRewardDB(bool isDouble) {
    // One payment per opening: a video that reports back after Collect, or a second tap, pays nothing.
    if (mCollected || mButtonDailyBonus) return;
    // Set before paying, so a repeated call stops at the test above. It also tells the Close case
    // that the day was paid, so the back key during the closing delay does not withdraw the grant.
    mCollected = true;
    const std::string toast = DailyBonus::AddRewardDB(isDouble);
    if (!toast.empty()) MenuPageActions::Toast(toast);
    // The saved day counts from 1 and the cells from 0, so day 3 marks cell 2. The clamp keeps a
    // day of 0, or one above 7, inside the array.
    const int d = std::clamp(Modules::Save().mDailyBonusDay - 1, 0, 6);
    Cell& c = mCells[size_t(d)];
    if (c.mIcon) c.mIcon->mColor = mColorAlpha;
    Show(c.mIconTick.Get(), true);
    AudioManager::PlaySfx(&AudioManager::mClipDailyBonus);
    MenuPageActions::SetGate();
    // The page stays up for kCloseDelay, 1.5 s, so the new tick can be seen. The paying buttons
    // are off during that time.
    MenuPageActions::Close(PagesMenu::DailyBonus, Object(), kCloseDelay);
    SetButtonsOn(false);
}

void PageDailyBonus::FButtonDailyBonus() {
    PageDailyBonus* page = gCurrent;
    if (!page) return;
    // A new save has no grant to count from: the button then grants the first day like a map entry.
    page->mButtonDailyBonus = DailyBonus::HasGrantTime() && Modules::Save().mDailyBonusDay != 0;
    // FIsDailyBonus is asked only when the save has no grant to count from. If it answers false,
    // nothing can be collected and the page opens in view mode. A save whose countdown has already
    // run out also opens in view mode, and OnFrame turns it over.
    if (!page->mButtonDailyBonus && !DailyBonus::FIsDailyBonus()) page->mButtonDailyBonus = true;
    MenuPageActions::Show(PagesMenu::DailyBonus, page->Object());
}

// The page must still be active: a video that reports after the page has closed is ignored here,
// and one that reports after Collect is stopped inside AddRewardDB.
void PageDailyBonus::FDoubleRewardGranted() {
    if (PageDailyBonus* page = gCurrent)
        if (page->Object() && page->Object()->ActiveInHierarchy()) page->AddRewardDB(true);
}
