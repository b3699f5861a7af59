#pragma once
#include "engine/ui/UIElement.h"

class TextCache;

/// Lays its shown children side by side, centred on itself, in reading order: left to right, or right
/// to left while the language reads that way (a word and its number, an icon and its caption). A text
/// takes the width its letters cover at the size it is fitted to, any other element its own width, so
/// a longer translation moves its neighbours instead of running into them. Each frame, before the
/// children draw; a child's height is left alone.
class TextRow : public UIElement {
public:
    float mGap = 16;  // canvas pixels between neighbours

    void Arrange(TextCache& texts);
    void Draw(RenderContext& ctx) override;
};
