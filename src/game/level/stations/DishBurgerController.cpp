#include "game/level/stations/DishBurgerController.h"

#include <algorithm>

#include "engine/SceneObject.h"

void DishBurgerController::OnMessage(Message message) {
    if (message == Message::FShowStuffing) FShowStuffing();
    else if (message == Message::FResetStuffing) FResetStuffing();
}

void DishBurgerController::FShowStuffing() {
    ++mStuffingsCount;
    FPlaceTop();
}

void DishBurgerController::FResetStuffing() {
    mStuffingsCount = 0;
    FPlaceTop();
}

void DishBurgerController::FPlaceTop() {
    if (!mPieceTop || mPositionsY.empty()) return;
    // A content slip (more items than offsets) keeps the highest authored offset rather than reading
    // past the list.
    size_t i = std::min(static_cast<size_t>(mStuffingsCount), mPositionsY.size() - 1);
    Vec2 p = mPieceTop->LocalPosition();
    mPieceTop->SetLocalPosition({p.x, mPositionsY[i]});
}
