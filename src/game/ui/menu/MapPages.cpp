/*
 * Builds two cards that open over the level map and answers their buttons: the ticket and diamond
 * figures for a locker, and the notice for a finished level. Each Build lays out a hidden page and
 * wires its buttons to FButtons by enum value. FPageData refills the texts and clears
 * Modules::mInputLevelSelection; FButtons closes the page, sets that flag again and plays the
 * map's tween. Find can then also scroll the map through LevelSelectionController.
 */
#include "game/ui/menu/MapPages.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Observers.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/menu/LevelSelectionController.h"
#include "game/ui/menu/MenuArt.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;
using MenuWidgets::CloseButton;

namespace {

// Content belongs on popOut, which PageRoot fills in, while the returned page carries the
// component and the active state. The card spans y -340 to 300, so the 130 high ribbon centred at
// 270 straddles its top edge.
SceneObject* SmallCard(SceneObject* canvas, const char* name, const char* title, Color top, Color bottom,
                       SceneObject** popOut) {
    SceneObject* page = PageRoot(canvas, name, true, popOut);
    Panel(*popOut, "Card", {0, -20}, {860, 640}, Theme::kCream, Theme::kCreamDark, 60);
    Image* ribbon = Panel(*popOut, "Ribbon", {0, 270}, {700, 130}, top, bottom, 62, true, true);
    Label(ribbon->Object(), "Title", TextKey{title}, {0, 6}, 60, Color::White(), Theme::kBrownDark, 7);
    return page;
}
}  // namespace

// ---------------------------------------------------------------- chest box

SceneObject* PageChestBox::Build(SceneObject* canvas, UIManagerMenu* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = SmallCard(canvas, "ChestBox", "LOCKED", Theme::kPurple, Theme::kPurpleDark, &pop);
    auto* self = page->AddComponent<PageChestBox>();
    self->mManager = manager;
    CloseButton(pop, {400, 270}, {100, 100}, [self] { self->FButtons(int(Buttons::Close)); });
    Emoji(pop, "Chest", "🔐", {-200, 80}, 180);
    Emoji(pop, "Ticket", "🎫", {60, 120}, 80);
    self->mTextTicketsChestBox = Label(pop, "Tickets", "", {200, 120}, 60, Theme::kOrange, Theme::kBrownDark, 5);
    Emoji(pop, "Diamond", "💎", {60, 20}, 70);
    self->mTextDiamondsChestBox = Label(pop, "Diamonds", "", {200, 20}, 60, Theme::kBlue, Theme::kBlueDark, 5);
    Text* hint = Label(pop, "Hint", TextKey{"Collect tickets to open the next restaurant"}, {0, -90}, 36, Theme::kBrown, Theme::kCream, 0);
    hint->mSize = {780, 90};  // the card's width: a longer translation shrinks, then wraps
    hint->mBestFit = true;
    ButtonBox(pop, "Find", TextKey{"FIND TICKETS"}, {0, -220}, {420, 120}, Theme::kGreen, Theme::kGreenDark,
              [self] { self->FButtons(int(Buttons::Find)); }, 48);
    ShiftOrder(page, 300);
    page->SetActive(false);
    return page;
}

// Expects the labels made by Build, since only the manager is checked for null. The ticket line
// reads owned/needed: 7 tickets against a target of 12 show as 7/12.
void PageChestBox::FPageData() {
    if (mManager) mManager->FCallLevelSelectionAni(UIManagerMenu::kTweenOut);
    Modules::mInputLevelSelection = false;
    mTextDiamondsChestBox->mText = std::to_string(Modules::mRewardChestBox);
    mTextTicketsChestBox->mText = std::to_string(Modules::FTotalTickets()) + "/" + std::to_string(Modules::mTargetTicketsChestBox);
}

// Find and Close share the same way out. Find then starts a sequence that waits before it scrolls,
// so map input is already back by then. Without a manager only the click is played.
void PageChestBox::FButtons(int button) {
    AudioManager::PlayButtonClick();
    if (!mManager) return;
    mManager->FClosePage(PagesMenu::ChestBox);
    mManager->FCallLevelSelectionAni(UIManagerMenu::kTweenIn);
    Modules::mInputLevelSelection = true;
    if (button == int(Buttons::Find)) StartSequence(FAutoScrollToKeyLevel());
}

Sequence PageChestBox::FAutoScrollToKeyLevel() {
    co_await Wait(0.25f);
    const int level = Modules::FGetLevelTicketAvailable();
    // -1 means there is no level to go to. Leaving here, before mOpenLevelTarget is set, keeps
    // that flag from being raised without a scroll.
    if (level == -1) co_return;
    Modules::mOpenLevelTarget = true;
    if (auto* map = LevelSelectionController::Instance()) map->FAutoScroll(level);
}

// ---------------------------------------------------------------- find a job

SceneObject* PageFindAJob::Build(SceneObject* canvas, UIManagerMenu* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = SmallCard(canvas, "FindAJob", "ALL STARS!", Theme::kYellow, Theme::kYellowDark, &pop);
    auto* self = page->AddComponent<PageFindAJob>();
    self->mManager = manager;
    CloseButton(pop, {400, 270}, {100, 100}, [self] { self->FButtons(int(Buttons::Close)); });
    // Places the stars at x -150, 0 and 150, with the middle one 30 higher at y 120.
    for (int i = 0; i < 3; ++i) Emoji(pop, "Star", "⭐", {-150.0f + 150.0f * float(i), 90 + (i == 1 ? 30.0f : 0.0f)}, 140);
    self->mText = Label(pop, "Text", TextKey{"This kitchen is spotless. New customers wait further on!"}, {0, -70}, 36,
                        Theme::kBrown, Theme::kCream, 0);
    self->mText->mSize = {760, 110};  // two lines on the card, shrinking before a third
    self->mText->mWrap = true;
    self->mText->mBestFit = true;
    self->mButtonFind = ButtonBox(pop, "Find", TextKey{"NEXT LEVEL"}, {0, -220}, {420, 120}, Theme::kGreen,
                                  Theme::kGreenDark, [self] { self->FButtons(int(Buttons::Find)); }, 50)->Object();
    ShiftOrder(page, 300);
    page->SetActive(false);
    return page;
}

// Uses >= so that a saved count above the number of levels still reads as done.
bool PageFindAJob::EveryLevelDone() { return Modules::Save().mLevelsCompleted >= Modules::mTotalLevels; }

void PageFindAJob::FPageData() {
    Modules::mInputLevelSelection = false;
    // One answer drives both the text and the caption, so the message and the button can't
    // disagree.
    const bool done = EveryLevelDone();
    if (mText)
        UITextObserver::Attach(mText, done ? "Every level is done! New kitchens are on their way."
                                           : "This kitchen is spotless. New customers wait further on!");
    if (mButtonFind) UITextObserver::AttachCaption(mButtonFind, done ? "OK" : "NEXT LEVEL");
}

void PageFindAJob::FButtons(int button) {
    AudioManager::PlayButtonClick();
    if (!mManager) return;
    mManager->FClosePage(PagesMenu::FindAJob);
    Modules::mInputLevelSelection = true;
    mManager->FCallLevelSelectionAni(UIManagerMenu::kTweenIn);
    // With every level done the button reads OK and acts like Close. Otherwise the scroll comes
    // last, after input is given back: an automatic scroll holds the map's input until it ends,
    // and setting the flag once it had started would break that hold.
    if (button == int(Buttons::Find) && !EveryLevelDone())
        if (auto* map = LevelSelectionController::Instance()) map->FAutoScroll(map->mProgress.KeyLevel());
}

