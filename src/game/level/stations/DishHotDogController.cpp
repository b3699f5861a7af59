/*
 * Counts the items shown since the last reset and uses that count to pick a position for each bun
 * half.
 */
#include "game/level/stations/DishHotDogController.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace {
void PlaceAt(SceneObject* piece, const std::vector<Vec2>& positions, int count) {
    if (!piece || positions.empty()) return;
    // A count past the end keeps the last position: with three positions, a count of 5 uses index
    // 2.
    size_t i = std::min(static_cast<size_t>(count), positions.size() - 1);
    piece->SetLocalPosition(positions[i]);
}
}  // namespace

void DishHotDogController::OnMessage(Message message) {
    if (message == Message::FShowStuffing) FShowStuffing();
    else if (message == Message::FResetStuffing) FResetStuffing();
}

void DishHotDogController::FShowStuffing() {
    ++mStuffingsCount;
    FPlacePieces();
}

void DishHotDogController::FResetStuffing() {
    mStuffingsCount = 0;
    FPlacePieces();
}

void DishHotDogController::FPlacePieces() {
    PlaceAt(mPieceBack, mPositionsBackPiece, mStuffingsCount);
    PlaceAt(mPieceFront, mPositionsFrontPiece, mStuffingsCount);
}
