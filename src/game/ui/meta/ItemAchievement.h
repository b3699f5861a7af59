// One achievement card: cups and stars for the tiers taken, title and description of the current tier,
// a progress bar with its count, the tier's diamonds, and the take-reward button once the count is there.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"

class Button;
class Image;
class Text;

class ItemAchievement : public Component {
public:
    static constexpr Vec2 kSize{1240, 170};
    static SceneObject* Build(SceneObject* parent, Vec2 pos, int id);

    void FCallStart(int id);
    void ButtonTakeRewardClick();

    int mId = 0;
    int mLevel = 0;
    Ref<SceneObject> mBar, mButtonTakeReward, mReward;
    Image* mFillBar = nullptr;
    Text *mTextReward = nullptr, *mTextCollectedData = nullptr, *mTextTitle = nullptr, *mTextDescription = nullptr;
    std::array<Ref<SceneObject>, 3> mCups, mStars;
};
