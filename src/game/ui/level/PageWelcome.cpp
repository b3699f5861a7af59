/*
 * Builds the welcome popup and the tutorial card as inactive pages and fills them when FPageData
 * runs. Build leaves the body labels empty and stores them on the page's component, because
 * FPageData needs a label to attach the text key to. The tutorial card also picks its place in
 * FPageData, from the highlight of the manager that Build stored, so that highlight has to be
 * placed first.
 */
#include "game/ui/level/PageWelcome.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Observers.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;

SceneObject* PageWelcome::Build(SceneObject* canvas, UIManagerMain*) {
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "Welcome", true, &pop);
    auto* self = page->AddComponent<PageWelcome>();
    Panel(pop, "Card", {80, 0}, {1000, 460}, Theme::kCream, Theme::kCreamDark, 60);
    Panel(pop, "Header", {80, 200}, {560, 110}, Theme::kGreen, Theme::kGreenDark, 55, true, true);
    Text* title = Label(pop, "Title", TextKey{"WELCOME!"}, {80, 204}, 68, Color::White(), Theme::kBrownDark, 7);
    title->mSize = {520, 100};
    title->mBestFit = true;
    Emoji(pop, "Chef", "🧑‍🍳", {-520, -40}, 340);
    Text* body = Label(pop, "Body", "", {160, -30}, 50, Theme::kBrown, Theme::kCream, 0);
    body->mSize = {720, 300};
    body->mWrap = true;
    self->mTextWelcomeDescription = body;
    ShiftOrder(page, 300);
    page->SetActive(false);
    return page;
}

void PageWelcome::FPageData() {
    UITextObserver::Attach(mTextWelcomeDescription, kWelcomeKey);
    AudioManager::PlaySfx(&AudioManager::mClipWelcomePopup);
}

SceneObject* PageIntro::Build(SceneObject* canvas, UIManagerMain* manager) {
    SceneObject* pop = nullptr;
    // No dimming: the player must see the item the tutorial points at.
    SceneObject* page = PageRoot(canvas, "Intro", false, &pop);
    auto* self = page->AddComponent<PageIntro>();
    self->mManager = manager;
    self->mCard = pop;
    // No target exists yet, so the card starts at {0, -40}, the spot CardPosition gives a step
    // without a highlight.
    pop->SetLocalPosition(CardPosition(nullptr));
    const float half = kCardSize.x / 2;
    Panel(pop, "Card", {0, 0}, kCardSize, Theme::kCream, Theme::kCreamDark, 44);
    Circle(pop, "ChefBack", {-half + 40, 0}, 170, Theme::kYellow, Theme::kYellowDark, true);
    Emoji(pop, "Chef", "🧑‍🍳", {-half + 40, 6}, 150);
    Text* body = Label(pop, "Body", "", {70, 0}, 40, Theme::kBrownDark, Theme::kCream, 0);
    // The text box is 1080 - 220 = 860 wide and 160 - 24 = 136 high, shifted 70 to the right to
    // leave room for the chef at x -500.
    body->mSize = {kCardSize.x - 220, kCardSize.y - 24};
    body->mWrap = true;
    body->mBestFit = true;
    self->mTextIntroDescription = body;
    ShiftOrder(page, 250);
    page->SetActive(false);
    return page;
}

Vec2 PageIntro::CardPosition(const Vec2* item) {
    if (!item) return {0.0f, kNoTargetY};
    // Below the item when the card fits there; else up on the counter, which is clear of the stations'
    // rows and still under the order bubbles.
    const float below = item->y - kGap;
    // An item at y -100 puts the card at -370. At y -200 it would be at -470, under kLowest, so it
    // jumps up to -40. At y 250 the result of -20 is held down to -40.
    const float y = below >= kLowest ? std::min(below, kHighest) : kHighest;
    return {std::clamp(item->x, -kMaxX, kMaxX), y};
}

void PageIntro::FPageData() {
    UITextObserver::Attach(mTextIntroDescription, Modules::mIntroDescription);
    // The step has placed its highlight before it asked for this page.
    SceneObject* highlight = mManager ? mManager->mPanelHighlighter : nullptr;
    Vec2 target{};
    // A highlight that exists but is hidden counts as no target; its position may belong to an
    // earlier step.
    const bool pointed = highlight && highlight->ActiveSelf();
    if (pointed) target = highlight->LocalPosition();
    if (mCard) mCard->SetLocalPosition(CardPosition(pointed ? &target : nullptr));
}
