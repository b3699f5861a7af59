// Restacks a hot-dog picture: the back and front halves of the bun move apart as fillings go in. Same
// messages and life as the burger's restacking.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class SceneObject;

class DishHotDogController : public Component {
public:
    SceneObject* mPieceBack = nullptr;
    SceneObject* mPieceFront = nullptr;
    // Local positions of each half per item count.
    std::vector<Vec2> mPositionsBackPiece;
    std::vector<Vec2> mPositionsFrontPiece;
    int mStuffingsCount = 0;

    void OnShown() override { FResetStuffing(); }
    void OnMessage(Message message) override;

    void FShowStuffing();
    void FResetStuffing();

private:
    void FPlacePieces();
};
