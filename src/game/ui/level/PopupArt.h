// The pieces the level's popups share, so the offers, the pause page and the exit question look like
// one family with the result pages: a cream card under a glossy title ribbon, a round close button and
// a diamond price tag.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "game/ui/widgets/PageBuilder.h"

class SceneObject;
class Text;
class Button;

namespace PopupArt {

// A card of `size` centred at `pos` with its ribbon across the top edge; returns the card.
SceneObject* Card(SceneObject* pop, const PageBuilder::TextKey& title, Vec2 pos, Vec2 size, Color top, Color bottom);
// A red round button with a white cross.
Button* CloseButton(SceneObject* parent, Vec2 pos, std::function<void()> onClick);
// A dark pill with a diamond and an amount; the amount's label is returned.
Text* DiamondTag(SceneObject* parent, const char* name, Vec2 pos, int amount, SceneObject** tagOut = nullptr);
// A round button with an emoji face (music, sound, ...).
Button* RoundButton(SceneObject* parent, const char* name, const std::string& glyph, Vec2 pos, float diameter,
                    Color top, Color bottom, std::function<void()> onClick);
// A red slash over a round button: its "off" mark (hidden by default is up to the caller).
SceneObject* OffMark(SceneObject* button, float diameter);

}  // namespace PopupArt
