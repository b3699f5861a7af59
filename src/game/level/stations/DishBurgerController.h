// Restacks a burger picture: the top bun sits higher the more fillings are in. Lives on a plate's food
// group and on the burger pictures of the order bubbles; both receive "FShowStuffing" once per item shown
// and "FResetStuffing" when emptied.
#pragma once

#include <vector>

#include "engine/Component.h"

class SceneObject;

class DishBurgerController : public Component {
public:
    SceneObject* mPieceTop = nullptr;
    // The top piece's local y for 0, 1, 2, ... items; authored for every count the dish can reach.
    std::vector<float> mPositionsY;
    int mStuffingsCount = 0;

    // Every showing starts from an empty bun.
    void OnShown() override { FResetStuffing(); }
    void OnMessage(Message message) override;

    void FShowStuffing();
    void FResetStuffing();

private:
    void FPlaceTop();
};
