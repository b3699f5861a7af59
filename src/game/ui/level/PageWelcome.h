// The first-visit welcome and the tutorial's explanation page.
#pragma once

#include "engine/Math.h"
#include "game/ui/framework/Page.h"

class Text;
class UIManagerMain;

class PageWelcome : public Page {
public:
    static constexpr const char* kWelcomeKey =
        "So you are a long awaited star chef? Let's begin our cooking journey!";
    static SceneObject* Build(SceneObject* canvas, UIManagerMain* manager);
    void FPageData() override;
    Text* mTextWelcomeDescription = nullptr;
};

// The tutorial's explanation card. It sits next to the item the tutorial points at (below it when there
// is room on the screen, else up on the counter) and never rises into the customers' order bubbles.
class PageIntro : public Page {
public:
    static constexpr Vec2 kCardSize{1080.0f, 160.0f};
    static constexpr float kGap = 270.0f;        // item centre to card centre
    static constexpr float kHighest = -40.0f;    // card centre: on the counter, under the bubbles
    static constexpr float kLowest = -450.0f;    // card centre: still fully on screen
    static constexpr float kNoTargetY = kHighest; // a step without a highlighted item
    // Card centre x: keeps the card clear of the power-up icons on the left and the special power-up
    // buttons on the right edge.
    static constexpr float kMaxX = 200.0f;

    static SceneObject* Build(SceneObject* canvas, UIManagerMain* manager);
    // Canvas centre of the card for a highlighted item at `item` (canvas pixels), or for none.
    static Vec2 CardPosition(const Vec2* item);
    void FPageData() override;
    Text* mTextIntroDescription = nullptr;
    SceneObject* mCard = nullptr;
    UIManagerMain* mManager = nullptr;
};
