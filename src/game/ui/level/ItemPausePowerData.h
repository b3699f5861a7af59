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
    // Set when play continues: the picks were activated then, and the page is only popping out. A pick
    // after that would wait in the selection for a Continue that never comes, and the level's start would
    // reveal a power-up that was never laid out nor paid.
    bool mPicksClosed = false;
    Color mColorAlpha{255, 255, 255, 100};
    int mId = 0;

    void FCallStart();
    void FButtonPower();

private:
    bool MUnlocked() const;
};
