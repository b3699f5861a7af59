// "Quit the level?" over the pause page. Yes leaves for the level map through the loading page; the
// energy the level took is not given back and nothing picked on the pause page is spent. No goes back
// to the pause page.
#pragma once

#include "game/ui/framework/Page.h"

class Text;
class UIManagerMain;

class PageExitLevel : public Page {
public:
    enum class Buttons : int { Yes = 0, No = 1 };

    static SceneObject* Build(SceneObject* canvas, UIManagerMain* manager);

    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(Buttons::No)); }

    UIManagerMain* mManager = nullptr;
    Text* mTextExitLevelNo = nullptr;

private:
    bool mLeaving = false;
};
