/*
 * Builds two small widgets from PageBuilder parts: a close button, and a balance pill whose number
 * is handed to an UpdateData component.
 */
#include "game/ui/menu/MenuWidgets.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/PageBuilder.h"
#include "game/ui/widgets/UpdateData.h"

namespace MenuWidgets {
Button* CloseButton(SceneObject* parent, Vec2 pos, Vec2 size, std::function<void()> onClick) {
    Button* b = PageBuilder::ButtonBox(parent, "Close", "", pos, size, Theme::kRed, Theme::kRedDark, std::move(onClick));
    // The cross scales with the button: a height of 100 gives a glyph of 55.
    PageBuilder::Emoji(b->Object(), "Cross", "✖️", {0, 2}, size.y * 0.55f);
    return b;
}

Text* Balance(SceneObject* parent, const char* name, Vec2 pos, float width, const char* glyph, TextType type) {
    const float h = 76;
    Image* pill = PageBuilder::Panel(parent, name, pos, {width, h}, Theme::kBrown, Theme::kBrownDark, h / 2, false);
    PageBuilder::Emoji(pill->Object(), "Icon", glyph, {-width / 2 + h / 2 + 2, 0}, h * 0.9f);
    Text* value = PageBuilder::Label(pill->Object(), "Value", "0", {h / 2, 2}, 40, Theme::kYellow, Theme::kBrownDark, 4);
    // Keeps the number clear of the icon: at width 300 the box is 200 wide around x 38, from -62
    // to 138, which leaves 12 before the pill's right edge.
    value->mSize = {width - h - 24, h - 8};
    value->mBestFit = true;
    pill->Object()->AddComponent<UpdateData>(type)->mText = value;
    return value;
}
}  // namespace MenuWidgets
