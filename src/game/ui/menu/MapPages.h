// The small pages of the level map: the chest box (what a locker needs), find-a-job (a level whose
// three stars are all earned) and the new restaurant that a locker has just opened.
#pragma once

#include "game/ui/framework/Page.h"

class Text;
class Image;
class UIManagerMenu;

class PageChestBox : public Page {
public:
    enum class Buttons : int { Find = 0, Close = 1 };
    static SceneObject* Build(SceneObject* canvas, UIManagerMenu* manager);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Close)); }
    UIManagerMenu* mManager = nullptr;
    Text *mTextDiamondsChestBox = nullptr, *mTextTicketsChestBox = nullptr;

private:
    Sequence FAutoScrollToKeyLevel();
};

class PageFindAJob : public Page {
public:
    enum class Buttons : int { Find = 0, Close = 1 };
    static SceneObject* Build(SceneObject* canvas, UIManagerMenu* manager);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::Close)); }
    // With every level done there is no next one to scroll to: the page says so instead.
    static bool EveryLevelDone();
    UIManagerMenu* mManager = nullptr;
    Text* mText = nullptr;
    SceneObject* mButtonFind = nullptr;
};

