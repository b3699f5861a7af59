/*
 * Assembles the loading page in code: backdrop, food row, title, progress bar and a caption with
 * moving dots. The bar's fill and percentage are handed to a PageLoadingController, the caption to
 * a TextLoadingController, and the Page gets a fill action that starts the load sequence. Building
 * the page therefore loads nothing by itself.
 */
#include "game/ui/framework/LoadingPage.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/PageLoadingController.h"
#include "game/ui/framework/Page.h"
#include "game/ui/widgets/PageBuilder.h"

namespace LoadingPage {

// The page comes back inactive, so the caller has to activate it. controllerOut may be null when
// the controller is not needed.
SceneObject* Build(SceneObject* canvas, PageLoadingController** controllerOut) {
    using namespace PageBuilder;
    SceneObject* page = Node(canvas, "Loading");
    // Backdrop: a sunset gradient with a few big soft discs for depth.
    page->AddComponent<Image>(Sprite::Shape(Shapes::Panel({255, 196, 92, 255}, {236, 96, 52, 255}, 0)),
                              Vec2{1920, 1080});
    Circle(page, "GlowA", {-620, 260}, 700, {255, 222, 140, 90}, {255, 200, 120, 40}, false, false);
    Circle(page, "GlowB", {700, -300}, 820, {255, 150, 80, 80}, {230, 90, 50, 40}, false, false);
    // Food parade along the top.
    const char* foods[] = {"🍔", "🍟", "🌭", "🥤", "🧁", "🍦", "🥪", "🦐"};
    // Eight pictures 210 apart run from -735 to -735 + 7 * 210 = 735, which centres the row;
    // neighbours tilt opposite ways.
    for (int i = 0; i < 8; ++i) {
        Image* f = Emoji(page, "Food", foods[i], {-735.0f + 210.0f * i, 400}, 110);
        f->Object()->SetLocalRotation(i % 2 ? 8.0f : -8.0f);
    }
    Emoji(page, "Chef", "🧑‍🍳", {0, 140}, 300);
    Label(page, "Title", "Sizzle Street", {0, -80}, 120, Theme::kYellow, Theme::kBrownDark, 8);

    Image* fill = Bar(page, "Bar", {0, -250}, {900, 64}, Theme::kGreen, Theme::kGreenDark);
    // The percentage goes under the fill's parent, beside the fill and not inside it.
    Text* percent = Label(fill->Object()->Parent(), "Percent", "0%", {0, 2}, 40, Color::White(), Theme::kInk, 4);
    Text* caption = Label(page, "Caption", TextKey{"Loading."}, {0, -350}, 56, Theme::kCream, Theme::kBrownDark, 5);
    caption->mAlignment = TextAlign::Center;

    auto* ctrl = page->AddComponent<PageLoadingController>();
    ctrl->mFillBarLoading = fill;
    ctrl->mTextLoading = percent;
    // Sits on the caption's own object, so its OnShown follows that object being shown.
    auto* dots = caption->Object()->AddComponent<TextLoadingController>();
    dots->mText = caption;

    auto* p = page->AddComponent<Page>();
    // ctrl is copied as a plain pointer; it belongs to the same object as the Page that keeps this
    // action.
    p->mFill = [ctrl] { ctrl->StartSequence(ctrl->AsynchronousLoad()); };
    ShiftOrder(page, 900);  // over every other page of its scene
    page->SetActive(false);
    if (controllerOut) *controllerOut = ctrl;
    return page;
}

}  // namespace LoadingPage
