// One power-up on the pause page. A power-up already active in the level shows as selected and cannot
// be changed; a locked one is greyed with a lock; one with stock can be picked. Picking takes nothing
// yet: the picks are activated, and taken from stock, when play continues.
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Component.h"
#include "game/data/Enums.h"

class Image;
class Text;

class ItemPausePowerData : public Component {
public:
    PowerUp mPowerUp = PowerUp::NoOverCook;
    Image* mIconPowerUp = nullptr;
    Ref<SceneObject> mSelection, mIconLock, mIconCount;
    Text* mTextCount = nullptr;
    bool mIsActive = false;
    bool mIsSelected = false;
    Color mColorAlpha{255, 255, 255, 100};
    int mId = 0;

    void FCallStart();
    void FButtonPower();

private:
    bool MUnlocked() const;
};
