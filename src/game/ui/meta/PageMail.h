// The mail page. Nothing sends mail yet, so it always shows its empty state.
#pragma once

#include "engine/Ref.h"
#include "game/ui/framework/Page.h"

class PageMail : public Page {
public:
    enum class ButtonsMail : int { Close = 0 };
    static SceneObject* Build(SceneObject* canvas);
    void FPageData() override;
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(ButtonsMail::Close)); }
    Ref<SceneObject> mPanelNoMail, mPanelMails;
};
