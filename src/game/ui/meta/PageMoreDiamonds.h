// The free-diamonds page: watch a rewarded video for 2 diamonds. The ad layer sets the hook that shows
// the video; the reward dispatch pays when it completes.
#pragma once

#include <functional>

#include "game/ui/framework/Page.h"

class PageMoreDiamonds : public Page {
public:
    enum class ButtonsMoreDiamonds : int { Ok = 0, Close = 1 };
    static constexpr int kReward = 2;
    // Starts the rewarded video; false (or unset) when none can be shown.
    static inline std::function<bool()> sShowDiamondsVideo;

    static SceneObject* Build(SceneObject* canvas);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(ButtonsMoreDiamonds::Close)); }
};
