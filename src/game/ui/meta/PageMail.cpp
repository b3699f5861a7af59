/*
 * Builds a popup card with two panels, an empty-state picture with its texts and a bare node for
 * mails. FPageData picks which of the two is seen. The cross and the back action both leave
 * through FButtons, which closes to the map.
 */
#include "game/ui/meta/PageMail.h"

#include "engine/SceneObject.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"

using namespace PageBuilder;
using namespace MetaKit;

SceneObject* PageMail::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "Mail", "MAIL", {1100, 760}, Theme::kBlue, Theme::kBlueDark);
    auto* self = f.page->AddComponent<PageMail>();
    SceneObject* none = Node(f.card, "NoMail");
    Circle(none, "Halo", {0, 90}, 330, {214, 236, 255, 255}, {170, 210, 246, 255}, false, false);
    Emoji(none, "Mailbox", "📭", {0, 100}, 240);
    Label(none, "Heading", TextKey{"No mail yet"}, {0, -120}, 64, Theme::kOrangeDark, Theme::kCream, 0);
    Body(none, "Hint", TextKey{"Gifts and news from friends will arrive here."}, {0, -210}, {860, 110}, 42);
    self->mPanelNoMail = none;
    self->mPanelMails = Node(f.card, "Mails");
    CloseButton(f.card, CloseSpot(f), [self] { self->FButtons(int(ButtonsMail::Close)); });
    return Finish(f);
}

void PageMail::FPageData() {
    MenuPageActions::ClearGate();
    // Both panels are set on each fill, so the result does not depend on the state they were left
    // in.
    Show(mPanelNoMail.Get(), true);
    Show(mPanelMails.Get(), false);
}

void PageMail::FButtons(int button) {
    MenuPageActions::Click();
    if (button == int(ButtonsMail::Close)) MenuPageActions::CloseToMap(PagesMenu::Mail, Object());
}
