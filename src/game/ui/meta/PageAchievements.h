// The achievements list: thirty cards in a scrolling list, made once per menu scene. Opening the page
// scrolls, at half the list a second, to the first achievement that has a reward to take.
//
//   pages[Achievements] = PageAchievements::Build(canvas);
#pragma once

#include "game/ui/framework/Page.h"

class ScrollView;

class PageAchievements : public Page {
public:
    enum class ButtonsAchievements : int { Close = 0 };
    static SceneObject* Build(SceneObject* canvas);

    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(ButtonsAchievements::Close)); }
    void OnFrame(float dt) override;

    ScrollView* mScrollBarAchievements = nullptr;
    int mAchievementsCreated = 0;
    float mAutoScrollAchievementsValue = 1;
    bool mAutoScrollAchievements = false;
};
