/*
 * Shows the cupcake box with its stock, refill countdown and storage upgrade, and lets the player
 * pay for a refill or a higher level. Build lays out the widgets with placeholder values, and
 * FPageData fills them from CupCakeStore each time the page opens. From then on mShowTimerCupCake
 * drives the page: while it is true OnFrame updates the countdown and performs a due refill, and
 * the refill button can be used. The store holds the rules and the stock, so after each change the
 * page reads its values back from there.
 */
#include "game/ui/meta/PageCupCake.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRow.h"
#include "game/data/Modules.h"
#include "game/data/meta/CupCakeStore.h"
#include "game/data/meta/StoredTime.h"
#include "game/presentation/Observers.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"

using namespace PageBuilder;
using namespace MetaKit;

SceneObject* PageCupCake::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "CupCake", "CUPCAKES", {1360, 860}, Theme::kRed, Theme::kRedDark);
    // The component sits on the page object itself, and the click handlers below capture it as a
    // plain pointer.
    auto* self = f.page->AddComponent<PageCupCake>();

    // Left: the box with its stock, the countdown and the instant refill.
    Image* box = Panel(f.card, "Box", {-330, 60}, {560, 440}, Color::White(), Theme::kCreamDark, 44);
    Circle(box->Object(), "Halo", {0, 70}, 250, {255, 226, 236, 255}, {250, 190, 210, 255}, false, false);
    Emoji(box->Object(), "Cupcake", "🧁", {0, 76}, 200);
    self->mTextTotalCupCakes = Label(box->Object(), "Stock", "0/5", {0, -85}, 80, Color::White(), Theme::kBrownDark, 7);
    Image* timer = Panel(box->Object(), "Timer", {0, -170}, {360, 74}, Theme::kBrown, Theme::kBrownDark, 37, false);
    timer->Object()->SetMirrorsChildren(true);
    Emoji(timer->Object(), "Clock", "⏰", {-140, 0}, 56);
    self->mTextTimerCupCakes = Label(timer->Object(), "Time", "04:00:00", {30, 3}, 44, Theme::kYellow, Theme::kBrownDark, 4);
    // Keeps the whole pill, so hiding it takes the clock and the time along with the background.
    self->mTimer = timer->Object();
    self->mButtonGetCupCakes = ButtonBox(f.card, "Get", "", {-330, -290}, {460, 120}, Theme::kGreen, Theme::kGreenDark,
                                         [self] { self->FButtons(int(ButtonsCake::Get)); });
    // The caption, diamond and price are separate children of one row, so the price can change
    // without touching the localized word.
    SceneObject* getRow = Node(self->mButtonGetCupCakes->Object(), "Row", {0, 0});
    getRow->AddComponent<TextRow>()->mGap = 12;
    Text* getCaption = Label(getRow, "Caption", TextKey{"REFILL"}, {0, 4}, 50, Color::White(), Theme::kInk, 5);
    getCaption->mSize = {230, 100};
    getCaption->mBestFit = true;
    Emoji(getRow, "Diamond", "💎", {0, 2}, 64);
    self->mTextCostGet = Label(getRow, "Cost", "35", {0, 4}, 50, Color::White(), Theme::kInk, 5);

    // Right: the storage levels, one marker a level, the current one labelled.
    Image* storage = Panel(f.card, "Storage", {330, 60}, {560, 440}, Color::White(), Theme::kCreamDark, 44);
    storage->Object()->SetMirrorsChildren(true);  // the levels fill from the reading side
    Label(storage->Object(), "Heading", TextKey{"STORAGE"}, {0, 170}, 48, Theme::kOrangeDark, Theme::kCream, 0);
    for (int l = 0; l < Modules::mTotalCupCakeLevels; ++l) {
        // Markers stand 80 apart from x -200, so six levels would end at 200 and fill the panel
        // evenly. Another level count shifts the row off centre, and the tag position in
        // FLevelCupCake repeats the same numbers.
        const Vec2 at{-200.0f + 80.0f * l, 40};
        Circle(storage->Object(), "Slot", at, 70, Theme::kTrack, Theme::kTrackDark, false, false);
        Image* marker = Circle(storage->Object(), "Level", at, 70, Theme::kRed, Theme::kRedDark, true, true);
        Emoji(marker->Object(), "Cake", "🧁", {0, 2}, 46);
        // Only the coloured marker is stored. The grey slot under it stays visible and marks a
        // level not yet reached.
        self->mStorageLevel.push_back(marker->Object());
    }
    SceneObject* levelTag = Node(storage->Object(), "LevelTag", {0, 120});
    self->mPanelLevelCupCakes = levelTag;
    Image* tagBack = Panel(levelTag, "Back", {0, 0}, {190, 54}, Theme::kOrange, Theme::kOrangeDark, 27, false, true);
    self->mTextLevelCupCakes = Label(tagBack->Object(), "Level", "level 1", {0, 2}, 34, Color::White(), Theme::kBrownDark, 3);
    self->mTextLevelCupCakes->mSize = {170, 50};
    self->mTextLevelCupCakes->mBestFit = true;

    SceneObject* update = Node(storage->Object(), "UpdateStorage", {0, -70});
    update->SetMirrorsChildren(true);
    self->mPanelUpdateStorage = update;
    self->mTextStorageCurrent = Label(update, "Current", "5", {-120, 0}, 72, Theme::kYellow, Theme::kBrownDark, 6);
    ForwardArrow(update, "Arrow", {0, 0}, 80);
    self->mTextStorageUpdate = Label(update, "Next", "10", {120, 0}, 72, Theme::kYellow, Theme::kBrownDark, 6);
    Label(update, "Note", TextKey{"MORE SPACE"}, {0, -80}, 36, Theme::kBrown, Theme::kCream, 0);

    // Takes the same place as UpdateStorage above. FLevelCupCake shows exactly one of the two,
    // depending on whether the top level is reached.
    SceneObject* updated = Node(storage->Object(), "Updated", {0, -70});
    self->mPanelUpdated = updated;
    Label(updated, "Max", TextKey{"MAX"}, {0, 20}, 72, Theme::kGreen, Theme::kGreenDark, 6);
    self->mTextStorageMax = Label(updated, "Capacity", "30", {0, -60}, 56, Theme::kYellow, Theme::kBrownDark, 5);

    Button* up = ButtonBox(f.card, "Update", "", {330, -290}, {460, 120}, Theme::kBlue, Theme::kBlueDark,
                           [self] { self->FButtons(int(ButtonsCake::Update)); });
    SceneObject* cost = Node(up->Object(), "Cost");
    self->mPanelTextCost = cost;
    cost->AddComponent<TextRow>()->mGap = 12;
    Text* upCaption = Label(cost, "Caption", TextKey{"UPGRADE"}, {0, 4}, 44, Color::White(), Theme::kInk, 5);
    upCaption->mSize = {220, 100};
    upCaption->mBestFit = true;
    Emoji(cost, "Diamond", "💎", {0, 2}, 56);
    self->mTextCostUpdate = Label(cost, "Price", "150", {0, 4}, 46, Color::White(), Theme::kInk, 5);
    // Shares the button with the cost row in the same way: the price below the top level, this
    // text at it.
    self->mPanelTextMax = Label(up->Object(), "Full", TextKey{"FULLY UPGRADED"}, {0, 4}, 44, Color::White(), Theme::kInk, 5)->Object();

    CloseButton(f.card, CloseSpot(f), [self] { self->FButtons(int(ButtonsCake::Close)); });
    return Finish(f);
}

