// The locker between a restaurant and the next: it shows how many tickets the next one needs and
// opens it on the map's first frame once the ticket total reaches the target.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/ui/menu/MapProgress.h"

class Text;
class Image;

class ItemLockerController : public Component {
public:
    Text* mTextTickets = nullptr;
    Vec2 mScale{1, 1};
    int mId = 0;  // restaurant this locker opens, 1..5
    int mLockersOpened = 0;
    int mTarget = 0;
    Image* mHitArea = nullptr;

    // Sets the locker up and, when the tickets suffice, opens the next restaurant in the save (one more
    // locker, the restaurant marked open, 50 diamonds). True when it opened.
    bool FLockerOpened(int id, const LockerState& state);
    // A tap on the locker: the chest box page with what it needs.
    void FPress();
};
