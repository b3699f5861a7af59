// Stacks the one to three dish icons of an order bubble: smaller and closer together as there are
// more of them, centred on the bubble.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class VerticalLayoutController : public Component {
public:
    void ArrangeLayout(const std::vector<SceneObject*>& elements);

    Vec2 mElementPos;
    float mOffSet = 1.0f;
    float mScale = 1.0f;
    float mOffSet2 = 1.0f;
    float mOffSet3 = 0.7f;
    float mScale2 = 0.8f;
    float mScale3 = 0.6f;
};
