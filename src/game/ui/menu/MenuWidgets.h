// Small pieces the menu pages share.
#pragma once

#include <functional>

#include "engine/Math.h"

class Button;
class SceneObject;

namespace MenuWidgets {
// The round red close button of a card.
Button* CloseButton(SceneObject* parent, Vec2 pos, Vec2 size, std::function<void()> onClick);
}  // namespace MenuWidgets
