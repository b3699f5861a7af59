/*
 * Assembles popup pages from PageBuilder parts and supplies the text helpers they share. A page
 * starts with PopupFrame, adds its content to the returned card and ends with Finish, which sets
 * the drawing order and hides it. Texts given by key are tied to language observers, while plain
 * strings are set once.
 */
#include "game/ui/meta/MetaPageKit.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Observers.h"

using namespace PageBuilder;

namespace MetaKit {

Frame PopupFrame(SceneObject* canvas, const char* name, const std::string& titleKey, Vec2 size, Color top,
                 Color bottom) {
    Frame f;
    f.size = size;
    // PageRoot returns the page and also fills f.pop, which the card needs as its parent, so this
    // must come before the card.
    f.page = PageRoot(canvas, name, true, &f.pop);
    f.card = Panel(f.pop, "Card", {0, -20}, size, Theme::kCream, Theme::kCreamDark, 64)->Object();
    // A thin darker rim inside the card's edge, as on the level cards' ribbons.
    Panel(f.card, "Inset", {0, -30}, {size.x - 56, size.y - 120}, {250, 236, 212, 255}, {244, 224, 192, 255}, 44,
          false);
    // The ribbon leaves 80 units free on each side until it reaches its limit: a card 800 wide
    // gets 640, one 1420 wide gets 760.
    const float ribbonW = std::min(size.x - 160, 760.0f);
    Image* ribbon = Panel(f.card, "Ribbon", {0, size.y / 2 - 6}, {ribbonW, 130}, top, bottom, 62, true, true);
    f.title = Label(ribbon->Object(), "Title", TextKey{titleKey}, {0, 6}, 68, Color::White(), Theme::kBrownDark, 7);
    f.title->mSize = {ribbonW - 60, 110};
    f.title->mBestFit = true;
    return f;
}

// In the card's own centre-based coordinates: a card of 1420 by 900 gives (680, 420), so the
// button overlaps the corner.
Vec2 CloseSpot(const Frame& f) { return {f.size.x / 2 - 30, f.size.y / 2 - 30}; }

Button* CloseButton(SceneObject* parent, Vec2 pos, std::function<void()> onClick) {
    return IconButton(parent, "Close", "✖️", pos, 112, Theme::kRed, Theme::kRedDark, std::move(onClick));
}

Text* Chip(SceneObject* parent, const char* name, Vec2 pos, float width, const std::string& glyph,
           const std::string& amount, int fontSize) {
    // The height follows the type size, 48 giving about 91, and the icon and text box are laid out
    // from it. The text is shifted right by half a height to clear the icon.
    const float h = fontSize * 1.9f;
    Image* pill = Panel(parent, name, pos, {width, h}, Theme::kBrown, Theme::kBrownDark, h / 2, false);
    Emoji(pill->Object(), "Icon", glyph, {-width / 2 + h / 2 + 4, 0}, h * 0.95f);
    Text* t = Label(pill->Object(), "Amount", amount, {h / 2, 3}, fontSize, Theme::kYellow, Theme::kBrownDark, 5);
    t->mSize = {width - h - 20, h};
    t->mBestFit = true;
    return t;
}

Text* Body(SceneObject* parent, const char* name, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
           Color colour) {
    Text* t = Label(parent, name, text, pos, fontSize, colour, Theme::kCream, 0);
    t->mSize = size;
    t->mWrap = true;
    t->mBestFit = true;
    return t;
}

Text* Body(SceneObject* parent, const char* name, const TextKey& key, Vec2 pos, Vec2 size, int fontSize,
           Color colour) {
    // The empty string picks the plain overload for the layout; the observer then supplies the
    // words.
    Text* t = Body(parent, name, std::string(), pos, size, fontSize, colour);
    UITextObserver::Attach(t, key.key);
    return t;
}

Button* IconButton(SceneObject* parent, const char* name, const std::string& glyph, Vec2 pos, float diameter,
                   Color top, Color bottom, std::function<void()> onClick) {
    Image* disc = Circle(parent, name, pos, diameter, top, bottom, true, true);
    Emoji(disc->Object(), "Icon", glyph, {0, 2}, diameter * 0.58f);
    auto* b = disc->Object()->AddComponent<Button>();
    b->mSize = {diameter, diameter};
    // An empty function is not subscribed, so a button may be built without an action.
    if (onClick) b->mOnClick.Subscribe(std::move(onClick));
    return b;
}

std::string T(const std::string& key) { return LanguageHandler::GetCurrentLanguageText(key); }

std::string T0(const std::string& key, const std::string& value) {
    std::string s = T(key), out;
    // Every '0' character is replaced, not just a lone one, so a translation containing "10" would
    // change too. The inserted value is not scanned again: "DAY 0" with "10" gives "DAY 10".
    for (char c : s) {
        if (c == '0') out += value;
        else out += c;
    }
    return out;
}

void Show0(Text* text, const std::string& key, const std::string& value) {
    // Key and value are captured by copy, because the observer calls this again after the caller's
    // strings are gone.
    UIFillObserver::Attach(text, [key, value] { return T0(key, value); });
}

void Show(SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

SceneObject* Finish(const Frame& f) {
    // Call this after the content is in place. Parts added later need a shift of their own, as the
    // achievement cards do.
    ShiftOrder(f.page, kPopupOrder);
    f.page->SetActive(false);
    return f.page;
}

}  // namespace MetaKit
