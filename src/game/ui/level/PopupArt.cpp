/*
 * Assembles the shared popup pieces from PageBuilder shapes and labels. Each function creates its
 * nodes under the given parent and returns the part the caller goes on working with: a card to
 * fill, a button, a label to update or a mark to switch. Nothing is kept here between calls.
 */
#include "game/ui/level/PopupArt.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;

namespace PopupArt {

// Content added to the returned card is placed relative to its centre. For a 900 by 600 card the
// ribbon is capped at 760 wide and centred at y 290, just below the top edge; the title gets 720
// and shrinks if longer.
SceneObject* Card(SceneObject* pop, const TextKey& title, Vec2 pos, Vec2 size, Color top, Color bottom) {
    Image* card = Panel(pop, "Card", pos, size, Theme::kCream, Theme::kCreamDark, 64);
    // A soft inner panel gives the content a bed, as on the result pages.
    Panel(card->Object(), "Inner", {0, -30}, {size.x - 80, size.y - 170}, {255, 251, 240, 255}, {250, 236, 212, 255},
          44, false);
    Image* ribbon = Panel(card->Object(), "Ribbon", {0, size.y / 2 - 10}, {std::min(size.x - 60, 760.0f), 140}, top,
                          bottom, 66, true, true);
    Text* t = Label(ribbon->Object(), "Title", title, {0, 6}, 70, Color::White(), Theme::kBrownDark, 8);
    t->mSize = {std::min(size.x - 100, 720.0f), 130};
    t->mBestFit = true;
    return card->Object();
}

Button* CloseButton(SceneObject* parent, Vec2 pos, std::function<void()> onClick) {
    Image* face = Circle(parent, "Close", pos, 104, Theme::kRed, Theme::kRedDark, true, true);
    auto* b = face->Object()->AddComponent<Button>();
    b->mSize = {104, 104};
    // An empty callback is not subscribed, since calling an empty std::function throws.
    if (onClick) b->mOnClick.Subscribe(std::move(onClick));
    // Two bars turned 45 degrees either way form the cross.
    for (float angle : {45.0f, -45.0f}) {
        Image* bar = Panel(face->Object(), "Bar", {0, 0}, {60, 16}, Color::White(), Color::White(), 8, false);
        bar->Object()->SetLocalRotation(angle);
    }
    return b;
}

Text* DiamondTag(SceneObject* parent, const char* name, Vec2 pos, int amount, SceneObject** tagOut) {
    Image* tag = Panel(parent, name, pos, {230, 76}, Theme::kBrown, Theme::kBrownDark, 38, false);
    Emoji(tag->Object(), "Diamond", "💎", {-70, 0}, 58);
    Text* t = Label(tag->Object(), "Amount", std::to_string(amount), {28, 2}, 46, Color::White(), Theme::kInk, 4);
    t->mSize = {130, 70};
    t->mBestFit = true;
    // The pill itself is handed out on request, for callers that need more than the amount.
    if (tagOut) *tagOut = tag->Object();
    return t;
}

Button* RoundButton(SceneObject* parent, const char* name, const std::string& glyph, Vec2 pos, float diameter,
                    Color top, Color bottom, std::function<void()> onClick) {
    Image* face = Circle(parent, name, pos, diameter, top, bottom, true, true);
    auto* b = face->Object()->AddComponent<Button>();
    b->mSize = {diameter, diameter};
    if (onClick) b->mOnClick.Subscribe(std::move(onClick));
    Emoji(face->Object(), "Glyph", glyph, {0, 2}, diameter * 0.6f);
    return b;
}

// All parts scale with the diameter: 100 gives a ring of 86 and a slash of 80 by 10. The mark is
// returned active.
SceneObject* OffMark(SceneObject* button, float diameter) {
    SceneObject* mark = Node(button, "Off");
    Ring(mark, "Ring", {}, diameter * 0.86f, Theme::kRed, diameter * 0.09f);
    Image* slash = Panel(mark, "Slash", {}, {diameter * 0.8f, diameter * 0.1f}, Theme::kRed, Theme::kRedDark,
                         diameter * 0.05f, false);
    slash->Object()->SetLocalRotation(-45.0f);
    return mark;
}

}  // namespace PopupArt