// Sets up the cupcake button outside this page from its parts, using no field of the page. While
// locked, the button is disabled, its components hide and the padlock shows. The count text is
// then left as it was, since it is written only once the store is unlocked. The button and count
// may be null.
void PageCupCake::FCupCakeButton(Button* button, Text* count, const std::vector<SceneObject*>& components) {
    const bool on = CupCakeStore::Unlocked();
    if (button) button->mInteractable = on;
    for (SceneObject* o : components) Show(o, on);
    if (button) Show(button->Object()->Find("Lock"), !on);
    if (on && count) count->mText = std::to_string(CupCakeStore::Stock()) + "/" + std::to_string(CupCakeStore::Capacity());
}

void PageCupCake::ShowStock() {
    if (mTextTotalCupCakes)
        mTextTotalCupCakes->mText = std::to_string(CupCakeStore::Stock()) + "/" + std::to_string(CupCakeStore::Capacity());
}

void PageCupCake::FPageData() {
    // The map stops taking input while the page is open. The Close button gives it back through
    // CloseToMap.
    MenuPageActions::ClearGate();
    ShowStock();
    if (mTextCostGet) mTextCostGet->mText = std::to_string(Modules::mCostInstantGet);
    FLevelCupCake();
    // The store's answer decides whether a countdown runs. It is kept because OnFrame checks it
    // every frame.
    mShowTimerCupCake = CupCakeStore::FPageOpen();
    if (mButtonGetCupCakes) mButtonGetCupCakes->mInteractable = mShowTimerCupCake;
    // A full box has nothing to count down to.
    Show(mTimer.Get(), mShowTimerCupCake);
    // Writes the time at once, so the page does not open on the placeholder or on a time left from
    // the last visit.
    if (mShowTimerCupCake && mTextTimerCupCakes)
        mTextTimerCupCakes->mText = StoredTime::Countdown(CupCakeStore::SecondsToRefill());
}

