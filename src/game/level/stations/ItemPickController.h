// The drag handle of a squeeze bottle: pressed, it tips over (135 degrees) and follows the pointer above
// everything else; released, it goes back to its resting place upright.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/data/Enums.h"

class SceneObject;

class ItemPickController : public Component {
public:
    static constexpr float kPickedRotation = 135.0f;
    static constexpr int kPickedOrder = 100;

    TableDishes mRestaurantItemsName = TableDishes::BurgerShopKetchup;
    SceneObject* mSpriteRenderer = nullptr;  // the picture whose drawing order changes; own object when null
    Vec2 mPosOriginal;
    int mSortingOrder = 0;
    bool mPicked = false;

    void OnFirstFrame() override;
    void OnPress() override;
    void OnFrame(float dt) override;

private:
    SceneObject* FPicture() const;
    void FPutBack();
};
