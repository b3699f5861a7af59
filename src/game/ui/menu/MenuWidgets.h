// Small pieces the menu pages share.
#pragma once

#include <functional>

#include "engine/Math.h"
#include "game/data/Enums.h"

class Button;
class SceneObject;
class Text;

namespace MenuWidgets {
// The round red close button of a card.
Button* CloseButton(SceneObject* parent, Vec2 pos, Vec2 size, std::function<void()> onClick);
// A live balance on a page that covers the map's own pills (an icon and the value of `type` on a
// brown pill, kept current while shown); its value text is returned.
Text* Balance(SceneObject* parent, const char* name, Vec2 pos, float width, const char* glyph, TextType type);
}  // namespace MenuWidgets
