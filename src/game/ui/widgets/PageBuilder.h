// A small declarative helper so a page's code reads like its layout. Every call adds one child
// under a parent at a canvas position (pixels, centre origin, y up) and returns what it made:
//
//   SceneObject* page = PageBuilder::PageRoot(canvas, "LevelComplete", /*dim*/ true);
//   SceneObject* card = PageBuilder::Panel(page, "Card", {0, 0}, {900, 640}, Theme::kCream, Theme::kCreamDark);
//   PageBuilder::Label(card, "Title", TextKey{"LEVEL COMPLETE"}, {0, 250}, 84);
//   PageBuilder::ButtonBox(card, "Next", TextKey{"NEXT"}, {0, -240}, {360, 120}, Theme::kGreen, Theme::kGreenDark,
//                          [] { ... });
//
// A caption given as a TextKey is looked up in the selected language and follows every change of
// language while it shows; a plain string is shown as written (numbers, names, "Sizzle Street").
//
// The look is the game's own: warm cream panels with soft shadows and gloss, big rounded outlined type.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

class SceneObject;
class Text;
class Image;
class Button;

namespace Theme {
constexpr Color kCream{255, 246, 228, 255}, kCreamDark{246, 222, 186, 255};
constexpr Color kBrown{120, 62, 30, 255}, kBrownDark{84, 40, 18, 255};
constexpr Color kOrange{255, 160, 50, 255}, kOrangeDark{232, 104, 28, 255};
constexpr Color kRed{242, 84, 72, 255}, kRedDark{196, 44, 44, 255};
constexpr Color kGreen{112, 204, 74, 255}, kGreenDark{58, 150, 46, 255};
constexpr Color kBlue{82, 178, 242, 255}, kBlueDark{40, 118, 206, 255};
constexpr Color kYellow{255, 214, 64, 255}, kYellowDark{244, 166, 20, 255};
constexpr Color kPurple{176, 112, 236, 255}, kPurpleDark{120, 64, 190, 255};
constexpr Color kInk{92, 46, 20, 255};
constexpr Color kTrack{110, 64, 40, 255}, kTrackDark{80, 44, 26, 255};
constexpr Color kDim{24, 12, 6, 150};
}  // namespace Theme

namespace PageBuilder {

// The English text of a table key, for a label that shows it in the selected language.
struct TextKey {
    std::string key;
};

// Moves an object and everything under it up the drawing order by delta (a page over other pages:
// children sort by their own order, so the whole subtree must move together).
void ShiftOrder(SceneObject* obj, int delta);
// An empty child at pos.
SceneObject* Node(SceneObject* parent, const char* name, Vec2 pos = {});
// A page: full-screen object (optionally dimming what lies behind it) with a PopUpAnimation on a
// "Pop" child, which is returned second through popOut; content goes under the pop.
SceneObject* PageRoot(SceneObject* canvas, const char* name, bool dim, SceneObject** popOut = nullptr);
// A rounded panel with a soft shadow.
Image* Panel(SceneObject* parent, const char* name, Vec2 pos, Vec2 size, Color top, Color bottom,
             float radius = 36, bool shadow = true, bool gloss = false);
Image* Circle(SceneObject* parent, const char* name, Vec2 pos, float diameter, Color top, Color bottom,
              bool shadow = false, bool gloss = true);
Image* Ring(SceneObject* parent, const char* name, Vec2 pos, float diameter, Color colour, float thickness);
Image* Emoji(SceneObject* parent, const char* name, const std::string& glyph, Vec2 pos, float size);
// An arrow from what is to what comes of it (ingredients to a dish, a price to the next): it points
// the way the language reads, for a row that mirrors with it.
Image* ForwardArrow(SceneObject* parent, const char* name, Vec2 pos, float size);
// Outlined label in the game font.
Text* Label(SceneObject* parent, const char* name, const std::string& text, Vec2 pos, int fontSize,
            Color colour = Color::White(), Color outline = Theme::kInk, int outlineWidth = 4);
Text* Label(SceneObject* parent, const char* name, const TextKey& key, Vec2 pos, int fontSize,
            Color colour = Color::White(), Color outline = Theme::kInk, int outlineWidth = 4);
// A glossy pill button with a caption; onClick runs on a tap.
Button* ButtonBox(SceneObject* parent, const char* name, const std::string& caption, Vec2 pos, Vec2 size,
                  Color top, Color bottom, std::function<void()> onClick, int fontSize = 52);
Button* ButtonBox(SceneObject* parent, const char* name, const TextKey& caption, Vec2 pos, Vec2 size,
                  Color top, Color bottom, std::function<void()> onClick, int fontSize = 52);
// A bar: a dark track with an inset fill whose amount the caller animates (returned).
Image* Bar(SceneObject* parent, const char* name, Vec2 pos, Vec2 size, Color fillTop, Color fillBottom);
// A clock dial over a picture (countdown rings): radial fill, clockwise from the top.
Image* Dial(SceneObject* parent, const char* name, Vec2 pos, float diameter, Color colour);

}  // namespace PageBuilder
