#include "game/ui/level/PageWelcome.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;

SceneObject* PageWelcome::Build(SceneObject* canvas, UIManagerMain*) {
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "Welcome", true, &pop);
    auto* self = page->AddComponent<PageWelcome>();
    Panel(pop, "Card", {80, 0}, {1000, 460}, Theme::kCream, Theme::kCreamDark, 60);
    Panel(pop, "Header", {80, 200}, {560, 110}, Theme::kGreen, Theme::kGreenDark, 55, true, true);
    Label(pop, "Title", LanguageHandler::GetCurrentLanguageText("WELCOME!"), {80, 204}, 68, Color::White(), Theme::kBrownDark, 7);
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
    if (mTextWelcomeDescription) mTextWelcomeDescription->mText = LanguageHandler::GetCurrentLanguageText(kWelcomeKey);
    AudioManager::PlaySfx(&AudioManager::mClipWelcomePopup);
}

SceneObject* PageIntro::Build(SceneObject* canvas, UIManagerMain*) {
    SceneObject* pop = nullptr;
    // No dimming: the player must see the item the tutorial points at.
    SceneObject* page = PageRoot(canvas, "Intro", false, &pop);
    auto* self = page->AddComponent<PageIntro>();
    pop->SetLocalPosition({0, 250});
    Panel(pop, "Card", {60, 0}, {1040, 200}, Theme::kCream, Theme::kCreamDark, 50);
    Emoji(pop, "Chef", "🧑‍🍳", {-480, 0}, 190);
    Text* body = Label(pop, "Body", "", {100, 0}, 44, Theme::kBrown, Theme::kCream, 0);
    body->mSize = {820, 180};
    body->mWrap = true;
    self->mTextIntroDescription = body;
    ShiftOrder(page, 250);
    page->SetActive(false);
    return page;
}

void PageIntro::FPageData() {
    if (mTextIntroDescription)
        mTextIntroDescription->mText = LanguageHandler::GetCurrentLanguageText(Modules::mIntroDescription);
}
