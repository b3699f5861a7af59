/*
 * Builds the task board and the reward page that opens over it. A collected card calls back into
 * the board, which redraws the bar and then shows the reward page; the gift box reaches that page
 * by its own button. The amount travels through Modules::mRewardPageReward, which ShowReward sets
 * before the page opens and PageReward reads both for its label and for the payment. Progress
 * itself is kept in DailyTaskBoard, and the board's widgets are redrawn from it.
 */
#include "game/ui/meta/PageDailyTasks.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/data/meta/DailyTaskBoard.h"
#include "game/ui/meta/ItemTask.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"

using namespace PageBuilder;
using namespace MetaKit;

SceneObject* PageDailyTasksController::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "DailyTasks", "DAILY TASKS", {1520, 940}, Theme::kGreen, Theme::kGreenDark);
    auto* self = f.page->AddComponent<PageDailyTasksController>();
    // The board reads in the language's direction: the bar runs towards the gift, the cards from the
    // first, on whichever side reading starts.
    SceneObject* board = Node(f.card, "Board");
    board->SetMirrorsChildren(true);
    // The bar towards the gift: three steps, one per collected task.
    SceneObject* bar = Node(board, "GiftBar", {-130, 280});
    bar->SetMirrorsChildren(true);
    self->mFillTaskBar = Bar(bar, "Fill", {0, 0}, {900, 60}, Theme::kYellow, Theme::kYellowDark);
    // One label per step, read by the loop's index, so kTargetTasksToComplete must not grow beyond
    // this array without more labels.
    const char* labels[] = {"1 TASK", "2 TASKS", "3 TASKS"};
    for (int i = 0; i < DailyTaskBoard::kTargetTasksToComplete; ++i) {
        // On a bar 900 wide and centred on 0, the thirds end at x = -150, 150 and 450. The markers
        // sit 20 before those points, at -170, 130 and 430.
        const float x = -450.0f + 300.0f * (i + 1);
        Image* step = Circle(bar, "Step", {x - 20, 0}, 86, Theme::kGreen, Theme::kGreenDark, true);
        Emoji(step->Object(), "Done", "✔️", {0, 0}, 52);
        // The cover lies exactly over the ticked circle. Hiding it in FTasksBarUpdate is what
        // reveals the tick, so the circle itself needs no state.
        Image* cover = Circle(bar, "Cover", {x - 20, 0}, 86, Theme::kTrack, Theme::kTrackDark, false);
        Emoji(cover->Object(), "Lock", "🔒", {0, 0}, 48);
        self->mTasksLocked.push_back(cover->Object());
        Text* t = Label(bar, "Label", TextKey{labels[i]}, {x - 20, -70}, 32, Theme::kBrown, Theme::kCream, 0);
        self->mTextTasks.push_back(t);
    }
    Image* giftBack = Circle(board, "GiftBack", {560, 280}, 170, Theme::kPurple, Theme::kPurpleDark, true, true);
    self->mGiftBox = Emoji(giftBack->Object(), "Gift", "🎁", {0, 4}, 130)->Object();
    self->mButtonGiftBox = giftBack->Object()->AddComponent<Button>();
    self->mButtonGiftBox->mSize = {170, 170};
    self->mButtonGiftBox->mOnClick.Subscribe([self] { self->FButtonGiftClick(); });
    Chip(giftBack->Object(), "Amount", {0, -100}, 130, "💎", std::to_string(DailyTaskBoard::kGiftReward), 34);

    const Vec2 spots[] = {{-345, 10}, {345, 10}, {-345, -270}, {345, -270}};
    for (int s = 0; s < 4; ++s) {
        SceneObject* card = ItemTask::Build(board, spots[s], s);
        auto* item = card->GetComponent<ItemTask>();
        // Called by the card once its task is collected. The bar is brought up to date first, so
        // it is already right behind the reward page.
        item->mOnCollected = [self] {
            self->FTasksBarUpdate();
            self->ShowReward(DailyTaskBoard::kTaskReward);
        };
        self->mTasksCreated.push_back(item);
    }
    CloseButton(f.card, CloseSpot(f), [self] { self->FButtons(int(ButtonsDailyTasks::Close)); });
    return Finish(f);
}

// The order matters: the board's data is prepared before the cards and the bar read it. The gift
// is put to rest first, and FTasksBarUpdate wakes it again if it can be opened.
void PageDailyTasksController::FPageData() {
    MenuPageActions::ClearGate();
    DailyTaskBoard::FCallStart();
    for (ItemTask* t : mTasksCreated) t->FCallStart();
    SetGiftOn(false);
    FTasksBarUpdate();
}

