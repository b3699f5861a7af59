// One card of the daily task board: the task's title and description, its progress bar, the diamond it
// pays, and the start / collect and switch buttons. The board's rules decide everything; the card shows
// the state of its slot and passes its two buttons on.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "game/data/Enums.h"

class Button;
class Image;
class Text;

class ItemTask : public Component {
public:
    static SceneObject* Build(SceneObject* parent, Vec2 pos, int slot);

    // Shows the slot's current state.
    void FCallStart();
    void FButtonStart();
    void FButtonSwitch();

    int mId = 0;  // slot, 0..3
    DailyTasksType mDailyTasksType = DailyTasksType::CompleteLevels;
    int mCollected = 0;
    int mTarget = 1;
    Text *mTitle = nullptr, *mDescription = nullptr, *mTextData = nullptr, *mTextReward = nullptr,
         *mTextStatus = nullptr;
    Image* mFillData = nullptr;
    Image* mStatusFace = nullptr;
    Button *mButtonStart = nullptr, *mButtonSwitch = nullptr;
    // Runs after a collect (the board opens the reward page and moves its bar).
    std::function<void()> mOnCollected;
};
