/*
 * Builds the menu pages' shared close button: a red box without a caption, carrying a cross scaled
 * to 0.55 of the button's height.
 */
#include "game/ui/menu/MenuWidgets.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ui/widgets/PageBuilder.h"

namespace MenuWidgets {
Button* CloseButton(SceneObject* parent, Vec2 pos, Vec2 size, std::function<void()> onClick) {
    Button* b = PageBuilder::ButtonBox(parent, "Close", "", pos, size, Theme::kRed, Theme::kRedDark, std::move(onClick));
    PageBuilder::Emoji(b->Object(), "Cross", "✖️", {0, 2}, size.y * 0.55f);
    return b;
}
}  // namespace MenuWidgets
