// A highlight frame: a rectangle that starts far larger than the screen and shrinks onto a target, and
// grows back out and hides itself when closed. Sizes and positions are canvas pixels; mSize is the
// frame's rectangle size (the object's position is its centre).
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

class PanelHighlighterController : public Component {
public:
    static constexpr Vec2 mSizeOriginal{5000.0f, 5000.0f};

    Vec2 mSize = mSizeOriginal;  // the frame's rectangle
    Vec2 mSizeSqueeze = mSizeOriginal;
    bool mSqueeze = false;
    bool mSqueezeOut = false;
    // Screen size in pixels; the frame's centre is given relative to the screen's lower-left corner.
    int mScreenWidth = 1920;
    int mScreenHeight = 1080;

    void CallStart(Vec2 size, Vec2 pos);
    void CloseHighlighter();
    void OnFrame(float dt) override;
};