void PageDailyTasksController::SetGiftOn(bool on) {
    if (mButtonGiftBox) mButtonGiftBox->mInteractable = on;
    if (SceneObject* g = mGiftBox.Get()) {
        // The bobbing loops without end, so it has to be killed before each change. Otherwise
        // repeated calls would stack tweens, and a gift turned off would keep moving. Resetting
        // the scale clears whatever size the tween stopped at.
        Tween::Kill(g);
        g->SetLocalScale(1.0f);
        // The gift bobs while it can be opened, and sits still at its place otherwise.
        if (on) Tween::Scale(g, 1.15f, 0.45f).Ease(Ease::OutBack).Loops(-1, LoopType::Yoyo);
    }
}

void PageDailyTasksController::FTasksBarUpdate() {
    const int n = DailyTaskBoard::FCollectedCount();
    // With two of three tasks collected the bar fills to about 0.67, covers 0 and 1 are hidden and
    // cover 2 stays.
    if (mFillTaskBar) mFillTaskBar->mFillAmount = float(n) / float(DailyTaskBoard::kTargetTasksToComplete);
    for (size_t i = 0; i < mTasksLocked.size(); ++i) Show(mTasksLocked[i].Get(), int(i) >= n);
    SetGiftOn(DailyTaskBoard::FGiftReady());
}

void PageDailyTasksController::FButtonGiftClick() {
    // Turned off before the gift is taken, so a second tap finds the button inactive. If FTakeGift
    // refuses, no reward page opens.
    SetGiftOn(false);
    if (DailyTaskBoard::FTakeGift()) ShowReward(DailyTaskBoard::kGiftReward);
}

void PageDailyTasksController::ShowReward(int diamonds) {
    // Stored before the page is shown, because PageReward::FPageData reads it for the label.
    Modules::mRewardPageReward = diamonds;
    // The reward page is the board's sibling on the menu canvas.
    SceneObject* canvas = Object()->Parent();
    // The page is looked up by the name that PageReward::Build gives its frame, so the two strings
    // must stay equal.
    MenuPageActions::Show(PagesMenu::Reward, canvas ? canvas->Find("Reward") : nullptr);
}

void PageDailyTasksController::FButtons(int button) {
    MenuPageActions::Click();
    if (button == int(ButtonsDailyTasks::Close)) MenuPageActions::CloseToMap(PagesMenu::DailyTasks, Object());
}

// ---------------------------------------------------------------- reward

SceneObject* PageReward::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "Reward", "REWARD", {760, 620}, Theme::kPurple, Theme::kPurpleDark);
    auto* self = f.page->AddComponent<PageReward>();
    Circle(f.card, "Shine", {0, 50}, 360, {255, 240, 170, 200}, {255, 200, 90, 40}, false, false);
    Emoji(f.card, "Diamond", "💎", {0, 60}, 220);
    self->mTextReward = Label(f.card, "Amount", "1", {0, -90}, 90, Theme::kYellow, Theme::kBrownDark, 7);
    self->mButtonCollect = ButtonBox(f.card, "Collect", TextKey{"COLLECT"}, {0, -220}, {360, 120}, Theme::kGreen,
                                     Theme::kGreenDark, [self] { self->FButtons(int(ButtonsReward::Collect)); }, 56);
    SceneObject* page = Finish(f);
    // Above the board it pays for.
    PageBuilder::ShiftOrder(page, 50);
    return page;
}

void PageReward::FPageData() {
    if (mTextReward) mTextReward->mText = "x" + std::to_string(Modules::mRewardPageReward);
    // The button was switched off by the previous payment, and the same page object is used again
    // for the next reward.
    if (mButtonCollect) mButtonCollect->mInteractable = true;
}

void PageReward::FButtons(int button) {
    MenuPageActions::Click();
    if (button != int(ButtonsReward::Collect)) return;
    // A second tap (or the back key) while the page closes must not pay again.
    if (mButtonCollect && !mButtonCollect->mInteractable) return;
    // The button's own flag serves as the record that this opening has paid, so it goes off before
    // the diamonds are added. The page then takes 0.5 s to close.
    if (mButtonCollect) mButtonCollect->mInteractable = false;
    const int amount = Modules::mRewardPageReward;
    Modules::FAddDiamonds(amount);
    MenuPageActions::Toast(std::to_string(amount) + " Diamonds Added Successfully");
    MenuPageActions::Close(PagesMenu::Reward, Object(), 0.5f);
}
