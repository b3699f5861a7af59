/*
 * Offers a rewarded video in exchange for diamonds. The page starts the video through the
 * sShowDiamondsVideo callback and adds no diamonds itself. It also stays open after a successful
 * start, and Close or the back path leads to the map.
 */
#include "game/ui/meta/PageMoreDiamonds.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRow.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"

using namespace PageBuilder;
using namespace MetaKit;

SceneObject* PageMoreDiamonds::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "MoreDiamonds", "FREE DIAMONDS", {1100, 780}, Theme::kPurple, Theme::kPurpleDark);
    auto* self = f.page->AddComponent<PageMoreDiamonds>();
    Circle(f.card, "Shine", {0, 110}, 380, {230, 210, 255, 255}, {190, 150, 250, 60}, false, false);
    Emoji(f.card, "Diamond", "💎", {-40, 110}, 240);
    // This amount comes from kReward, while the sentence below has its 2 written into the text
    // key, so a new reward means changing both.
    Label(f.card, "Amount", "+" + std::to_string(kReward), {150, 40}, 96, Theme::kYellow, Theme::kBrownDark, 8);
    Body(f.card, "Text", TextKey{"Watch a short video and get 2 free diamonds!"}, {0, -110}, {880, 120}, 46);
    Button* ok = ButtonBox(f.card, "Ok", "", {0, -260}, {440, 130}, Theme::kGreen, Theme::kGreenDark,
                           [self] { self->FButtons(int(ButtonsMoreDiamonds::Ok)); });
    SceneObject* okRow = Node(ok->Object(), "Row", {0, 0});
    okRow->AddComponent<TextRow>()->mGap = 14;
    Emoji(okRow, "Video", "🎬", {0, 2}, 84);
    Text* watch = Label(okRow, "Caption", TextKey{"WATCH"}, {0, 4}, 60, Color::White(), Theme::kInk, 5);
    watch->mSize = {290, 110};
    watch->mBestFit = true;
    CloseButton(f.card, CloseSpot(f), [self] { self->FButtons(int(ButtonsMoreDiamonds::Close)); });
    return Finish(f);
}

void PageMoreDiamonds::FPageData() { MenuPageActions::ClearGate(); }

void PageMoreDiamonds::FButtons(int button) {
    MenuPageActions::Click();
    if (button == int(ButtonsMoreDiamonds::Ok)) {
        // An unset callback is caught before it is called, since calling an empty std::function
        // throws. Unset or answering false, the player gets the same toast.
        if (!sShowDiamondsVideo || !sShowDiamondsVideo()) MenuPageActions::Toast(T("No video available right now"));
    } else if (button == int(ButtonsMoreDiamonds::Close)) {
        MenuPageActions::CloseToMap(PagesMenu::MoreDiamonds, Object());
    }
}
