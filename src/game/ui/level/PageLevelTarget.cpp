/*
 * Builds the level-start card hidden and refills it at each showing from the current sub-level:
 * one target icon, its caption, the amount and the level number. Build only lays the parts out and
 * keeps handles to them; FPageData then places the chef and the card off to the sides, starts the
 * slide in and writes the values. FButtons starts the slide out and leaves closing to the manager.
 * Without a GameManager the card falls back to a coin target of 0.
 */
#include "game/ui/level/PageLevelTarget.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Observers.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;

// The returned text doubles as the localization key that FPageData hands to the text observer, so
// a changed wording here needs the same change in the translations. Coins take the default branch.
const char* PageLevelTarget::DescriptionKey(TargetType type) {
    switch (type) {
        case TargetType::Likes: return "LIKES TO GET:";
        case TargetType::Dishes: return "DISHES TO SERVE:";
        default: return "COINS TO EARN:";
    }
}

SceneObject* PageLevelTarget::Build(SceneObject* canvas, UIManagerMain*) {
    SceneObject* page = Node(canvas, "LevelTarget");
    auto* self = page->AddComponent<PageLevelTarget>();

    SceneObject* frame = Node(page, "Frame");
    Panel(frame, "Ribbon", {120, 0}, {980, 430}, Theme::kCream, Theme::kCreamDark, 60, true);
    Panel(frame, "Header", {120, 170}, {720, 120}, Theme::kOrange, Theme::kOrangeDark, 60, true, true);
    self->mTextLevelLT = Label(frame, "Level", "LEVEL", {120, 174}, 72, Color::White(), Theme::kBrownDark, 7);
    Circle(frame, "IconBack", {-170, -40}, 210, Theme::kYellow, Theme::kYellowDark, true);
    const char* glyphs[] = {"🪙", "👍", "🍽️"};
    // The glyph order must follow the values of TargetType, because FPageData shows the icon whose
    // index equals the type.
    for (int i = 0; i < 3; ++i) self->mIconsTargetLT[size_t(i)] = Emoji(frame, "TargetIcon", glyphs[i], {-170, -36}, 150)->Object();
    self->mTextDescriptionLT = Label(frame, "Description", "", {250, 20}, 54, Theme::kOrangeDark, Theme::kCream, 0);
    self->mTextTargetLT = Label(frame, "Target", "0", {250, -90}, 130, Theme::kYellow, Theme::kBrownDark, 9);
    self->mFrameLT = frame;

    SceneObject* chef = Node(page, "Chef", mPosChefLT);
    Circle(chef, "Halo", {0, 30}, 520, {255, 236, 170, 200}, {255, 190, 90, 60}, false, false);
    Emoji(chef, "Figure", "🧑‍🍳", {0, 40}, 380);
    self->mChefLT = chef;
    ShiftOrder(page, 200);
    page->SetActive(false);
    return page;
}

void PageLevelTarget::FPageData() {
    GameManager* gm = GameManager::Instance();
    SceneObject* chef = mChefLT.Get();
    SceneObject* frame = mFrameLT.Get();
    if (chef) {
        // Ends a slide still running from an earlier showing, which would otherwise pull against
        // the new one. The chef then starts at x -1600 and moves to -600.
        Tween::Kill(chef);
        chef->SetLocalPosition({mPosChefLT.x - 1000, mPosChefLT.y});
        Tween::LocalMove(chef, mPosChefLT, 0.75f).Ease(Ease::OutExpo);
    }
    if (frame) {
        Tween::Kill(frame);
        frame->SetLocalPosition({1000, 0});
        Tween::LocalMove(frame, {0, 0}, 0.75f).Ease(Ease::OutExpo);
    }
    TargetType type = gm ? gm->MSubLevel().mTargetType : TargetType::Coins;
    for (size_t i = 0; i < mIconsTargetLT.size(); ++i)
        if (SceneObject* o = mIconsTargetLT[i].Get()) o->SetActive(int(i) == int(type));
    UITextObserver::Attach(mTextDescriptionLT, DescriptionKey(type));
    if (mTextTargetLT) mTextTargetLT->mText = std::to_string(gm ? gm->MSubLevel().mTarget : 0);
    // Both numbers count from 0, so level 4 with sub-level 0 reads "LEVEL 5-1".
    if (mTextLevelLT && gm)
        UIFormatObserver::Attach(mTextLevelLT, "LEVEL {0}-{1}",
                                 {std::to_string(gm->mLevelNo + 1), std::to_string(gm->mSubLevelNo + 1)});
    AudioManager::PlaySfx(&AudioManager::mClipTargetPage);
}

void PageLevelTarget::FButtons(int button) {
    if (button != int(UIManagerMain::ButtonsLevelTarget::Continue)) return;
    if (SceneObject* chef = mChefLT.Get())
        Tween::LocalMove(chef, {mPosChefLT.x - 1000, mPosChefLT.y}, 0.5f).Ease(Ease::InExpo);
    if (SceneObject* frame = mFrameLT.Get()) Tween::LocalMove(frame, {1000, 0}, 0.5f).Ease(Ease::InExpo);
}