// Redraws everything that depends on the storage level. It runs when the page opens and after a
// successful upgrade.
void PageCupCake::FLevelCupCake() {
    const int l = CupCakeStore::Level();
    UIFormatObserver::Attach(mTextLevelCupCakes, "level {0}", {std::to_string(l)});
    // Levels count from 1 and markers from 0, so level 3 lights markers 0, 1 and 2.
    for (size_t i = 0; i < mStorageLevel.size(); ++i) Show(mStorageLevel[i].Get(), int(i) < l);
    // The tag sits over the newest marker and stays inside the panel at both ends.
    if (SceneObject* tag = mPanelLevelCupCakes.Get()) tag->SetLocalPosition({std::clamp(-200.0f + 80.0f * (l - 1), -180.0f, 180.0f), 100});
    const bool top = CupCakeStore::AtTopLevel();
    Show(mPanelUpdateStorage.Get(), !top);
    Show(mPanelTextCost.Get(), !top);
    Show(mPanelUpdated.Get(), top);
    Show(mPanelTextMax.Get(), top);
    if (!top) {
        // Capacity grows by a fixed amount per level. With 5 a level, level 2 shows 10 now and 15
        // after the upgrade.
        if (mTextStorageCurrent) mTextStorageCurrent->mText = std::to_string(l * Modules::mCupCakesCountInEachLevel);
        if (mTextStorageUpdate) mTextStorageUpdate->mText = std::to_string((l + 1) * Modules::mCupCakesCountInEachLevel);
        if (mTextCostUpdate) mTextCostUpdate->mText = std::to_string(CupCakeStore::UpgradeCost());
    } else if (mTextStorageMax) {
        mTextStorageMax->mText = std::to_string(l * Modules::mCupCakesCountInEachLevel);
    }
}

// Carries out a due refill. The store returns whether a countdown is still needed; if not, the
// flag goes false, the timer hides, the refill button is disabled and OnFrame goes idle.
void PageCupCake::FRefillCupCakes() {
    mShowTimerCupCake = CupCakeStore::FRefillCupCakes();
    ShowStock();
    if (mButtonGetCupCakes) mButtonGetCupCakes->mInteractable = mShowTimerCupCake;
    Show(mTimer.Get(), mShowTimerCupCake);
}

void PageCupCake::OnFrame(float) {
    if (!mShowTimerCupCake) return;
    // Once the refill is due, this frame refills instead of showing a time. If a countdown
    // continues, the next frame writes it.
    if (CupCakeStore::FRefillDue()) {
        FRefillCupCakes();
        return;
    }
    if (mTextTimerCupCakes) mTextTimerCupCakes->mText = StoredTime::Countdown(CupCakeStore::SecondsToRefill());
}

// The click sound plays for every press, before the outcome is known.
void PageCupCake::FButtons(int button) {
    MenuPageActions::Click();
    switch (static_cast<ButtonsCake>(button)) {
        case ButtonsCake::Get:
            if (CupCakeStore::FGet()) {
                // The purchase was a refill of its own: the box and the countdown follow it.
                mShowTimerCupCake = CupCakeStore::BelowCapacity();
                ShowStock();
                if (mButtonGetCupCakes) mButtonGetCupCakes->mInteractable = mShowTimerCupCake;
                Show(mTimer.Get(), mShowTimerCupCake);
            } else {
                MenuPageActions::Toast(T("Not Enough Diamonds"));
            }
            break;
        case ButtonsCake::Update:
            // The button stays tappable at the top level, where it reads FULLY UPGRADED. Leaving
            // here avoids a misleading message about diamonds.
            if (CupCakeStore::AtTopLevel()) break;
            if (CupCakeStore::FUpdate()) FLevelCupCake();
            else MenuPageActions::Toast(T("Not Enough Diamonds"));
            break;
        case ButtonsCake::Close:
            // Goes through CloseToMap and not plain Close, because the input gate cleared in
            // FPageData has to open again.
            MenuPageActions::CloseToMap(PagesMenu::CupCake, Object());
            break;
    }
}
