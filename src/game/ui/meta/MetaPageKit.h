// The parts every menu popup shares, built with PageBuilder in the level pages' palette and type:
// a dimmed page with a cream card, a coloured ribbon carrying the title, a round close button, value
// chips (an icon and an amount on a brown pill) and wrapped body text.
//
//   MetaKit::Frame f = MetaKit::PopupFrame(canvas, "Mail", "MAIL", {1100, 760}, Theme::kBlue, Theme::kBlueDark);
//   MetaKit::CloseButton(f.card, MetaKit::CloseSpot(f), [self] { self->FButtons(0); });
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "game/ui/widgets/PageBuilder.h"

class Button;
class Image;
class SceneObject;
class Text;

namespace MetaKit {

// Menu popups sit above the map and its HUD and below the loading page.
constexpr int kPopupOrder = 500;

struct Frame {
    SceneObject* page = nullptr;  // the page object (show / hide this)
    SceneObject* pop = nullptr;   // the part that pops in
    SceneObject* card = nullptr;  // the card: content goes here, centre origin
    Text* title = nullptr;
    Vec2 size;
};

Frame PopupFrame(SceneObject* canvas, const char* name, const std::string& titleKey, Vec2 size, Color top,
                 Color bottom);
// Top-right corner of the card, where the close button goes.
Vec2 CloseSpot(const Frame& f);
Button* CloseButton(SceneObject* parent, Vec2 pos, std::function<void()> onClick);
// An icon and an amount on a brown pill; the amount's text is returned.
Text* Chip(SceneObject* parent, const char* name, Vec2 pos, float width, const std::string& glyph,
           const std::string& amount, int fontSize = 48);
// Brown wrapped text in a box of `size`.
Text* Body(SceneObject* parent, const char* name, const std::string& text, Vec2 pos, Vec2 size, int fontSize = 42,
           Color colour = Theme::kBrown);
Text* Body(SceneObject* parent, const char* name, const PageBuilder::TextKey& key, Vec2 pos, Vec2 size,
           int fontSize = 42, Color colour = Theme::kBrown);
// A round icon button (emoji on a glossy disc).
Button* IconButton(SceneObject* parent, const char* name, const std::string& glyph, Vec2 pos, float diameter,
                   Color top, Color bottom, std::function<void()> onClick);

// The localized text of key.
std::string T(const std::string& key);
// The localized text of key with every "0" replaced by value ("DAY 0" -> "DAY 12").
std::string T0(const std::string& key, const std::string& value);
// Shows T0(key, value) in `text` now and after every change of language.
void Show0(Text* text, const std::string& key, const std::string& value);
// Shows an object (when it exists) exactly when `on`.
void Show(SceneObject* o, bool on);
// Ends the build of a page: lifts it above the map and hides it until shown.
SceneObject* Finish(const Frame& f);

}  // namespace MetaKit
