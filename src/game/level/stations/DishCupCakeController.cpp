/*
 * Moves the showing pieces to consecutive x offsets whenever a stuffing message arrives.
 */
#include "game/level/stations/DishCupCakeController.h"

#include "engine/SceneObject.h"

void DishCupCakeController::OnMessage(Message message) {
    if (message == Message::FShowStuffing) FShowStuffing();
}

void DishCupCakeController::FShowStuffing() {
    mPiecesShowing.clear();
    for (SceneObject* piece : mPieces)
        if (piece && piece->ActiveSelf()) mPiecesShowing.push_back(piece);
    // Showing pieces 0 and 2 take offsets 0 and 1; pieces beyond the offset list stay put.
    for (size_t j = 0; j < mPiecesShowing.size() && j < mPositionsX.size(); ++j) {
        Vec2 p = mPiecesShowing[j]->LocalPosition();
        mPiecesShowing[j]->SetLocalPosition({mPositionsX[j], p.y});
    }
}
