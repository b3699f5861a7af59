// The daily task board: four task cards, the bar towards the day's gift box, and the gift itself.
// Collecting a task or the gift shows the reward page over the board, which pays the diamonds.
//
//   pages[DailyTasks] = PageDailyTasksController::Build(canvas);
//   pages[Reward] = PageReward::Build(canvas);
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "game/ui/framework/Page.h"

class Button;
class Image;
class ItemTask;
class Text;

class PageDailyTasksController : public Page {
public:
    enum class ButtonsDailyTasks : int { Close = 0 };

    static SceneObject* Build(SceneObject* canvas);

    void FPageData() override;  // the board's FCallStart
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(ButtonsDailyTasks::Close)); }
    void FTasksBarUpdate();
    void FButtonGiftClick();

    std::vector<ItemTask*> mTasksCreated;
    Image* mFillTaskBar = nullptr;
    Button* mButtonGiftBox = nullptr;
    Ref<SceneObject> mGiftBox;  // the gift's picture, which bobs while it can be opened
    std::vector<Ref<SceneObject>> mTasksLocked;
    std::vector<Text*> mTextTasks;

private:
    void ShowReward(int diamonds);
    void SetGiftOn(bool on);
};

// The reward page over the board: the diamonds of a collected task or of the gift box.
class PageReward : public Page {
public:
    enum class ButtonsReward : int { Collect = 0 };
    static SceneObject* Build(SceneObject* canvas);
    void FPageData() override;
    void FButtons(int button) override;
    // Collect is the page's only way out: the reward is already earned.
    void FBackButton() override { FButtons(int(ButtonsReward::Collect)); }
    Text* mTextReward = nullptr;
    Button* mButtonCollect = nullptr;
};
