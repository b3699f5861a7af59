// Lines up the toppings of a cupcake picture: whichever pieces are showing close ranks from the left,
// so a cupcake with creams 1 and 3 looks the same as one with creams 1 and 2. It has nothing to reset:
// hidden pieces simply drop out of the next line-up.
#pragma once

#include <vector>

#include "engine/Component.h"

class SceneObject;

class DishCupCakeController : public Component {
public:
    std::vector<SceneObject*> mPieces;
    std::vector<float> mPositionsX;
    std::vector<SceneObject*> mPiecesShowing;

    void OnMessage(Message message) override;
    void FShowStuffing();
};
